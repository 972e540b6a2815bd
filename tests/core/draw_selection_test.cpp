// Choosing the current draw (by date, previous, next) and the texts that show it.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/base/dates.h"
#include "core/settings/message_table.h"
#include "core/draws/current_draw.h"
#include "core/draws/draw_selection.h"
#include "core/draws/ziehung.h"

namespace tombolix {
namespace {

// Day names indexed from Sunday at 0; the text test expects "Fr" for 5 June 2015, so that date
// maps to index 5.
const std::array<std::string, 7> kNames = {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};

// Three draw dates exactly 7 days apart, so the DayNumber offsets below (+3, +0.4, +30) land
// between or beyond them as their case names say.
const DayNumber kJun05 = dayNumber(2015, 6, 5);
const DayNumber kJun12 = dayNumber(2015, 6, 12);
const DayNumber kJun19 = dayNumber(2015, 6, 19);

// Slots 0 to 4 hold the main numbers, with only the first varying; slot 5 is the sixth number (0
// unless given); slots 6 and 7 are 3 and 8, the latter read back as euro(1).
Ziehung record(DayNumber date, std::uint8_t firstMain, std::uint8_t sixth = 0) {
    Ziehung z;
    z.date = date;
    z.numbers = {firstMain, 17, 23, 41, 50, sixth, 3, 8};
    return z;
}

// Three weekly draws, told apart by their first main number; the sixth numbers are not 0 on purpose.
const std::vector<Ziehung> kThree = {record(kJun05, 1, 6), record(kJun12, 2, 6), record(kJun19, 3, 6)};

// A current draw that carries only a position; every other field keeps its default.
AktuelleZiehung at(int position) {
    AktuelleZiehung a;
    a.position = position;
    return a;
}

// Copies the eight byte-sized slots into a 32-bit array so they can be compared with a selected
// draw's numbers.
std::array<std::int32_t, 8> slotsOf(const Ziehung& z) {
    std::array<std::int32_t, 8> s{};
    for (std::size_t i = 0; i < 8; ++i) s[i] = z.numbers[i];
    return s;
}

// ---------------------------------------------------------------------------------------------
// Select by date

struct ByDateCase {
    const char* name;
    DayNumber target;
    int index;  // expected record, also the expected position
    AnzeigeForm form;
};

// The target is rounded to the nearest day before comparing: Jun12 + 0.4 still picks Jun12, while
// Jun12 + 0.6 moves on to Jun19. Index 0 gives FirstOfFile, the final record Last, and any other
// Later.
TEST(DrawSelectionByDate, PicksFirstDrawNotEarlierThanTargetElseLast) {
    const ByDateCase cases[] = {
        {"before the first", kJun05 - 10, 0, AnzeigeForm::FirstOfFile},
        {"on the first", kJun05, 0, AnzeigeForm::FirstOfFile},
        {"between first and second", kJun05 + 3, 1, AnzeigeForm::Later},
        {"on the second", kJun12, 1, AnzeigeForm::Later},
        {"time fraction rounds down", kJun12 + 0.4, 1, AnzeigeForm::Later},
        {"time fraction rounds up", kJun12 + 0.6, 2, AnzeigeForm::Last},
        {"between second and last", kJun12 + 1, 2, AnzeigeForm::Last},
        {"on the last", kJun19, 2, AnzeigeForm::Last},
        {"after the last", kJun19 + 30, 2, AnzeigeForm::Last},
    };
    for (const ByDateCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The starting position 7 lies past the three records; the result's position comes only
        // from the record found.
        const DrawSelection s = selectByDate(kThree, c.target, at(7));
        EXPECT_TRUE(s.shown);
        EXPECT_EQ(s.form, c.form);
        EXPECT_EQ(s.draw.position, c.index);
        EXPECT_EQ(s.draw.date, kThree[static_cast<std::size_t>(c.index)].date);
        EXPECT_EQ(s.draw.numbers, slotsOf(kThree[static_cast<std::size_t>(c.index)]));
    }
}

// With one record it is both first and last, and Last wins whatever the target.
TEST(DrawSelectionByDate, SingleDrawIsShownAsTheLast) {
    const std::vector<Ziehung> one = {record(kJun12, 9)};
    for (DayNumber target : {kJun05, kJun12, kJun19}) {
        const DrawSelection s = selectByDate(one, target, at(4));
        EXPECT_TRUE(s.shown);
        EXPECT_EQ(s.form, AnzeigeForm::Last);
        EXPECT_EQ(s.draw.position, 0);
        EXPECT_EQ(s.draw.main(0), 9);
    }
}

// An empty file leaves date, numbers and position as they were but marks the result unshown.
TEST(DrawSelectionByDate, EmptyFileLeavesCurrentDrawAndPosition) {
    AktuelleZiehung current = AktuelleZiehung::from(record(kJun12, 5), 3);
    const DrawSelection s = selectByDate({}, kJun05, current);
    EXPECT_FALSE(s.shown);
    EXPECT_EQ(s.draw.date, current.date);
    EXPECT_EQ(s.draw.numbers, current.numbers);
    EXPECT_EQ(s.draw.position, 3);
}

// ---------------------------------------------------------------------------------------------
// Previous and next

struct StepCase {
    const char* name;
    bool next;
    int from;
    int position;  // position afterwards
    int index;     // record that becomes current
};

// Stepping back from 10 gives position 9, yet the record read is the last one (index 2). Stepping
// forward from 10 clamps the position itself to 2.
TEST(DrawSelectionStep, StepsByOneAndClampsAsTheFileIsRead) {
    const StepCase cases[] = {
        {"previous from the last", false, 2, 1, 1},
        {"previous from the second", false, 1, 0, 0},
        {"previous at the first stays", false, 0, 0, 0},
        {"previous past the end reads to the end", false, 10, 9, 2},
        {"next from the first", true, 0, 1, 1},
        {"next to the last", true, 1, 2, 2},
        {"next at the last stays", true, 2, 2, 2},
        {"next past the end clamps", true, 10, 2, 2},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.name);
        const DrawSelection s = c.next ? selectNext(kThree, at(c.from)) : selectPrevious(kThree, at(c.from));
        EXPECT_TRUE(s.shown);
        EXPECT_EQ(s.form, AnzeigeForm::Stepped);
        EXPECT_EQ(s.draw.position, c.position);
        EXPECT_EQ(s.draw.date, kThree[static_cast<std::size_t>(c.index)].date);
        EXPECT_EQ(s.draw.main(0), kThree[static_cast<std::size_t>(c.index)].main(0));
        // Every record has 8 in this Euro slot, so this checks that the Euro numbers are carried
        // over on each step.
        EXPECT_EQ(s.draw.euro(1), 8);
    }
}

// Each record in kThree has a sixth number of 6; a step forward writes 0 into that slot, while a
// step back keeps the 6.
TEST(DrawSelectionStep, OnlyNextClearsTheSixthSlot) {
    EXPECT_EQ(selectNext(kThree, at(0)).draw.numbers[5], 0);
    EXPECT_EQ(selectPrevious(kThree, at(2)).draw.numbers[5], 6);
}

// Unlike selectByDate, stepping on an empty file does not keep the current draw's date.
TEST(DrawSelectionStep, EmptyFileGivesAnUnshownDrawDatedZero) {
    const AktuelleZiehung current = AktuelleZiehung::from(record(kJun12, 5), 1);
    for (const DrawSelection& s : {selectPrevious({}, current), selectNext({}, current)}) {
        EXPECT_FALSE(s.shown);
        EXPECT_EQ(s.draw.date, 0);
    }
}

// ---------------------------------------------------------------------------------------------
// Texts

TEST(DrawSelectionText, FourLayouts) {
    Ziehung z;
    z.date = kJun05;
    z.numbers = {1, 7, 12, 33, 40, 0, 4, 9};
    const AktuelleZiehung draw = AktuelleZiehung::from(z, 0);

    // The layouts differ only in blank runs: 5 blanks after the date for FirstOfFile and 4
    // otherwise, then 5 blanks before "S:" for Last and 3 otherwise. Stepped matches Later.
    const struct {
        AnzeigeForm form;
        const char* text;
    } cases[] = {
        {AnzeigeForm::FirstOfFile, "Fr 05.06.15     1  7  12  33  40   S: 4 S: 9"},
        {AnzeigeForm::Later, "Fr 05.06.15    1  7  12  33  40   S: 4 S: 9"},
        {AnzeigeForm::Last, "Fr 05.06.15    1  7  12  33  40     S: 4 S: 9"},
        {AnzeigeForm::Stepped, "Fr 05.06.15    1  7  12  33  40   S: 4 S: 9"},
    };
    for (const auto& c : cases) EXPECT_EQ(ziehungsanzeige(draw, c.form, kNames), c.text);
}

// The cross sum adds only the main numbers: 1 + 7 + 12 + 33 + 40 = 93. The Euro numbers 4 and 9
// are left out.
TEST(DrawSelectionText, CrossSumHasTwoBlanksAfterTheColon) {
    Ziehung z;
    z.date = kJun05;
    z.numbers = {1, 7, 12, 33, 40, 0, 4, 9};
    // A default-constructed table supplies the "Quersumme:" label the expected text begins with.
    const MessageTable messages;
    EXPECT_EQ(quersummeText(AktuelleZiehung::from(z, 0), messages), "Quersumme:  93");
}

}  // namespace
}  // namespace tombolix
