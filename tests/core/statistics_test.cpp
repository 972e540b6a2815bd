// Statistics of the draw history: date windows, bar values, colours, axes and titles.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "core/base/dates.h"
#include "core/eval/matching.h"
#include "core/stats/statistics.h"
#include "../support/draws.h"

namespace tombolix {
namespace {

// Builds a draw on a calendar date from its five main numbers; the two Euro numbers are 1 and 2
// unless given.
Ziehung drawOn(int y, int m, int d, std::array<int, 5> mains, int euro1 = 1, int euro2 = 2) {
    return test::drawOf(dayNumber(y, m, d), mains, euro1, euro2);
}

// The x values of the bars, in order.
std::vector<int> xs(const Statistic& s) {
    // Keeps the bar order, so comparing with range() also checks that the bars are sorted and that
    // none is missing.
    std::vector<int> v;
    for (const StatisticBar& b : s.bars) v.push_back(b.x);
    return v;
}
// Both ends are included, so range(1, 50) has 50 values; a start above the end gives an empty
// vector.
std::vector<int> range(int from, int to) {
    std::vector<int> v;
    for (int x = from; x <= to; ++x) v.push_back(x);
    return v;
}
// x of the bars whose y differs from `usual`, with their y.
std::map<int, int> exceptions(const Statistic& s, int usual) {
    // Bars equal to `usual` are left out, so an equal map proves every other bar has exactly
    // `usual`; the map orders its keys by x.
    std::map<int, int> m;
    for (const StatisticBar& b : s.bars)
        if (b.y != usual) m[b.x] = b.y;
    return m;
}

// Default texts; the expected titles below are the German ones this table gives.
const MessageTable kMessages;

// The bottom-axis title in the given texts; "(none)" when the statistic keeps the old one.
std::string titleOf(const Statistic& s, const MessageTable& messages = kMessages) {
    // A title is kept as parts and rendered only here, in the table passed in.
    return s.title ? s.title->in(messages) : "(none)";
}

const DayNumber k31May = dayNumber(2015, 5, 31);
const DayNumber k1June = dayNumber(2015, 6, 1);
const DayNumber k8June = dayNumber(2015, 6, 8);

// 01.06.2015 1 2 3 4 5 and 08.06.2015 1 6 7 8 9.
const std::vector<Ziehung> kTwoDraws = {drawOn(2015, 6, 1, {1, 2, 3, 4, 5}, 4, 4),
                                        drawOn(2015, 6, 8, {1, 6, 7, 8, 9}, 2, 9)};

// The loop starts at -1 so that -1, 0 and 1 are shown not to count as primes.
TEST(StatisticsNumbers, PrimesAreTheRedNumbers) {
    std::vector<int> primes;
    for (int n = -1; n <= 50; ++n)
        if (isPrime(n)) primes.push_back(n);
    EXPECT_EQ(primes, (std::vector<int>{2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47}));

    const Statistic s = frequency(kTwoDraws, k1June, k8June);
    for (const StatisticBar& b : s.bars) EXPECT_EQ(b.red, isPrime(b.x)) << b.x;
}

// Both windows give the same result because frequency counts the draw on the start date. Number 1
// is in both draws, 2 to 9 in one. The cross sums 15 and 31 average to 23.
TEST(StatisticsNumbers, FrequencyCountsTheStartDateAndAveragesTheCrossSum) {
    for (DayNumber start : {k31May, k1June}) {
        const Statistic s = frequency(kTwoDraws, start, k8June);
        EXPECT_EQ(xs(s), range(1, 50));
        EXPECT_EQ(exceptions(s, 0), (std::map<int, int>{{1, 2}, {2, 1}, {3, 1}, {4, 1}, {5, 1},
                                                        {6, 1}, {7, 1}, {8, 1}, {9, 1}}));
        EXPECT_TRUE(s.manualAxis);
        EXPECT_EQ(s.minimum, 0);
        EXPECT_EQ(s.maximum, 2);
        EXPECT_EQ(titleOf(s), "Zahlenverteilung     Ziehungen : 2    Quersumme: 23");
    }
}

// Overdue counts only draws after the start date. From 1 June only the 8 June draw counts: its
// numbers show 1 and all others 2. From 31 May the 1 June numbers 2 to 5 show 2 and the rest 3, so
// a number never drawn gets the count of draws plus one.
TEST(StatisticsNumbers, OverdueLeavesOutTheStartDate) {
    struct Case {
        DayNumber start;
        std::map<int, int> gaps;  // numbers whose gap differs from `others`
        int others;
    };
    const std::vector<Case> cases = {
        {k1June, {{1, 1}, {6, 1}, {7, 1}, {8, 1}, {9, 1}}, 2},
        {k31May, {{1, 1}, {6, 1}, {7, 1}, {8, 1}, {9, 1}, {2, 2}, {3, 2}, {4, 2}, {5, 2}}, 3},
    };
    for (const Case& c : cases) {
        const Statistic s = overdue(kTwoDraws, c.start, k8June);
        EXPECT_EQ(xs(s), range(1, 50));
        EXPECT_EQ(exceptions(s, c.others), c.gaps) << formatDate(c.start);
        EXPECT_TRUE(s.manualAxis);
        EXPECT_EQ(s.minimum, 1);
        EXPECT_EQ(s.maximum, c.others);
        EXPECT_EQ(titleOf(s), "Welche Zahl ist überfällig, wurde als seit wievielen Ziehungen nicht gezogen?");
    }
}

// Each draw's cross sum is 100 plus its last number; 126 and 127 average 126.5, which goes to the
// even 126, while 127.5 goes up to 128.
TEST(StatisticsNumbers, AverageCrossSumRoundsHalvesToEven) {
    struct Case {
        std::vector<int> lastNumbers;  // each draw is 10 20 30 40 and this number
        std::string average;
    };
    const std::vector<Case> cases = {
        {{26, 27}, "126"},      // 126,5
        {{27, 28}, "128"},      // 127,5
        {{26, 28, 28}, "127"},  // 127,33
        {{27, 28, 28}, "128"},  // 127,67
    };
    for (const Case& c : cases) {
        std::vector<Ziehung> draws;
        // Dates 1, 2, 3 June all lie inside the 31 May to 8 June window, so every draw counts for
        // frequency and crossSums alike.
        for (std::size_t i = 0; i < c.lastNumbers.size(); ++i)
            draws.push_back(drawOn(2015, 6, 1 + static_cast<int>(i), {10, 20, 30, 40, c.lastNumbers[i]}));
        const std::string n = std::to_string(draws.size());
        EXPECT_EQ(titleOf(frequency(draws, k31May, k8June)),
                  "Zahlenverteilung     Ziehungen : " + n + "    Quersumme: " + c.average);
        EXPECT_EQ(titleOf(crossSums(draws, k31May, k8June)),
                  "Quersummenverteilung    Ziehungen : " + n + "     Quersumme: " + c.average);
    }
}

// A title keeps its parts, so it can be said again in the language chosen after it was made.
TEST(StatisticsNumbers, TitlesAreSaidInTheLanguageOfTheMoment) {
    // Starts from the default texts and replaces only the four lines these titles use, by their
    // Msg index.
    MessageTable english;
    std::vector<std::string> lines = MessageTable::defaults();
    lines[static_cast<std::size_t>(Msg::FrequencyTitle)] = "Number distribution";
    lines[static_cast<std::size_t>(Msg::DrawsLabel)] = "Draws : ";
    lines[static_cast<std::size_t>(Msg::CrossSumLabel)] = "Cross sum: ";
    lines[static_cast<std::size_t>(Msg::PairsFound)] = "Pairs found : ";
    english.replace(lines);
    const Statistic f = frequency(kTwoDraws, k31May, k8June);
    EXPECT_EQ(titleOf(f), "Zahlenverteilung     Ziehungen : 2    Quersumme: 23");
    EXPECT_EQ(titleOf(f, english), "Number distribution     Draws : 2    Cross sum: 23");
    AktuelleZiehung current;
    // Both draws count from 31 May: 1-2, 2-3, 3-4, 4-5 and 6-7, 7-8, 8-9 give 7 pairs.
    EXPECT_EQ(titleOf(runs(kTwoDraws, k31May, k8June, 2, current), english), "Draws : 2        Pairs found : 7");
}

// An empty window and a reversed one must both still give the full set of zero bars but no title,
// so the previous title stays on screen.
TEST(StatisticsNumbers, NoDrawInRangeKeepsTheFrequencyTitle) {
    struct Case {
        const char* name;
        DayNumber start, end;
    };
    const std::vector<Case> cases = {
        {"window without draws", dayNumber(2016, 1, 1), dayNumber(2016, 2, 1)},
        {"end before start", k8June, k1June},
    };
    for (const Case& c : cases) {
        const Statistic f = frequency(kTwoDraws, c.start, c.end);
        EXPECT_EQ(f.bars.size(), 50u) << c.name;
        EXPECT_EQ(exceptions(f, 0), (std::map<int, int>{})) << c.name;
        EXPECT_EQ(f.minimum, 0);
        EXPECT_EQ(f.maximum, 0);
        EXPECT_EQ(f.title, std::nullopt) << c.name;

        // With no draw counted every overdue bar is 1, the count of draws plus one.
        EXPECT_EQ(exceptions(overdue(kTwoDraws, c.start, c.end), 1), (std::map<int, int>{})) << c.name;
        EXPECT_EQ(euroFrequency(kTwoDraws, c.start, c.end, 10).maximum, 0) << c.name;
        EXPECT_EQ(euroOverdue(kTwoDraws, c.start, c.end, 10).maximum, 0) << c.name;

        // Cross sums have no fixed x range, so no draw means no bars at all.
        const Statistic q = crossSums(kTwoDraws, c.start, c.end);
        EXPECT_TRUE(q.bars.empty()) << c.name;
        EXPECT_EQ(q.title, std::nullopt);
        EXPECT_EQ(q.minimum, 0);
        EXPECT_EQ(q.maximum, 0);
    }
}

// 0, 51 and 255 fall outside 1 to 50 and are dropped without stopping the count, while the
// repeated 7 is counted twice. In the overdue statistic it shows 1 against 2 for the rest.
TEST(StatisticsNumbers, DamagedMainNumbersAreNotCounted) {
    const std::vector<Ziehung> draws = {drawOn(2015, 6, 8, {0, 7, 51, 255, 7})};
    EXPECT_EQ(exceptions(frequency(draws, k1June, k8June), 0), (std::map<int, int>{{7, 2}}));
    EXPECT_EQ(exceptions(overdue(draws, k1June, k8June), 2), (std::map<int, int>{{7, 1}}));
}

// Euro bars run from 1 to euroMax, so with 8 the drawn Euro 9 gets no bar. Frequency counts the
// start date, so Euro 4 from 1 June reaches 2 in every case. From 31 May Euro 4 and the Euros
// never drawn both show 2, the number of counted draws, and 2 and 9 show 1.
TEST(StatisticsEuro, CountsUpToTheHighestEuroNumber) {
    // 01.06.: Euro 4 and 4; 08.06.: Euro 2 and 9.
    struct Case {
        int euroMax;
        DayNumber start;
        std::map<int, int> counts;    // Euro frequency, non-zero bars
        std::map<int, int> overdues;  // Euro overdue, bars other than the number of counted draws
    };
    const std::vector<Case> cases = {
        {10, k1June, {{2, 1}, {4, 2}, {9, 1}}, {}},
        {8, k1June, {{2, 1}, {4, 2}}, {}},
        {10, k31May, {{2, 1}, {4, 2}, {9, 1}}, {{2, 1}, {9, 1}}},
        {8, k31May, {{2, 1}, {4, 2}}, {{2, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.euroMax) + " from " + formatDate(c.start));
        // Overdue leaves the start date out: from 1 June only the 8 June draw counts, from 31 May
        // both do.
        const int counted = c.start == k1June ? 1 : 2;

        const Statistic f = euroFrequency(kTwoDraws, c.start, k8June, c.euroMax);
        EXPECT_EQ(xs(f), range(1, c.euroMax));
        EXPECT_EQ(exceptions(f, 0), c.counts);
        EXPECT_EQ(f.minimum, 0);
        EXPECT_EQ(f.maximum, 2);
        EXPECT_EQ(titleOf(f), "Wie oft wurden die einzelnen Eurozahlen gezogen?");

        const Statistic o = euroOverdue(kTwoDraws, c.start, k8June, c.euroMax);
        EXPECT_EQ(xs(o), range(1, c.euroMax));
        EXPECT_EQ(exceptions(o, counted), c.overdues);
        EXPECT_EQ(o.minimum, 1);
        EXPECT_EQ(o.maximum, counted);
        EXPECT_EQ(titleOf(o), "Welche Eurozahl wurde am längsten nicht gezogen?");

        // Unlike the main-number statistics, Euro bars are never marked red, primes included.
        for (const Statistic* s : {&f, &o}) {
            EXPECT_TRUE(s->manualAxis);
            for (const StatisticBar& b : s->bars) EXPECT_FALSE(b.red) << b.x;
        }
    }
}

// Each bar counts, at its lowest number, the runs of `length` consecutive numbers in a draw. The
// draw order does not matter, as the unsorted 50 46 49 47 48 shows.
TEST(StatisticsGroups, RunsOfConsecutiveNumbers) {
    struct Case {
        std::array<int, 5> mains;
        int length;
        std::map<int, int> counts;  // non-zero bars
        std::string title;
    };
    const std::vector<Case> cases = {
        {{7, 8, 9, 20, 33}, 2, {{7, 1}, {8, 1}}, "Ziehungen : 1        Paare gefunden :  2"},
        {{7, 8, 9, 20, 33}, 3, {{7, 1}}, "Ziehungen : 1        Dreier gefunden :  1"},
        {{7, 8, 9, 20, 33}, 4, {}, "Ziehungen : 1        Vierer gefunden!0"},
        {{1, 2, 3, 4, 5}, 2, {{1, 1}, {2, 1}, {3, 1}, {4, 1}}, "Ziehungen : 1        Paare gefunden :  4"},
        {{1, 2, 3, 4, 5}, 3, {{1, 1}, {2, 1}, {3, 1}}, "Ziehungen : 1        Dreier gefunden :  3"},
        {{1, 2, 3, 4, 5}, 4, {{1, 1}, {2, 1}}, "Ziehungen : 1        Vierer gefunden!2"},
        {{50, 46, 49, 47, 48}, 2, {{46, 1}, {47, 1}, {48, 1}, {49, 1}}, "Ziehungen : 1        Paare gefunden :  4"},
        {{50, 46, 49, 47, 48}, 3, {{46, 1}, {47, 1}, {48, 1}}, "Ziehungen : 1        Dreier gefunden :  3"},
        {{50, 46, 49, 47, 48}, 4, {{46, 1}, {47, 1}}, "Ziehungen : 1        Vierer gefunden!2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mains[0]) + " length " + std::to_string(c.length));
        AktuelleZiehung current;
        const Statistic s = runs({drawOn(2015, 6, 8, c.mains)}, k1June, k8June, c.length, current);
        // Bars run to 49 for pairs and to 48 for triples, but to 50 for fours.
        EXPECT_EQ(xs(s), range(1, c.length == 2 ? 49 : c.length == 3 ? 48 : 50));
        EXPECT_EQ(exceptions(s, 0), c.counts);
        EXPECT_EQ(titleOf(s), c.title);
        // Fours are the only length left to an automatic axis.
        EXPECT_EQ(s.manualAxis, c.length != 4);
        EXPECT_EQ(s.minimum, 0);
        // Each case has a single draw, so a found run gives a bar of 1.
        EXPECT_EQ(s.maximum, c.counts.empty() ? 0 : 1);
        for (const StatisticBar& b : s.bars) EXPECT_FALSE(b.red) << b.x;
    }
}

TEST(StatisticsGroups, RunsWithoutDrawsShowZeroBars) {
    AktuelleZiehung current;
    // Start and end are both 8 June, and the start date is left out, so no draw is counted.
    const Statistic s = runs(kTwoDraws, k8June, k8June, 2, current);
    EXPECT_EQ(xs(s), range(1, 49));
    EXPECT_EQ(exceptions(s, 0), (std::map<int, int>{}));
    EXPECT_EQ(titleOf(s), "Ziehungen : 0        Paare gefunden :  0");
    EXPECT_EQ(s.minimum, 0);
    EXPECT_EQ(s.maximum, 0);
}

TEST(StatisticsGroups, RunsLeaveTheLastCountedDrawInTheCurrentDraw) {
    std::vector<Ziehung> draws = kTwoDraws;
    // Lies after the end date, so it is neither counted nor left in the current draw.
    draws.push_back(drawOn(2015, 6, 15, {11, 12, 13, 14, 15}, 5, 6));  // after the end date
    AktuelleZiehung current;
    current.date = dayNumber(2015, 6, 15);
    current.position = 2;
    // Eight entries: five main numbers, a 0, then the two Euro numbers.
    current.numbers = {11, 12, 13, 14, 15, 0, 5, 6};

    const Statistic s = runs(draws, k31May, k8June, 2, current);
    EXPECT_EQ(exceptions(s, 0), (std::map<int, int>{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {6, 1}, {7, 1}, {8, 1}}));
    EXPECT_EQ(titleOf(s), "Ziehungen : 2        Paare gefunden :  7");
    // Only the numbers take those of the last counted draw, the 8 June one; date and position stay
    // as they were.
    EXPECT_EQ(current.numbers, (std::array<std::int32_t, 8>{1, 6, 7, 8, 9, 0, 2, 9}));
    EXPECT_EQ(current.date, dayNumber(2015, 6, 15));
    EXPECT_EQ(current.position, 2);
}

// The runs count what comparing each run's row with each draw counts, damaged draws (a repeated number, a 0,
// numbers above 50 or 63) included.
TEST(StatisticsGroups, RunsCountAsTheRowComparison) {
    // A fixed seed keeps the 3000 draws the same on every run.
    std::mt19937 random(20151);
    std::vector<Ziehung> draws;
    for (int d = 0; d < 3000; ++d) {
        std::array<int, 5> mains{};
        const int kind = d % 4;  // every fourth draw is a sound one of five distinct numbers
        if (kind == 0) {
            std::vector<int> pool(50);
            std::iota(pool.begin(), pool.end(), 1);
            std::shuffle(pool.begin(), pool.end(), random);
            std::copy_n(pool.begin(), 5, mains.begin());
        } else {
            // Kind 1 draws 1 to 50 with repeats allowed. Kind 2 reduces 0 to 50 modulo 8 to 0 to
            // 7. Kind 3 spans 0 to 70, reaching past 50 and 63.
            std::uniform_int_distribution<int> any(kind == 1 ? 1 : 0, kind == 3 ? 70 : 50);
            for (int& m : mains) m = any(random) % (kind == 2 ? 8 : 71);  // kind 2: small numbers, repeats likely
        }
        draws.push_back(drawOn(2015, 6, 8, mains));
    }
    for (int length = 2; length <= 4; ++length) {
        SCOPED_TRACE("length " + std::to_string(length));
        AktuelleZiehung current;
        // All draws are on 8 June, after the 1 June start, so every one is counted.
        const Statistic fast = runs(draws, k1June, k8June, length, current);
        std::map<int, int> expected;
        int found = 0;
        for (const Ziehung& z : draws) {
            AktuelleZiehung draw;
            // Copies all eight values into the current-draw form that the row comparison reads.
            for (std::size_t i = 0; i < 8; ++i) draw.numbers[i] = z.numbers[i];
            // The reference checks rows up to 49 for pairs and 48 otherwise. For fours the bars at
            // 49 and 50 must therefore stay 0.
            for (int j = 1; j <= (length == 2 ? 49 : 48); ++j) {
                // Only the first `length` places get the run j, j+1, and so on; the rest stay 0. A
                // run counts when all of its numbers are main hits.
                std::array<std::int32_t, 7> row{};
                for (int k = 0; k < length; ++k) row[static_cast<std::size_t>(k)] = j + k;
                if (zettelcheckConverted(row, 7, draw).mainHits == length) ++expected[j], ++found;
            }
        }
        EXPECT_EQ(exceptions(fast, 0), expected);
        const std::string title = titleOf(fast);
        // The count of found runs is the last part of the title, whatever the length's wording
        // before it.
        EXPECT_TRUE(title.ends_with(std::to_string(found))) << title << " / " << found;
    }
}

// The x values are the sums from the lowest to the highest drawn, with gaps filled.
TEST(StatisticsGroups, CrossSumsFromLowestToHighest) {
    struct Case {
        std::vector<Ziehung> draws;
        std::vector<int> sums;  // x of the bars
        std::map<int, int> counts;
        int minimum, maximum;
        std::string title;
    };
    const std::vector<Case> cases = {
        {{drawOn(2015, 6, 8, {7, 8, 9, 20, 33})}, {77}, {{77, 1}}, 1, 1,
         "Quersummenverteilung    Ziehungen : 1     Quersumme: 77"},
        {{drawOn(2015, 6, 2, {10, 20, 30, 40, 28}), drawOn(2015, 6, 3, {10, 20, 30, 40, 26}),
          drawOn(2015, 6, 4, {10, 20, 30, 40, 28})},
         {126, 127, 128}, {{126, 1}, {128, 2}}, 0, 2, "Quersummenverteilung    Ziehungen : 3     Quersumme: 127"},
        // The draw on the start date is not counted.
        {kTwoDraws, {31}, {{31, 1}}, 1, 1, "Quersummenverteilung    Ziehungen : 1     Quersumme: 31"},
    };
    for (const Case& c : cases) {
        const Statistic s = crossSums(c.draws, k1June, k8June);
        EXPECT_EQ(xs(s), c.sums);
        EXPECT_EQ(exceptions(s, 0), c.counts);
        EXPECT_EQ(titleOf(s), c.title);
        EXPECT_FALSE(s.manualAxis);
        EXPECT_EQ(s.minimum, c.minimum);
        EXPECT_EQ(s.maximum, c.maximum);
    }
}

TEST(StatisticsGroups, TipDistributionStopsAtTheFirstFieldThatIsNoNumber) {
    // The Euro fields are always "3" and "4"; the counts below show they are never counted.
    auto rowOf = [](std::array<std::string, 5> mains) {
        return std::array<std::string, 7>{mains[0], mains[1], mains[2], mains[3], mains[4], "3", "4"};
    };
    struct Case {
        const char* name;
        std::vector<std::array<std::string, 7>> rows;  // the first rows; the others stay empty
        std::map<int, int> counts;
        int maximum;
    };
    // The empty third row stops the scan, so 9 to 13 in the fourth row are not counted, while 5 is
    // counted twice across the first two rows.
    const std::vector<Case> cases = {
        {"two full rows, then an empty one",
         {rowOf({"1", "2", "3", "4", "5"}), rowOf({"5", "6", "7", "8", "50"}), rowOf({"", "", "", "", ""}),
          rowOf({"9", "10", "11", "12", "13"})},
         {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 2}, {6, 1}, {7, 1}, {8, 1}, {50, 1}}, 2},
        {"first field empty", {rowOf({"", "2", "3", "4", "5"})}, {}, 0},
        {"text in the middle of a row", {rowOf({"1", "2", "x", "4", "5"})}, {{1, 1}, {2, 1}}, 1},
        {"values off the table are skipped", {rowOf({"51", "-3", "0", "7", "7"}), rowOf({"9", "", "", "", ""})},
         {{7, 2}, {9, 1}}, 2},
    };
    for (const Case& c : cases) {
        // Value-initialised, so every row not filled below holds empty fields.
        SlateTexts slate{};
        for (std::size_t r = 0; r < c.rows.size(); ++r) slate[r] = c.rows[r];
        const Statistic s = tipDistribution(slate);
        EXPECT_EQ(xs(s), range(1, 50)) << c.name;
        EXPECT_EQ(exceptions(s, 0), c.counts) << c.name;
        EXPECT_TRUE(s.manualAxis);
        EXPECT_EQ(s.minimum, 0);
        EXPECT_EQ(s.maximum, c.maximum) << c.name;
        EXPECT_EQ(titleOf(s), "Zahlenverteilung des Tippes");
        // As with the draw frequency, prime numbers are shown red.
        for (const StatisticBar& b : s.bars) EXPECT_EQ(b.red, isPrime(b.x));
    }
}

}  // namespace
}  // namespace tombolix
