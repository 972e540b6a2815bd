// Entering or correcting a draw by hand.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/base/dates.h"
#include "core/draws/draw_file.h"
#include "core/draws/manual_entry.h"
#include "core/draws/ziehung.h"

namespace tombolix {
namespace {

namespace fs = std::filesystem;

// Each test gets its own folder under the system temp directory, created before the test and
// removed with its contents afterwards.
class ManualEntryFolder : public ::testing::Test {
protected:
    void SetUp() override {
        // The steady clock's tick count goes into the folder name so that separate runs are
        // unlikely to meet a folder left by another run.
        const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
        folder_ = fs::temp_directory_path() / ("tombolix_manual_entry_" + std::to_string(stamp));
        fs::create_directories(folder_);
    }
    void TearDown() override {
        std::error_code ec;
        // The error_code overload keeps a failed removal from throwing out of TearDown, so a
        // leftover folder does not turn into a test failure.
        fs::remove_all(folder_, ec);
    }
    fs::path folder_;
};

// The three dates are seven days apart. Tests add or subtract days to reach dates before, between
// and after them; for example kJun05 + 3 falls between kJun05 and kJun12.
const DayNumber kJun05 = dayNumber(2015, 6, 5);
const DayNumber kJun12 = dayNumber(2015, 6, 12);
const DayNumber kJun19 = dayNumber(2015, 6, 19);

// Main numbers sit at indexes 0 to 4, index 5 is 0, and the two Euro numbers sit at 6 and 7.
// firstMain also opens spiel77, so records built with different firstMain values compare unequal.
Ziehung record(DayNumber date, std::uint8_t firstMain) {
    Ziehung z;
    z.date = date;
    z.numbers = {firstMain, 17, 23, 41, 50, 0, 3, 8};
    z.spiel77 = {firstMain, 1, 2, 3, 4, 5, 6};
    return z;
}

// Reduces draws to their dates so that a whole file's order can be checked with one EXPECT_EQ.
std::vector<DayNumber> datesOf(const std::vector<Ziehung>& draws) {
    std::vector<DayNumber> dates;
    for (const Ziehung& z : draws) dates.push_back(z.date);
    return dates;
}

// offeredDraw returns the stored draw of exactly the picked day. Any other day gives the last
// draw, not the nearest one: kJun12 + 1 yields draws[2], and so does a day before the first draw.
TEST(ManualEntryOffer, DrawOfThePickedDateElseTheLast) {
    const std::vector<Ziehung> draws = {record(kJun05, 1), record(kJun12, 2), record(kJun19, 3)};
    EXPECT_EQ(offeredDraw(draws, kJun05), draws[0]);
    EXPECT_EQ(offeredDraw(draws, kJun12), draws[1]);
    EXPECT_EQ(offeredDraw(draws, kJun12 + 1), draws[2]);
    EXPECT_EQ(offeredDraw(draws, kJun05 - 7), draws[2]);
}

// With no draws the picked day is ignored. The offer is day 40991 (23.03.2012) with mains 1 to 5,
// 0 at index 5 and Euro numbers 1 and 2.
TEST(ManualEntryOffer, EmptyFileOffersTheFirstDrawDay) {
    const Ziehung z = offeredDraw({}, kJun12);
    EXPECT_EQ(z.date, 40991.0);
    EXPECT_EQ(formatDate(z.date), "23.03.2012");
    const std::array<std::uint8_t, 8> expected = {1, 2, 3, 4, 5, 0, 1, 2};
    EXPECT_EQ(z.numbers, expected);
}

// Euro numbers by the era of the draw's day: 1 to 8 until 09.10.2014, 1 to 10 until 24.03.2022, 1 to 12.
TEST(ManualEntryCheck, RefusesImpossibleDraws) {
    const std::string repeated = "Jede Hauptzahl darf in einer Ziehung nur einmal vorkommen.";
    const std::string sameEuro = "Die beiden Eurozahlen müssen verschieden sein.";
    const std::string range8 = "Die Zahlen müssen zwischen 1 und 50 liegen, die Eurozahlen zwischen 1 und 8.";
    const std::string range10 = "Die Zahlen müssen zwischen 1 und 50 liegen, die Eurozahlen zwischen 1 und 10.";
    const DayNumber in2013 = dayNumber(2013, 6, 7);
    const DayNumber in2021 = dayNumber(2021, 6, 4);
    const DayNumber in2023 = dayNumber(2023, 6, 2);
    // An empty expected message means the draw is accepted. The general range message names the
    // Euro limit of the draw's own era. A Euro number above that limit gets the era message
    // instead, even 13 in 2023. Euro 0 still gets the range message.
    const struct {
        DayNumber date;
        std::array<int, 5> main;
        std::array<int, 2> euro;
        std::string message;
    } cases[] = {
        {in2013, {40, 7, 33, 12, 1}, {5, 2}, ""},
        {in2013, {1, 2, 3, 4, 50}, {1, 8}, ""},
        {kJun05, {1, 2, 3, 4, 5}, {9, 10}, ""},
        {in2023, {1, 2, 3, 4, 5}, {11, 12}, ""},
        {kJun05, {7, 2, 3, 4, 7}, {1, 2}, repeated},
        {kJun05, {1, 2, 3, 4, 5}, {4, 4}, sameEuro},
        {in2013, {0, 2, 3, 4, 5}, {1, 2}, range8},
        {kJun05, {1, 2, 3, 4, 51}, {1, 2}, range10},
        {kJun05, {1, 2, 3, 4, 5}, {0, 2}, range10},
        {in2013, {1, 2, 3, 4, 5}, {1, 9}, "Am 07.06.2013 gab es nur die Eurozahlen 1 bis 8 (bis 09.10.2014)."},
        {in2021, {1, 2, 3, 4, 5}, {11, 2},
         "Am 04.06.2021 gab es nur die Eurozahlen 1 bis 10 (vom 10.10.2014 bis 24.03.2022)."},
        {in2023, {1, 2, 3, 4, 5}, {2, 13}, "Am 02.06.2023 gab es nur die Eurozahlen 1 bis 12 (seit 25.03.2022)."},
    };
    // The trace labels a failure with its row's date and numbers, since all rows run inside one
    // test.
    for (const auto& c : cases) {
        SCOPED_TRACE(formatDate(c.date) + " " + ::testing::PrintToString(c.main) + " E " +
                     ::testing::PrintToString(c.euro));
        EXPECT_EQ(checkEnteredDraw(EnteredDraw{c.date, c.main, c.euro}), c.message);
    }
}

// enteredRecord takes the date, the ascending main numbers and the Euro numbers in the order they
// were entered. It writes 0 at index 5 and copies spiel77, super6 and padding from the offered
// draw.
TEST(ManualEntryRecord, SortsMainNumbersKeepsEuroOrderAndOfferedDigits) {
    Ziehung offered = record(kJun12, 9);
    // A non-zero value at index 5 shows that enteredRecord does not carry the offered one over.
    offered.numbers[5] = 6;
    offered.super6 = {9, 8, 7, 6, 5, 4};
    offered.padding = {0xAA, 0xBB, 0xCC};

    // Mains 40 7 33 12 1 become 1 7 12 33 40. Euro 5, 2 stays 5, 2 instead of being sorted.
    const Ziehung z = enteredRecord(EnteredDraw{kJun19, {40, 7, 33, 12, 1}, {5, 2}}, offered);
    EXPECT_EQ(z.date, kJun19);
    const std::array<std::uint8_t, 8> expected = {1, 7, 12, 33, 40, 0, 5, 2};
    EXPECT_EQ(z.numbers, expected);
    EXPECT_EQ(z.spiel77, offered.spiel77);
    EXPECT_EQ(z.super6, offered.super6);
    EXPECT_EQ(z.padding, offered.padding);
}

TEST_F(ManualEntryFolder, EmptyFileGetsExactlyOneRecord) {
    const DrawFile file(folder_);
    file.createEmpty();
    // offeredDraw({}, 0) supplies the default draw, which provides the digits that enteredRecord
    // copies.
    const Ziehung z = enteredRecord(EnteredDraw{40991.0, {1, 2, 3, 4, 5}, {1, 2}}, offeredDraw({}, 0));
    file.store(z);
    const std::vector<Ziehung> stored = file.read().draws;
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0], z);
}

