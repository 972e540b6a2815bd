// What chance gives, against computations that share nothing with the module: enumeration of every tip,
// every outcome of a small run, untruncated convolution, and the closed forms of the chi-square tail.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/draws/draw_file.h"
#include "core/draws/euro_range.h"
#include "core/draws/current_draw.h"
#include "core/eval/matching.h"
#include "core/settings/message_table.h"
#include "core/stats/chance.h"
#include "core/stats/chance_text.h"

namespace tombolix {
namespace {

using namespace tombolix::chance;

// Relative agreement, or absolute for values near zero.
void expectClose(double actual, double expected, double relative, const char* what) {
    EXPECT_LE(std::abs(actual - expected), relative * std::max(std::abs(expected), 1e-300)) << what;
}

// Every one of the C(50,5) tips against one draw, and every Euro pair of each era.
TEST(Chance, OddsOfOneTipMatchEveryTipCounted) {
    const std::uint64_t drawn = (1ULL << 3) | (1ULL << 17) | (1ULL << 22) | (1ULL << 38) | (1ULL << 49);
    std::array<double, 6> byHits{};
    double tips = 0;
    for (int a = 1; a <= 46; ++a)
        for (int b = a + 1; b <= 47; ++b)
            for (int c = b + 1; c <= 48; ++c)
                for (int d = c + 1; d <= 49; ++d)
                    for (int e = d + 1; e <= 50; ++e) {
                        const std::uint64_t tip = (1ULL << a) | (1ULL << b) | (1ULL << c) | (1ULL << d) | (1ULL << e);
                        byHits[static_cast<std::size_t>(std::popcount(tip & drawn))] += 1;
                        tips += 1;
                    }
    EXPECT_EQ(tips, 2118760.0);
    for (int h = 0; h <= 5; ++h) expectClose(mainHitProbability(h), byHits[h] / tips, 1e-12, "main hits");
    EXPECT_EQ(mainHitProbability(6), 0.0);

    for (int range : {8, 10, 12}) {
        SCOPED_TRACE(range);
        std::array<double, 3> byEuro{};
        double pairs = 0;
        for (int x = 1; x <= range; ++x)
            for (int y = x + 1; y <= range; ++y) {
                byEuro[static_cast<std::size_t>((x == 1 || x == 2) + (y == 1 || y == 2))] += 1;
                pairs += 1;
            }
        double winning = 0;
        for (int e = 0; e <= 2; ++e) {
            expectClose(euroHitProbability(e, range), byEuro[e] / pairs, 1e-12, "Euro hits");
            for (int h = 0; h <= 5; ++h) {
                Trefferbild t;
                t.mainHits = h;
                t.euro1 = e >= 1;
                t.euro2 = e >= 2;
                if (gewinnt(t)) winning += byHits[h] / tips * byEuro[e] / pairs;
            }
        }
        expectClose(winningProbability(range), winning, 1e-12, "winning");
    }
    // The Euro pair of the ten-number era: one in 45.
    expectClose(euroHitProbability(2, 10), 1.0 / 45, 1e-15, "2 of 10");
}

// The chance of at least k wins in a run of two eras, against every outcome of a small run and against an
// untruncated convolution of a large one.
TEST(Chance, AtLeastMatchesEveryOutcomeAndAFullConvolution) {
    // 3 tips at p = 0.3 and 4 at p = 0.1: all 2^7 outcomes.
    std::vector<double> exact(8, 0.0);
    for (int outcome = 0; outcome < 128; ++outcome) {
        double p = 1;
        for (int i = 0; i < 7; ++i) {
            const double q = i < 3 ? 0.3 : 0.1;
            p *= (outcome >> i & 1) ? q : 1 - q;
        }
        exact[static_cast<std::size_t>(std::popcount(static_cast<unsigned>(outcome)))] += p;
    }
    double tail = 0;
    for (int k = 7; k >= 0; --k) {
        tail += exact[k];
        expectClose(atLeastProbability({{3, 0.3}, {4, 0.1}}, k), tail, 1e-12, "small run");
    }

    // Twelve rows on 1 000 ten-number draws and 300 eight-number draws, by the full recurrence.
    const double p10 = winningProbability(10), p8 = winningProbability(8);
    auto pmf = [](int n, double p) {
        std::vector<double> mass(static_cast<std::size_t>(n) + 1, 0.0);
        mass[0] = 1;
        for (int t = 0; t < n; ++t)
            for (int j = t + 1; j >= 0; --j)
                mass[static_cast<std::size_t>(j)] = mass[static_cast<std::size_t>(j)] * (1 - p) + (j ? mass[static_cast<std::size_t>(j - 1)] * p : 0);
        return mass;
    };
    const std::vector<double> a = pmf(12000, p10), b = pmf(3600, p8);
    std::vector<double> sum(a.size() + b.size() - 1, 0.0);
    for (std::size_t i = 0; i < a.size(); ++i)
        for (std::size_t j = 0; j < b.size() && a[i] > 1e-320; ++j) sum[i + j] += a[i] * b[j];
    const double mean = 12000 * p10 + 3600 * p8;
    for (long long k : {0LL, 1LL, static_cast<long long>(mean) - 60, static_cast<long long>(mean),
                        static_cast<long long>(mean) + 25, static_cast<long long>(mean) + 120}) {
        SCOPED_TRACE(k);
        double upper = 0;
        for (std::size_t j = static_cast<std::size_t>(k); j < sum.size(); ++j) upper += sum[j];
        const double computed = atLeastProbability({{12000, p10}, {3600, p8}}, k);
        EXPECT_NEAR(computed, upper, 1e-9);
        if (upper > 1e-12) expectClose(computed, upper, 1e-6, "relative");
    }
}

// Expected counts and the winning chance of a generated history with all three eras.
TEST(Chance, ExpectedCountsFollowEachDrawsEra) {
    std::vector<Ziehung> history = makeDemoHistory(dayNumber(2026, 12, 11));
    // One draw of the twelve-number era with a Euro number above ten: that era counts twelve from then on.
    for (Ziehung& z : history)
        if (z.date >= twelveEuroNumbersFrom()) {
            z.numbers[7] = 11;
            break;
        }
    const std::vector<int> ranges = euroRangesOf(history);
    ASSERT_EQ(ranges.size(), history.size());
    double eight = 0, ten = 0, twelve = 0;
    for (std::size_t d = 0; d < history.size(); ++d) {
        EXPECT_EQ(ranges[d], history[d].date < tenEuroNumbersFrom() ? 8 : history[d].date < twelveEuroNumbersFrom() ? 10 : 12);
        (ranges[d] == 8 ? eight : ranges[d] == 10 ? ten : twelve) += 1;
    }
    ASSERT_GT(eight * ten * twelve, 0);

    const CellTable cells = expectedCells(ranges, 12.0);
    double total = 0;
    for (int h = 0; h <= 5; ++h)
        for (int e = 0; e <= 2; ++e) {
            total += cells[h][e];
            const double direct = 12 * mainHitProbability(h) *
                                  (eight * euroHitProbability(e, 8) + ten * euroHitProbability(e, 10) +
                                   twelve * euroHitProbability(e, 12));
            expectClose(cells[h][e], direct, 1e-9, "cell");
        }
    expectClose(total, 12.0 * static_cast<double>(history.size()), 1e-12, "all tips");

    const CountChance chance = winningChance(ranges, std::vector<long long>(ranges.size(), 12), 500);
    expectClose(chance.expected, 12 * (eight * winningProbability(8) + ten * winningProbability(10) + twelve * winningProbability(12)),
                1e-12, "winning expected");
    EXPECT_GT(chance.atLeast, 0.0);
    EXPECT_LT(chance.atLeast, 1.0);

    // Without a draw above ten Euro numbers the last era counts as ten, as the program offers then.
    std::vector<Ziehung> tenOnly = history;
    for (Ziehung& z : tenOnly) z.numbers[6] = z.numbers[7] = 1;  // no Euro number above ten anywhere
    for (int range : euroRangesOf(tenOnly)) EXPECT_NE(range, 12);
}

// The chi-square tail against its closed forms for even degrees of freedom, and a table value.
TEST(Chance, ChiSquareTailAndFrequencyFigures) {
    for (double x : {0.5, 5.0, 31.0, 90.0}) {
        expectClose(chiSquareUpperTail(x, 2), std::exp(-x / 2), 1e-10, "dof 2");
        expectClose(chiSquareUpperTail(x, 4), std::exp(-x / 2) * (1 + x / 2), 1e-10, "dof 4");
    }
    EXPECT_NEAR(chiSquareUpperTail(3.841458820694124, 1), 0.05, 1e-9);
    EXPECT_NEAR(chiSquareUpperTail(66.33865, 49), 0.05, 1e-6);

    // 1 000 draws: each number is expected 100 times, σ² = 1000 · 0.1 · 0.9.
    std::vector<int> counts(50, 100);
    counts[0] = 130;
    counts[1] = 70;
    const FrequencyChance main = mainNumberChance(counts, 1000);
    expectClose(main.expected[7], 100.0, 1e-15, "expected");
    expectClose(main.band[7].first, 100 - 1.96 * std::sqrt(90.0), 1e-12, "band low");
    expectClose(main.band[7].second, 100 + 1.96 * std::sqrt(90.0), 1e-12, "band high");
    // Pearson's X² = 18, scaled by 49/45 for five numbers drawn without replacement.
    expectClose(main.chi2, 18.0 * 49 / 45, 1e-12, "chi2");
    EXPECT_EQ(main.dof, 49);
    expectClose(main.pValue, chiSquareUpperTail(18.0 * 49 / 45, 49), 1e-15, "p");
    EXPECT_EQ(main.method, PValueMethod::ChiSquare);

    // 100 draws of eight Euro numbers and 200 of ten: numbers 9 and 10 only in the second era. Each era is
    // tested on its own counts, and the two corrected statistics are summed.
    const UniformityEra eight{.range = 8, .perDraw = 2, .draws = 100, .counts = {30, 20, 25, 25, 25, 25, 25, 25}};
    const UniformityEra ten{.range = 10, .perDraw = 2, .draws = 200, .counts = std::vector<long long>(10, 40)};
    const FrequencyChance euro = euroNumberChance(10, {eight, ten});
    expectClose(euro.expected[0], 100 * 2.0 / 8 + 200 * 2.0 / 10, 1e-15, "Euro 1");
    expectClose(euro.expected[9], 200 * 2.0 / 10, 1e-15, "Euro 10");
    expectClose(euro.band[9].second, 40 + 1.96 * std::sqrt(200 * 0.2 * 0.8), 1e-12, "Euro 10 band");
    EXPECT_EQ(euro.dof, 7 + 9);
    expectClose(euro.chi2, (25.0 + 25.0) / 25 * 7 / 6, 1e-12, "Euro chi2");

    expectClose(expectedGroupCount(2, 1000), 1000.0 * 17296 / 2118760, 1e-12, "pair");
    expectClose(expectedGroupCount(4, 1000), 1000.0 * 46 / 2118760, 1e-12, "quad");
}

// The pairs and quadruples charts: every group alike, by the draws the chart counts (after the start date, up
// to the end date); a quadruple from 48 on would need a 51 and is never expected.
TEST(Chance, RunChartsExpectEachGroupAlike) {
    const std::vector<Ziehung> history = makeDemoHistory(dayNumber(2026, 12, 11));
    const DayNumber start = history[100].date, end = history[299].date;  // the 102nd to the 300th draw: 199
    for (const auto& [length, groups] : {std::pair{2, 17296.0}, std::pair{4, 46.0}}) {
        AktuelleZiehung current;
        const Statistic chart = runs(history, start, end, length, current);
        const FrequencyChance figures = runChartChance(chart, history, start, end, length);
        ASSERT_EQ(figures.expected.size(), chart.bars.size());
        const double p = groups / 2118760;
        for (std::size_t i = 0; i < chart.bars.size(); ++i) {
            const bool fits = chart.bars[i].x + length - 1 <= 50;
            expectClose(figures.expected[i], fits ? 199 * p : 0.0, 1e-12, "expected");
            expectClose(figures.band[i].second, fits ? 199 * p + 1.96 * std::sqrt(199 * p * (1 - p)) : 0.0, 1e-12, "band");
        }
        EXPECT_EQ(figures.dof, 0);
    }
    AktuelleZiehung current;
    const Statistic quads = runs(history, start, end, 4, current);
    EXPECT_EQ(chartChanceText(MessageTable(), runChartChance(quads, history, start, end, 4)),
              "Bei Zufall käme jede einzelne dieser Gruppen im Mittel 0,0043-mal vor.");
}

// The tip search's count: reaching the stop value by main hits, or by main and Euro hits together.
TEST(Chance, ReachingTheStopValue) {
    expectClose(reachProbability(5, false, 10), mainHitProbability(5), 1e-15, "five main");
    expectClose(reachProbability(7, true, 10), mainHitProbability(5) * euroHitProbability(2, 10), 1e-15, "5 + 2");
    double six = 0;  // 5 + 1, 5 + 2 and 4 + 2 of twelve Euro numbers
    six += mainHitProbability(5) * (euroHitProbability(1, 12) + euroHitProbability(2, 12));
    six += mainHitProbability(4) * euroHitProbability(2, 12);
    expectClose(reachProbability(6, true, 12), six, 1e-15, "six combined");
    EXPECT_EQ(reachProbability(0, false, 8), 1.0);

    // Three rows on two eight-number draws and one ten-number draw, two of them asking.
    const CountChance c = countChance({8, 8, 10}, 3, [](int range) { return reachProbability(2, false, range); }, 2);
    const double q = reachProbability(2, false, 8);
    expectClose(c.expected, 9 * q, 1e-15, "expected");
    expectClose(c.atLeast, 1 - std::pow(1 - q, 9) - 9 * q * std::pow(1 - q, 8), 1e-12, "at least two of nine");
}

// The figures in words: the language's decimal separator, percentages as a reader takes them in.
TEST(Chance, FiguresInWords) {
    const MessageTable german;
    const struct {
        double probability;
        const char* text;
    } percents[] = {{0.999, "100"}, {0.41, "41"}, {0.0534, "5,3"}, {0.0034, "0,34"}, {0.00051, "0,051"}, {1e-7, "< 0,01"}};
    for (const auto& c : percents) EXPECT_EQ(percentText(german, c.probability), c.text) << c.probability;
    const struct {
        double count;
        const char* text;
    } counts[] = {{1234.56, "1234,6"}, {3.24, "3,2"}, {0.0758, "0,076"}, {0.5, "0,50"}, {0, "0"}};
    for (const auto& c : counts) EXPECT_EQ(countText(german, c.count), c.text) << c.count;

    RunChance figures;
    figures.winningExpected = 31.24;
    figures.winningObserved = 33;
    figures.atLeast = 0.4123;
    EXPECT_EQ(winningChanceText(german, figures),
              "Zufällige Tipps hätten auf diesen Ziehungen im Mittel 31,2-mal gewonnen, Ihre Tipps 33-mal. Ein so gutes "
              "Ergebnis kommt durch Zufall in 41\u00A0% der Fälle vor.");
    MessageTable english;
    std::vector<std::string> lines = MessageTable::defaults();
    lines[static_cast<std::size_t>(Msg::ChanceWinning)] =
        "Random tips would have won %1 times on these draws on average; yours won %2 times. A result this good "
        "happens by chance in %3% of cases.";
    lines[static_cast<std::size_t>(Msg::DecimalSeparator)] = ".";
    english.replace(lines);
    EXPECT_EQ(winningChanceText(english, figures),
              "Random tips would have won 31.2 times on these draws on average; yours won 33 times. A result this good "
              "happens by chance in 41% of cases.");

    // A chart's test says how its p-value was reached.
    FrequencyChance chart;
    chart.chi2 = 55.83;
    chart.dof = 49;
    chart.pValue = 0.2334;
    chart.method = PValueMethod::ChiSquare;
    EXPECT_EQ(chiSquareText(german, chart),
              "χ² = 55,8 bei 49 Freiheitsgraden, p = 0,233: so ungleich wie hier verteilt der Zufall die Zahlen in 23\u00A0% "
              "der Fälle. Die Zahlen einer Ziehung werden ohne Zurücklegen gezogen; χ² ist dafür korrigiert (Genest, "
              "Lockhart und Stephens 2002), bei mehreren Euro-Zeiträumen je Zeitraum, und summiert.");
    chart.method = PValueMethod::MonteCarlo;
    chart.simulations = 4999;
    EXPECT_TRUE(chiSquareText(german, chart).ends_with(
        "der Fälle. Für das χ²-Gesetz sind es zu wenige Ziehungen: p kommt aus 4999 simulierten fairen Ziehungsreihen "
        "derselben Zeiträume und Längen."));
}

}  // namespace
}  // namespace tombolix
