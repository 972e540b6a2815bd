// The game's eras: the highest Euro number by the program's date and by the history, the Euro numbers a
// draw's day allows, and the draw calendar.
#include "core/draws/euro_range.h"
#include "../support/draws.h"

#include <gtest/gtest.h>

#include <vector>

namespace tombolix {
namespace {

// eurozahlMaxOn switches from 8 to 10 at the start of 4 October 2014, so every earlier case gives
// 8, even late on 3 October.
TEST(EuroRange, TenEuroNumbersFromSixDaysBeforeTheFirstDrawWithTen) {
    struct Case {
        CivilDate day;
        double timeOfDay;
        int eurozahlMax;
    };
    const Case cases[] = {
        {{2012, 3, 23}, 0.0, 8},  {{2014, 10, 3}, 0.0, 8},   {{2014, 10, 3}, 0.99, 8},
        {{2014, 10, 4}, 0.0, 10}, {{2014, 10, 10}, 0.0, 10}, {{2030, 1, 1}, 0.5, 10},
    };
    for (const Case& c : cases) {
        // The time of day rides on the day number as a fraction, so 3 October plus 0.99 still
        // falls before the switch.
        const DayNumber day = dayNumber(c.day) + c.timeOfDay;
        EXPECT_EQ(eurozahlMaxOn(day), c.eurozahlMax) << formatDate(day) << " + " << c.timeOfDay;
    }
}

// The main numbers are fixed at 1 to 5, so only the two Euro numbers vary between cases.
Ziehung drawWithEuros(DayNumber date, int e1, int e2) {
    return test::drawOf(date, std::array<int, 5>{1, 2, 3, 4, 5}, e1, e2);
}

// From 2014 on, a date alone gives 10. Reaching 12 needs the history to hold a draw of the
// twelve-number era with a Euro number above 10.
TEST(EuroRange, TwelveOnceTheHistoryHoldsADrawWithOneAboveTen) {
    const DayNumber today = dayNumber(2026, 12, 12);
    const std::vector<Ziehung> oldEras = {drawWithEuros(dayNumber(2013, 1, 4), 3, 8),
                                          drawWithEuros(dayNumber(2021, 12, 31), 9, 10)};
    EXPECT_EQ(eurozahlMaxFor(today, {}), 10);
    EXPECT_EQ(eurozahlMaxFor(today, oldEras), 10) << "a history ending before 2022";
    EXPECT_EQ(eurozahlMaxFor(dayNumber(2014, 1, 3), oldEras), 8) << "the date decides as before";

    std::vector<Ziehung> today12 = oldEras;
    today12.push_back(drawWithEuros(dayNumber(2022, 3, 25), 2, 10));
    EXPECT_EQ(eurozahlMaxFor(today, today12), 10) << "a draw of the new era, but no Euro number above 10";
    today12.push_back(drawWithEuros(dayNumber(2023, 6, 2), 4, 12));
    EXPECT_EQ(eurozahlMaxFor(today, today12), 12);
    // Either Euro slot can carry the number above 10; here it is the first.
    EXPECT_EQ(eurozahlMaxFor(today, {drawWithEuros(dayNumber(2024, 1, 5), 11, 3)}), 12);
    // Numbers a damaged record holds before that day change nothing.
    EXPECT_EQ(eurozahlMaxFor(today, {drawWithEuros(dayNumber(2021, 6, 4), 12, 3)}), 10);
}

// Both sides of each era boundary are tested: 9 and 10 October 2014, and 24 and 25 March 2022. The
// message is empty for the era's highest number and names the era for one above it.
TEST(EuroRange, DrawsHoldTheEurosOfTheirDaysEra) {
    struct Case {
        CivilDate day;
        int highest;
        const char* era;
    };
    const Case cases[] = {
        {{2014, 10, 3}, 8, "bis 09.10.2014"},
        {{2014, 10, 9}, 8, "bis 09.10.2014"},
        {{2014, 10, 10}, 10, "vom 10.10.2014 bis 24.03.2022"},
        {{2022, 3, 24}, 10, "vom 10.10.2014 bis 24.03.2022"},
        {{2022, 3, 25}, 12, "seit 25.03.2022"},
    };
    for (const Case& c : cases) {
        const DayNumber day = dayNumber(c.day);
        SCOPED_TRACE(formatDate(day));
        EXPECT_EQ(drawEuroMaxOn(day), c.highest);
        EXPECT_EQ(euroEraText(day), c.era);
        EXPECT_EQ(euroOutsideEraMessage(day, c.highest), "");
        // The expected text is built from the date, the highest number and the era. For example,
        // 25.03.2022 with 13 gives "Eurozahlen 1 bis 12".
        EXPECT_EQ(euroOutsideEraMessage(day, c.highest + 1), "Am " + formatDate(day) + " gab es nur die Eurozahlen 1 bis " +
                                                                 std::to_string(c.highest) + " (" + c.era + ").");
    }
}

TEST(EuroRange, FridaysThenTuesdaysAndFridays) {
    // Friday 18.03.2022, Tuesday 22.03.2022 (no draw yet), Friday 25.03.2022, Tuesday 29.03.2022.
    EXPECT_TRUE(isDrawDay(dayNumber(2022, 3, 18)));
    EXPECT_FALSE(isDrawDay(dayNumber(2022, 3, 22)));
    EXPECT_TRUE(isDrawDay(dayNumber(2022, 3, 25)));
    EXPECT_TRUE(isDrawDay(dayNumber(2022, 3, 29)));
    EXPECT_FALSE(isDrawDay(dayNumber(2022, 3, 30)));
    // From Friday 18 March the next draw is the 25th, because Tuesday the 22nd was not yet a draw
    // day.
    EXPECT_EQ(nextDrawDay(dayNumber(2022, 3, 18)), dayNumber(2022, 3, 25));
    EXPECT_EQ(nextDrawDay(dayNumber(2022, 3, 25)), dayNumber(2022, 3, 29));
    // From midday on Tuesday 8 December 2026, the next draw is Friday the 11th, not that same
    // Tuesday.
    EXPECT_EQ(nextDrawDay(dayNumber(2026, 12, 8) + 0.5), dayNumber(2026, 12, 11));

    // The draw the tips are for: a week on, unless twelve Euro numbers are offered.
    EXPECT_EQ(followingDrawDate(dayNumber(2026, 12, 8), 10), dayNumber(2026, 12, 15));
    // With twelve Euro numbers the tips are for the very next draw. From Tuesday the 8th that is
    // Friday the 11th, and from Friday the 11th it is Tuesday the 15th.
    EXPECT_EQ(followingDrawDate(dayNumber(2026, 12, 8), 12), dayNumber(2026, 12, 11));
    EXPECT_EQ(followingDrawDate(dayNumber(2026, 12, 11), 12), dayNumber(2026, 12, 15));
}

}  // namespace
}  // namespace tombolix