// store keeps the file ordered by date: a record with a stored date replaces it, an earlier date
// is inserted before the first later one, and a date after the last is appended.
TEST_F(ManualEntryFolder, StoresAtItsDatePositionAndReplacesTheSameDate) {
    const struct {
        const char* name;
        DayNumber date;
        std::vector<DayNumber> dates;  // stored dates afterwards
        std::size_t at;                // where the new record ends up
    } cases[] = {
        {"later than the last is appended", kJun19 + 7, {kJun05, kJun12, kJun19, kJun19 + 7}, 3},
        {"same date replaces", kJun12, {kJun05, kJun12, kJun19}, 1},
        {"same date as the last replaces", kJun19, {kJun05, kJun12, kJun19}, 2},
        {"between two is inserted between", kJun05 + 3, {kJun05, kJun05 + 3, kJun12, kJun19}, 1},
        {"before the first goes first", kJun05 - 7, {kJun05 - 7, kJun05, kJun12, kJun19}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const DrawFile file(folder_);
        // The expected date lists show that createEmpty leaves no records from the previous case,
        // so every case starts from the same three records.
        file.createEmpty();
        file.append({record(kJun05, 1), record(kJun12, 2), record(kJun19, 3)});

        // The offered record is dated kJun12, but the entered date c.date wins, so the position
        // follows c.date alone.
        const Ziehung z = enteredRecord(EnteredDraw{c.date, {44, 4, 14, 24, 34}, {7, 6}}, record(kJun12, 2));
        file.store(z);
        const std::vector<Ziehung> stored = file.read().draws;
        EXPECT_EQ(datesOf(stored), c.dates);
        // Checks the index first so that reading stored[c.at] cannot go past the end.
        ASSERT_LT(c.at, stored.size());
        EXPECT_EQ(stored[c.at], z);
    }
}

}  // namespace
}  // namespace tombolix
