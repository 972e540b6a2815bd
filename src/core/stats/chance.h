#pragma once
// What plain chance gives on the same draws: the exact odds of one random tip against one draw, expected
// counts over a run of draws (each draw with the Euro range of its era), the chance of doing at least as
// well as an observed count, and the figures a frequency chart is measured against.
#include <array>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "core/base/dates.h"
#include "core/draws/ziehung.h"
#include "core/stats/chi_square.h"
#include "core/stats/statistics.h"
#include "core/stats/uniformity.h"

namespace tombolix::chance {

// One random tip against one draw: P(h main hits), h = 0…5, and P(e Euro hits) with Euro numbers 1…euroMax,
// e = 0…2. Zero outside those ranges.
double mainHitProbability(int hits);
double euroHitProbability(int hits, int euroMax);
// P(the tip wins in one of the twelve classes) against a draw of that Euro range.
double winningProbability(int euroMax);

// The Euro range of a draw on each of `days` as the program counts it in this history: 8 before 10.10.2014,
// then 10, and 12 from 25.03.2022 when the history holds a draw of that era with a Euro number above 10.
std::vector<int> euroRangesOn(const std::vector<DayNumber>& days, const std::vector<Ziehung>& history);
// The same for every draw of the history.
std::vector<int> euroRangesOf(const std::vector<Ziehung>& draws);

// Expected results by main hits (0…5) and Euro hits (0…2) of `tipsPerDraw` random tips against each draw.
using CellTable = std::array<std::array<double, 3>, 6>;
CellTable expectedCells(const std::vector<int>& euroRanges, double tipsPerDraw);
// The same, with a tip count of its own per draw.
CellTable expectedCells(const std::vector<int>& euroRanges, const std::vector<double>& tipsPerDraw);

// A count of comparisons that each come true with the probability of their draw's range: the expected
// count and the exact chance that the count reaches `observed` or more. The draws of one era make one
// binomial; their sum is convolved exactly.
struct CountChance {
    long long observed = 0;
    double expected = 0;
    double atLeast = 1;  // P(X ≥ observed)
};
// comparisons[d] of draw d (its range euroRanges[d]), each true with probability(range).
CountChance countChance(const std::vector<int>& euroRanges, const std::vector<long long>& comparisons,
                        const std::function<double(int)>& probability, long long observed);
// The same number of comparisons with every draw.
CountChance countChance(const std::vector<int>& euroRanges, long long comparisons,
                        const std::function<double(int)>& probability, long long observed);

// Winning results of random tips on these draws: tipsPerDraw[d] tips against draw d.
CountChance winningChance(const std::vector<int>& euroRanges, const std::vector<long long>& tipsPerDraw,
                          long long observed);

// Tips evaluated against draws, against random tips on the same draws: the expected table, the winning
// results observed and expected, and the chance of at least as many winning results.
struct RunChance {
    CellTable expected{};
    long long winningObserved = 0;
    double winningExpected = 0;
    double atLeast = 1;
};
// counts[h][e] are the results by main and Euro hits; euroRanges and tips give each evaluated draw's range
// and how many tips were evaluated against it.
RunChance runChance(const std::array<std::array<int, 3>, 6>& counts, const std::vector<int>& euroRanges,
                    const std::vector<long long>& tips);

// One random tip against a draw of that Euro range: the chance that its hits reach `stopValue`, counting
// the main hits, or the main and Euro hits together when `combined`.
double reachProbability(int stopValue, bool combined, int euroMax);


// Draws compared with draws by main numbers: the expected count of each number of hits (0…5) for `pairs`
// comparisons, and, for comparisons that are independent of each other (each draw with the one after it),
// the chance of at least `observed` comparisons with three or more hits.
struct HitsChance {
    std::array<double, 6> expected{};
    long long threeOrMoreObserved = 0;
    double threeOrMoreExpected = 0;
    double atLeast = 1;
};
// hits[h] for h = 0…5 (a larger index is ignored).
HitsChance hitsChance(const std::vector<long long>& hits);

// P(X ≥ k) for X the sum of independent binomials (trials, p), exactly up to double rounding.
double atLeastProbability(const std::vector<std::pair<long long, double>>& binomials, long long k);

// A frequency chart against chance: per number the expected count and the band expected ± 1.96 σ, and the
// test whether the numbers came equally often (uniformity.h): its statistic, degrees of freedom, p-value and
// how the p-value was reached.
struct FrequencyChance {
    std::vector<double> expected;
    std::vector<std::pair<double, double>> band;
    double chi2 = 0;
    int dof = 0;
    double pValue = 1;
    PValueMethod method = PValueMethod::None;
    int simulations = 0;
};
// counts[i] is how often number i + 1 came in `draws` draws (five of fifty each).
FrequencyChance mainNumberChance(const std::vector<int>& counts, std::size_t draws);
// Euro numbers 1 … `numbers` (the numbers a chart shows), drawn two a draw out of each era's range; each era
// with its own counts, which the test needs: the pooled counts of several eras have no simple law.
FrequencyChance euroNumberChance(std::size_t numbers, const std::vector<UniformityEra>& eras);
// The eras of these draws (each with its range, as euroRanges gives it) and their Euro numbers' counts.
std::vector<UniformityEra> euroEras(const std::vector<Ziehung>& draws, const std::vector<int>& euroRanges);

// What chance gives for a frequency chart of these draws (counted as the chart counts them: start ≤ date ≤
// end), of the main numbers or of the Euro numbers; its bars are the observed counts.
FrequencyChance frequencyChartChance(const Statistic& chart, const std::vector<Ziehung>& draws, DayNumber start,
                                     DayNumber end, bool euroNumbers);

// What chance gives for a chart of runs of `length` consecutive numbers (2, 3 or 4) over these draws
// (counted as the chart counts them: start < date ≤ end): each bar, the run from its number on, with its
// expected count and band; a run that would reach past 50 expects nothing. The runs of one draw depend on
// each other, so the bars get no chi-square test (dof 0, p 1).
FrequencyChance runChartChance(const Statistic& chart, const std::vector<Ziehung>& draws, DayNumber start,
                               DayNumber end, int length);

// How often one given group of `size` main numbers (a pair, a triple, a quadruple) is expected to come
// among `draws` draws.
double expectedGroupCount(int size, std::size_t draws);

}  // namespace tombolix::chance
