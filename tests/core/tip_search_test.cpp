// The tip search: the slate's rows against every draw of a date range, with its questions.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/base/dates.h"
#include "core/base/convert.h"
#include "core/eval/tip_search.h"
#include "../support/draws.h"

namespace tombolix {
namespace {

// Forwards to the shared test helper, so each draw is given as a date, five main numbers and two
// Euro numbers.
Ziehung drawOf(DayNumber date, std::array<std::uint8_t, 5> main, std::uint8_t e1, std::uint8_t e2) {
    return test::drawOf(date, main, e1, e2);
}

// Answers from a list (Yes once the list runs out) and records every question.
class ScriptedHost : public AnalysisHost {
public:
    std::vector<bool> answers;
    std::vector<std::string> asked;
    std::vector<std::string> captions;
    std::size_t stopAtProgress = SIZE_MAX;
    std::size_t progressCalls = 0;

    // i is the number of questions asked before this one, so the i-th answer in the list goes to
    // the i-th question.
    bool confirm(const std::string& text, const std::string& caption) override {
        const std::size_t i = asked.size();
        asked.push_back(text);
        captions.push_back(caption);
        return i < answers.size() ? answers[i] : true;
    }
    // Each call is counted, and false (the stop button) comes back once the count reaches
    // stopAtProgress: with 2, the first call passes and the second stops.
    bool progress(std::size_t, std::size_t) override { return ++progressCalls < stopAtProgress; }
};

// Three draw dates a week apart, so a range can lie between two draws without holding either.
const DayNumber kDay1 = dayNumber(2020, 1, 3);
const DayNumber kDay2 = dayNumber(2020, 1, 10);
const DayNumber kDay3 = dayNumber(2020, 1, 17);

std::vector<Ziehung> threeDraws() {
    return {drawOf(kDay1, {1, 2, 3, 4, 5}, 1, 2),
            drawOf(kDay2, {10, 20, 30, 40, 50}, 3, 4),
            drawOf(kDay3, {6, 7, 8, 9, 11}, 5, 6)};
}

// Row 1 holds the second draw's main numbers with other Euro numbers, row 3 the same mains with both
// Euro numbers, row 5 the third draw's numbers complete; the other rows are empty.
SlateFieldTexts slate() {
    SlateFieldTexts s{};
    s[0] = {"10", "20", "30", "40", "50", "7", "8"};
    s[2] = {"50", "40", "30", "20", "10", "3", "4"};
    s[4] = {"6", "7", "8", "9", "11", "5", "6"};
    return s;
}

TEST(TipSearchTest, StopsWhereTheStopValueIsReached) {
    struct Case {
        const char* name;
        bool combined;
        int stop;
        std::vector<SearchQuestion> questions;
    };
    // Without the combined count, row 1 has five main numbers of the second draw and rows 3 and 5
    // have all seven numbers, so stop 5 asks three times; combined, row 1 counts only 5 because
    // its Euro numbers 7 and 8 miss, so stops 6 and 7 ask for rows 3 and 5 alone.
    const std::vector<Case> cases = {
        {"five main numbers, Euro numbers do not count", false, 5,
         {{kDay2, 1, "5"}, {kDay2, 3, "5 + Z"}, {kDay3, 5, "5 + Z"}}},
        {"combined: only all five plus both Euro numbers reach seven", true, 7,
         {{kDay2, 3, "5 + Z"}, {kDay3, 5, "5 + Z"}}},
        {"combined six: one Euro number is enough", true, 6, {{kDay2, 3, "5 + Z"}, {kDay3, 5, "5 + Z"}}},
        {"stop above every count never asks", false, 6, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedHost host;
        // Fields in order: the slate, the first and last day, the combined flag and the stop
        // value.
        const TipSearchInput input{slate(), kDay1, kDay3, c.combined, c.stop};
        const TipSearchResult r = runTipSearch(input, threeDraws(), MessageTable(), host);
        EXPECT_EQ(r.questions, c.questions);
        ASSERT_EQ(host.asked.size(), c.questions.size());
        EXPECT_FALSE(r.stopped);
        // With no No answer the search runs through the range, and the third draw, at index 2 of
        // the draw list, is left current.
        ASSERT_TRUE(r.lastDraw);
        EXPECT_EQ(r.lastDraw->date, kDay3);
        EXPECT_EQ(r.lastDraw->position, 2);
    }
}

TEST(TipSearchTest, StopZeroAsksForEveryRowOfEveryDrawEmptyRowsIncluded) {
    ScriptedHost host;
    const TipSearchInput input{slate(), kDay1, kDay3, false, 0};
    const TipSearchResult r = runTipSearch(input, threeDraws(), MessageTable(), host);
    // Stop 0 is reached by every row, empty ones too: 3 draws times 12 rows gives 36 questions,
    // with question i for row i % 12 + 1 of draw i / 12.
    ASSERT_EQ(r.questions.size(), 36u);
    for (std::size_t i = 0; i < 36; ++i) {
        EXPECT_EQ(r.questions[i].row, static_cast<int>(i % 12) + 1);
        EXPECT_EQ(r.questions[i].date, threeDraws()[i / 12].date);
    }
    EXPECT_EQ(r.questions[1].hitsText, "0");  // an empty row
    // The question names the draw's date in day.month.year form.
    EXPECT_EQ(host.asked[0], "Ein Treffer am  03.01.2020 gefunden. Weiter?");
    EXPECT_EQ(host.captions[0], " gefunden. Weiter?");
}

TEST(TipSearchTest, HitsTextsAndColoursOfTheLastDraw) {
    SlateFieldTexts s{};
    s[0] = {"1", "2", "3", "40", "41", "1", "9"};   // 3 + S1
    s[1] = {"1", "2", "30", "40", "41", "9", "2"};  // 2 + S2, not red
    s[2] = {"1", "2", "3", "4", "41", "2", "1"};    // 4 + Z: the second Euro hit is not shown
    s[3] = {"1", "20", "30", "40", "41", "9", "2"}; // second Euro alone: nothing shown
    s[4] = {"x", "2", "3", "4", "5", "1", "2"};     // a text that is no number ends the comparison
    ScriptedHost host;
    // First and last day are the same, so only the first draw is compared: 1 2 3 4 5 with Euro
    // numbers 1 and 2. Stop 99 is never reached, so no question is asked.
    const TipSearchInput input{s, kDay1, kDay1, false, 99};
    const TipSearchResult r = runTipSearch(input, threeDraws(), MessageTable(), host);
    // The second member is the red flag: set for 3 + S1 and 4 + Z, clear for 2 + S2 and for row
    // 4's single main hit; row 6 is empty and shows 0.
    const std::vector<RowHitsText> expected = {{"3 + S1", true}, {"2 + S2", false}, {"4 + Z", true},
                                               {"1", false},     {"0", false},      {"0", false}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(r.rows[i], expected[i]);
    }
}

TEST(TipSearchTest, RangeLimitsAreIncludedAndAnEmptyRangeChangesNothing) {
    struct Case {
        const char* name;
        DayNumber start, end;
        std::optional<DayNumber> last;
        std::size_t questions;
    };
    // DayNumber holds fractions of a day: a start at 0.75 past kDay2 and an end at 0.25 past it
    // still take in that day's draw, and rows 1 and 3 are asked about it, which gives 2 questions.
    const std::vector<Case> cases = {
        {"both ends included", kDay2, kDay3, kDay3, 3},
        {"time of day on the pickers does not matter", kDay2 + 0.75, kDay2 + 0.25, kDay2, 2},
        {"no draw between two draws", kDay1 + 1, kDay2 - 1, std::nullopt, 0},
        {"end before start", kDay3, kDay1, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedHost host;
        const TipSearchInput input{slate(), c.start, c.end, false, 5};
        const TipSearchResult r = runTipSearch(input, threeDraws(), MessageTable(), host);
        EXPECT_EQ(r.questions.size(), c.questions);
        EXPECT_EQ(r.lastDraw.has_value(), c.last.has_value());
        if (r.lastDraw && c.last) {
            EXPECT_EQ(r.lastDraw->date, *c.last);
        }
        if (!c.last) {
            // When no draw lies in the range, the rows keep the values of a default result.
            EXPECT_EQ(r.rows, TipSearchResult{}.rows);
        }
    }
}

TEST(TipSearchTest, NoOrStopEndsAtOnceLeavingThatDrawCurrent) {
    ScriptedHost host;
    // The first question, for row 1 of the second draw, gets No.
    host.answers = {false};
    const TipSearchInput input{slate(), kDay1, kDay3, false, 5};
    const TipSearchResult r = runTipSearch(input, threeDraws(), MessageTable(), host);
    EXPECT_TRUE(r.stopped);
    ASSERT_EQ(r.questions.size(), 1u);
    ASSERT_TRUE(r.lastDraw);
    EXPECT_EQ(r.lastDraw->date, kDay2);
    EXPECT_EQ(r.rows[0].text, "5");
    EXPECT_EQ(r.rows[2].text, "5 + Z");  // row 3 too shows the draw of the question, not the one before

    ScriptedHost stopper;
    stopper.stopAtProgress = 2;  // the stop button before the second draw
    const TipSearchResult s = runTipSearch(input, threeDraws(), MessageTable(), stopper);
    EXPECT_TRUE(s.stopped);
    // The stop came before the second draw was compared, so nothing was asked and the first draw
    // stays current.
    EXPECT_TRUE(s.questions.empty());
    ASSERT_TRUE(s.lastDraw);
    EXPECT_EQ(s.lastDraw->date, kDay1);
}

TEST(TipSearchTest, StopValueFromTheInputBox) {
    EXPECT_EQ(tipSearchProposal(false), 5);
    EXPECT_EQ(tipSearchProposal(true), 7);
    // No answer (nullopt) keeps the proposal passed as the second argument, while any integer text
    // is taken as it stands, even a negative one.
    EXPECT_EQ(stopValueFromAnswer(std::nullopt, 7), 7);
    EXPECT_EQ(stopValueFromAnswer("3", 7), 3);
    EXPECT_EQ(stopValueFromAnswer("-2", 5), -2);
    // An empty text, a decimal comma, a leading space and a word each throw invalid_argument whose
    // message is notAnIntegerMessage of that text.
    for (const char* bad : {"", "4,5", " 4", "vier"}) {
        SCOPED_TRACE(bad);
        try {
            stopValueFromAnswer(bad, 5);
            ADD_FAILURE() << "no conversion error";
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(e.what(), notAnIntegerMessage(bad));
        }
    }
}

}  // namespace
}  // namespace tombolix
