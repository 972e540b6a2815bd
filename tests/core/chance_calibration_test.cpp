// Every p-value the program shows, checked by simulation rather than by its formula: on made-up fair
// histories (each draw five of fifty and two of its era's Euro numbers, all three eras) a p-value must be
// uniform, or for a count never smaller than uniform; and a bias planted in the draws must be found.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <map>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "core/base/dates.h"
#include "core/draws/draw_file.h"
#include "core/eval/evaluation_chance.h"
#include "core/eval/matching.h"
#include "core/stats/chance.h"
#include "core/stats/fairness.h"
#include "core/stats/statistics.h"

namespace tombolix::chance {
namespace {

constexpr int kHistories = 400;
// The fairness report simulates for several of its tests; a Monte-Carlo p-value is uniform for any number of
// simulations, so the calibration takes few of them and fewer histories.
constexpr int kReportHistories = 200;
constexpr int kReportSimulations = 49;

// Kolmogorov–Smirnov: the 1 % critical value of the distance for n p-values.
double criticalDistance(std::size_t n) { return 1.628 / std::sqrt(static_cast<double>(n)); }

int euroRangeOn(DayNumber day) {
    if (day < dayNumber(2014, 10, 10)) return 8;
    return day < dayNumber(2022, 3, 25) ? 10 : 12;
}

// k different numbers of 1…n, drawn with the test's own generator (not the program's).
std::vector<int> fairPick(std::mt19937& random, int k, int n) {
    std::vector<int> all(static_cast<std::size_t>(n));
    std::iota(all.begin(), all.end(), 1);
    for (int i = 0; i < k; ++i) std::swap(all[i], all[i + std::uniform_int_distribution<int>(0, n - 1 - i)(random)]);
    all.resize(static_cast<std::size_t>(k));
    return all;
}

Ziehung drawOn(DayNumber day, const std::vector<int>& mains, const std::vector<int>& euros) {
    Ziehung z;
    z.date = day;
    std::vector<int> sorted = mains;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < 5; ++i) z.numbers[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(sorted[i]);
    z.numbers[6] = static_cast<std::uint8_t>(euros[0]);
    z.numbers[7] = static_cast<std::uint8_t>(euros[1]);
    return z;
}

// The game's calendar up to 11.12.2026 (1 011 draws over the three eras), or its first `length` draws.
std::vector<DayNumber> calendar(std::size_t length = SIZE_MAX) {
    std::vector<DayNumber> days;
    for (const Ziehung& z : makeDemoHistory(dayNumber(2026, 12, 11)))
        if (days.size() < length) days.push_back(z.date);
    return days;
}

std::vector<Ziehung> fairHistory(std::mt19937& random, const std::vector<DayNumber>& days) {
    std::vector<Ziehung> draws;
    for (DayNumber day : days) draws.push_back(drawOn(day, fairPick(random, 5, 50), fairPick(random, 2, euroRangeOn(day))));
    return draws;
}

struct Calibration {
    double belowFivePercent = 0;  // share of p-values below 0.05
    double distance = 0;          // Kolmogorov–Smirnov distance from the uniform law
    double excess = 0;            // largest P(p ≤ u) − u: above 0, the p-value claims more than it may
};

Calibration calibrationOf(std::vector<double> p) {
    std::sort(p.begin(), p.end());
    Calibration c;
    const double n = static_cast<double>(p.size());
    for (std::size_t i = 0; i < p.size(); ++i) {
        // Ties (a discrete p-value) count once, with every p-value equal to them.
        std::size_t last = i;
        while (last + 1 < p.size() && p[last + 1] == p[i]) ++last;
        const double atOrBelow = static_cast<double>(last + 1) / n, below = static_cast<double>(i) / n;
        c.distance = std::max({c.distance, atOrBelow - p[i], p[i] - below});
        c.excess = std::max(c.excess, atOrBelow - p[i]);
        i = last;
    }
    c.belowFivePercent = static_cast<double>(std::count_if(p.begin(), p.end(), [](double v) { return v < 0.05; })) / n;
    return c;
}

void expectUniform(const std::vector<double>& p, const std::string& family) {
    const Calibration c = calibrationOf(p);
    SCOPED_TRACE(family);
    EXPECT_GE(c.belowFivePercent, 0.025);
    EXPECT_LE(c.belowFivePercent, 0.08);
    EXPECT_LT(c.distance, criticalDistance(p.size()));
}

// A count's exact tail is discrete: it may be larger than uniform, never smaller beyond sampling noise.
void expectNeverTooSmall(const std::vector<double>& p, const std::string& family) {
    const Calibration c = calibrationOf(p);
    SCOPED_TRACE(family);
    EXPECT_LE(c.belowFivePercent, 0.08);
    EXPECT_LT(c.excess, criticalDistance(p.size()));
}

FrequencyChance chartChance(const std::vector<Ziehung>& draws, DayNumber start, DayNumber end, bool euro) {
    const Statistic chart = euro ? euroFrequency(draws, start, end, euroRangeOn(end)) : frequency(draws, start, end);
    return frequencyChartChance(chart, draws, start, end, euro);
}

// The frequency charts over the whole history (three eras of Euro numbers) and over the last 20 draws (too
// few for the χ² law: simulated).
TEST(ChanceCalibration, FrequencyChartsAreUniformOnFairHistories) {
    std::mt19937 random(20021111u);
    const std::vector<DayNumber> days = calendar();
    std::vector<double> mainWhole, euroWhole, mainRecent, euroRecent;
    for (int h = 0; h < kHistories; ++h) {
        const std::vector<Ziehung> draws = fairHistory(random, days);
        const DayNumber first = draws.front().date, last = draws.back().date, recent = draws[draws.size() - 20].date;
        const FrequencyChance main = chartChance(draws, first, last, false), euro = chartChance(draws, first, last, true);
        ASSERT_EQ(main.method, PValueMethod::ChiSquare);
        ASSERT_EQ(euro.dof, 7 + 9 + 11);
        mainWhole.push_back(main.pValue);
        euroWhole.push_back(euro.pValue);
        if (h % 2 == 0) continue;  // the simulated p-values cost more: every other history is enough
        const FrequencyChance mainShort = chartChance(draws, recent, last, false);
        const FrequencyChance euroShort = chartChance(draws, recent, last, true);
        ASSERT_EQ(mainShort.method, PValueMethod::MonteCarlo);
        ASSERT_EQ(euroShort.method, PValueMethod::MonteCarlo);
        mainRecent.push_back(mainShort.pValue);
        euroRecent.push_back(euroShort.pValue);
    }
    expectUniform(mainWhole, "main numbers, whole history");
    expectUniform(euroWhole, "Euro numbers, three eras");
    expectUniform(mainRecent, "main numbers, last 20 draws");
    expectUniform(euroRecent, "Euro numbers, last 20 draws");
}

// Pearson's X² against χ²(n − 1), as the charts had it, fails the same check: the test is able to tell.
TEST(ChanceCalibration, UncorrectedStatisticIsCaught) {
    std::mt19937 random(4711u);
    const std::vector<DayNumber> days = calendar(770);
    std::vector<double> uncorrected;
    for (int h = 0; h < kHistories; ++h) {
        const std::vector<Ziehung> draws = fairHistory(random, days);
        const FrequencyChance main = chartChance(draws, draws.front().date, draws.back().date, false);
        uncorrected.push_back(chiSquareUpperTail(main.chi2 * 45 / 49, 49));
    }
    const Calibration c = calibrationOf(uncorrected);
    EXPECT_LT(c.belowFivePercent, 0.025);
    EXPECT_GT(c.distance, criticalDistance(uncorrected.size()));
}

// Counts of winning results and of repeated numbers have exact tails: P(p ≤ α) ≤ α.
TEST(ChanceCalibration, CountTailsNeverClaimTooMuch) {
    std::mt19937 random(1899u);
    const std::vector<DayNumber> days = calendar();
    std::vector<double> winnings, following;
    for (int h = 0; h < kHistories; ++h) {
        const std::vector<Ziehung> draws = fairHistory(random, days);
        // Twelve random tips against the last draw, as the winnings window judges a slate.
        const AktuelleZiehung last = AktuelleZiehung::from(draws.back(), static_cast<int>(draws.size() - 1));
        Klassenzaehler counts;
        const int euroMax = euroRangeOn(last.date);
        for (int t = 0; t < 12; ++t) {
            const std::vector<int> mains = fairPick(random, 5, 50), euros = fairPick(random, 2, euroMax);
            std::array<std::string, 7> fields;
            for (int i = 0; i < 5; ++i) fields[static_cast<std::size_t>(i)] = std::to_string(mains[i]);
            fields[5] = std::to_string(euros[0]);
            fields[6] = std::to_string(euros[1]);
            counts.add(Zettelcheck({fields[0], fields[1], fields[2], fields[3], fields[4], fields[5], fields[6]}, last));
        }
        winnings.push_back(evaluationChance(counts, 12, last.date, draws).atLeast);
        // Each draw against the one after it: how often three or more numbers recur.
        std::vector<long long> hits(6, 0);
        for (std::size_t d = 1; d < draws.size(); ++d)
            ++hits[static_cast<std::size_t>(std::popcount(draws[d].mainMask() & draws[d - 1].mainMask()))];
        following.push_back(hitsChance(hits).atLeast);
    }
    expectNeverTooSmall(winnings, "winning results of twelve tips");
    expectNeverTooSmall(following, "three or more numbers of the draw before");
}

// The fairness report on fair histories: every test's p-value uniform over the whole calendar (three Euro
// eras, 1 010 draws) and over its last 60 draws (too few for the χ² laws of the pairs and the repeats: the
// simulated p-values, and a runs test of few values with its coarse exact law), and Holm's adjusted minimum
// never smaller than uniform. The pair statistic's mean shows its covariance is right: χ²(1224) has mean 1224.
TEST(ChanceCalibration, FairnessReportIsUniformOnFairHistories) {
    std::mt19937 random(1979u);
    const std::vector<DayNumber> days = calendar();
    std::map<std::string, std::vector<double>> whole, recent;
    std::vector<double> wholeMinimum, recentMinimum;
    double pairSum = 0;
    for (int h = 0; h < kReportHistories; ++h) {
        const std::vector<Ziehung> draws = fairHistory(random, days);
        const FairnessReport report = fairnessReport(draws, draws.front().date, draws.back().date, kReportSimulations);
        ASSERT_EQ(report.draws, draws.size());
        for (const FairnessTest& test : report.tests) {
            ASSERT_NE(test.method, PValueMethod::None) << fairnessName(test.kind);
            whole[std::string(fairnessName(test.kind))].push_back(test.pValue);
            if (test.kind == FairnessKind::Pairs) {
                ASSERT_EQ(test.method, PValueMethod::ChiSquare);
                pairSum += test.statistic;
            }
        }
        wholeMinimum.push_back(report.adjustedMinP);
        const FairnessReport last60 =
            fairnessReport(draws, draws[draws.size() - 60].date, draws.back().date, kReportSimulations);
        ASSERT_EQ(last60.draws, 60u);
        for (const FairnessTest& test : last60.tests) {
            if (test.kind == FairnessKind::Pairs || test.kind == FairnessKind::Repeats)
                ASSERT_EQ(test.method, PValueMethod::MonteCarlo) << fairnessName(test.kind);
            recent[std::string(fairnessName(test.kind))].push_back(test.pValue);
        }
        recentMinimum.push_back(last60.adjustedMinP);
    }
    for (const auto& [name, p] : whole) expectUniform(p, name + ", whole history");
    for (const auto& [name, p] : recent)
        if (name == "sum-runs") expectNeverTooSmall(p, name + ", last 60 draws");
        else expectUniform(p, name + ", last 60 draws");
    expectNeverTooSmall(wholeMinimum, "Holm-adjusted minimum, whole history");
    expectNeverTooSmall(recentMinimum, "Holm-adjusted minimum, last 60 draws");
    // χ²(1224) has the standard deviation √2448 ≈ 49.5; the mean of the histories lies within 4 of its errors.
    EXPECT_NEAR(pairSum / kReportHistories, 1224, 4 * std::sqrt(2448.0 / kReportHistories));
}

// Three numbers drawn about 60 % more often over 770 weekly draws: the main-number chart's p-value is below
// 0.01 in at least nine of ten such histories.
TEST(ChanceCalibration, PlantedFavouritesAreFound) {
    std::mt19937 random(1605u);
    const std::vector<DayNumber> days = calendar(770);
    const std::vector<int> favourites = {7, 19, 42};
    int found = 0, foundByReport = 0;
    for (int h = 0; h < 10; ++h) {
        std::vector<Ziehung> draws;
        for (DayNumber day : days) {
            std::vector<int> mains = fairPick(random, 5, 50);
            // Now and then a favourite takes the place of another number: about 0.16 instead of 0.10 a draw.
            for (int favourite : favourites) {
                if (std::find(mains.begin(), mains.end(), favourite) != mains.end()) continue;
                if (std::uniform_real_distribution<double>(0, 1)(random) >= 0.0667) continue;
                for (int& m : mains)
                    if (std::find(favourites.begin(), favourites.end(), m) == favourites.end()) {
                        m = favourite;
                        break;
                    }
            }
            draws.push_back(drawOn(day, mains, fairPick(random, 2, euroRangeOn(day))));
        }
        found += chartChance(draws, draws.front().date, draws.back().date, false).pValue < 0.01;
        const FairnessReport report = fairnessReport(draws, draws.front().date, draws.back().date, kReportSimulations);
        foundByReport += report.tests[0].kind == FairnessKind::MainFrequency && report.tests[0].pValue < 0.01;
    }
    EXPECT_GE(found, 9);
    EXPECT_GE(foundByReport, 9);
}

// Every draw repeating two numbers of the draw before, over 770 weekly draws: the repeats test's p-value is
// below 0.01 in at least nine of ten such histories.
TEST(ChanceCalibration, PlantedRepeatsAreFound) {
    std::mt19937 random(1940u);
    const std::vector<DayNumber> days = calendar(770);
    int found = 0;
    for (int h = 0; h < 10; ++h) {
        std::vector<Ziehung> draws;
        std::vector<int> before = fairPick(random, 5, 50);
        for (DayNumber day : days) {
            // Two of the draw before, three of the 45 others.
            std::vector<int> mains;
            for (int i : fairPick(random, 2, 5)) mains.push_back(before[static_cast<std::size_t>(i - 1)]);
            std::vector<int> others;
            for (int n = 1; n <= 50; ++n)
                if (std::find(before.begin(), before.end(), n) == before.end()) others.push_back(n);
            for (int i : fairPick(random, 3, 45)) mains.push_back(others[static_cast<std::size_t>(i - 1)]);
            draws.push_back(drawOn(day, mains, fairPick(random, 2, euroRangeOn(day))));
            before = mains;
        }
        const FairnessReport report = fairnessReport(draws, draws.front().date, draws.back().date, kReportSimulations);
        const auto repeats = std::find_if(report.tests.begin(), report.tests.end(),
                                          [](const FairnessTest& t) { return t.kind == FairnessKind::Repeats; });
        ASSERT_NE(repeats, report.tests.end());
        found += repeats->pValue < 0.01;
    }
    EXPECT_GE(found, 9);
}

}  // namespace
}  // namespace tombolix::chance
