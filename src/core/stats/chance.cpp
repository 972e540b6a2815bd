/*
 * Computes what random tips would achieve on the same draws. Per-draw odds come from
 * hypergeometric counts built with choose. Draws are grouped by Euro range, since only the range
 * changes the odds. Each range's count over many draws becomes one binomial; binomialSpan builds
 * it, convolve adds the binomials up, and atLeastProbability takes the upper tail. The
 * frequency-chart functions build expected counts and 1.96-sigma bands through bandsOf, and
 * takeTest copies a uniformity test's figures into the result.
 */
#include "core/stats/chance.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "core/draws/euro_range.h"
#include "core/eval/matching.h"

namespace tombolix::chance {

namespace {

// n over k as a double; exact for the small arguments of the game's odds.
double choose(int n, int k) {
    // Zero for an impossible choice means a hit count that cannot happen adds nothing to any
    // probability.
    if (k < 0 || k > n) return 0;
    double result = 1;
    // Multiplying before dividing keeps each partial result a whole binomial coefficient: for
    // choose(5, 2), 1*4/1 = 4, then 4*5/2 = 10.
    for (int i = 1; i <= k; ++i) result = result * (n - k + i) / i;
    return result;
}

// Whether h main hits with e Euro hits win in one of the twelve classes.
bool winningCell(int h, int e) {
    Trefferbild t;
    t.mainHits = h;
    // e = 1 sets only euro1 and e = 2 sets both, so each Euro hit count maps to one flag pattern.
    t.euro1 = e >= 1;
    t.euro2 = e >= 2;
    return gewinnt(t);
}

// The probabilities of a binomial (trials, p) from `first` on: outside the returned span they are below
// anything a double sum of the rest could notice.
struct Span {
    long long first = 0;
    std::vector<double> mass;
};

Span binomialSpan(long long trials, double p) {
    // The degenerate cases are a single point mass: no trials or p ≤ 0 give zero successes for
    // certain, and p ≥ 1 gives all trials.
    if (trials <= 0 || p <= 0) return {0, {1.0}};
    if (p >= 1) return {trials, {1.0}};
    const double mean = static_cast<double>(trials) * p;
    const double sigma = std::sqrt(mean * (1 - p));
    // Fourteen standard deviations and a margin for the small means: what lies beyond is below 1e-40.
    const double reach = 14 * sigma + 16;
    // Example: 1000 trials at p = 0.1 give mean 100, sigma about 9.49 and reach about 148.8, so
    // the span runs from 0 to 249.
    const long long first = std::max(0LL, static_cast<long long>(std::floor(mean - reach)));
    const long long last = std::min(trials, static_cast<long long>(std::ceil(mean + reach)));
    Span span{first, {}};
    span.mass.reserve(static_cast<std::size_t>(last - first + 1));
    const double n = static_cast<double>(trials);
    const double logP = std::log(p), logQ = std::log1p(-p), logN = std::lgamma(n + 1);
    for (long long j = first; j <= last; ++j) {
        const double k = static_cast<double>(j);
        // Each mass is the binomial probability evaluated in logs through lgamma, so large trial
        // counts do not overflow the factorials before the exponent is taken.
        span.mass.push_back(std::exp(logN - std::lgamma(k + 1) - std::lgamma(n - k + 1) + k * logP + (n - k) * logQ));
    }
    return span;
}

Span convolve(const Span& a, const Span& b) {
    // The sum's support starts at the sum of the two starts and holds |a| + |b| - 1 entries; every
    // Span built in this file has at least one entry.
    Span sum{a.first + b.first, std::vector<double>(a.mass.size() + b.mass.size() - 1, 0.0)};
    for (std::size_t i = 0; i < a.mass.size(); ++i)
        for (std::size_t j = 0; j < b.mass.size(); ++j) sum.mass[i + j] += a.mass[i] * b.mass[j];
    return sum;
}

// The band of each number; the test comes from the caller.
FrequencyChance bandsOf(std::vector<double> expected, const std::vector<double>& variance) {
    FrequencyChance result;
    result.band.reserve(expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // 1.96 is the two-sided 95 % normal quantile; the lower end is clamped at zero because a
        // count cannot be negative.
        const double spread = 1.96 * std::sqrt(variance[i]);
        result.band.emplace_back(std::max(0.0, expected[i] - spread), expected[i] + spread);
    }
    result.expected = std::move(expected);
    return result;
}

void takeTest(FrequencyChance& figures, const UniformityTest& test) {
    figures.chi2 = test.statistic;
    figures.dof = test.dof;
    figures.pValue = test.pValue;
    figures.method = test.method;
    figures.simulations = test.simulations;
}

}  // namespace

double mainHitProbability(int hits) {
    if (hits < 0 || hits > 5) return 0;
    // Hypergeometric odds: the hits are chosen among the five drawn and the misses among the other
    // 45. Example: 3 hits give 10 * 990 / 2118760.
    return choose(5, hits) * choose(45, 5 - hits) / choose(50, 5);
}

double euroHitProbability(int hits, int euroMax) {
    if (hits < 0 || hits > 2 || euroMax < 2) return 0;
    // The same rule for two Euro numbers out of euroMax: with euroMax 10, two hits give 1 * 1 /
    // 45. A range below 2 returns zero rather than dividing by zero.
    return choose(2, hits) * choose(euroMax - 2, 2 - hits) / choose(euroMax, 2);
}

double winningProbability(int euroMax) {
    double p = 0;
    for (int h = 0; h <= 5; ++h)
        for (int e = 0; e <= 2; ++e) {
            // Main and Euro hits are treated as independent, so their probabilities multiply; only
            // the cells gewinnt accepts are added.
            if (winningCell(h, e)) p += mainHitProbability(h) * euroHitProbability(e, euroMax);
        }
    return p;
}

std::vector<int> euroRangesOn(const std::vector<DayNumber>& days, const std::vector<Ziehung>& history) {
    const bool twelve = holdsTwelveNumberEra(history);
    std::vector<int> ranges;
    ranges.reserve(days.size());
    for (const DayNumber day : days) {
        const int era = drawEuroMaxOn(day);
        // When twelve is false, a day that drawEuroMaxOn puts at 12 is counted with range 10;
        // other ranges pass through unchanged.
        ranges.push_back(era == 12 && !twelve ? 10 : era);
    }
    return ranges;
}

std::vector<int> euroRangesOf(const std::vector<Ziehung>& draws) {
    std::vector<DayNumber> days;
    days.reserve(draws.size());
    for (const Ziehung& z : draws) days.push_back(z.date);
    return euroRangesOn(days, draws);
}

CellTable expectedCells(const std::vector<int>& euroRanges, double tipsPerDraw) {
    return expectedCells(euroRanges, std::vector<double>(euroRanges.size(), tipsPerDraw));
}

CellTable expectedCells(const std::vector<int>& euroRanges, const std::vector<double>& tipsPerDraw) {
    // Tips per Euro range first: the odds differ only by era.
    std::map<int, double> tipsByRange;
    // at() makes a tipsPerDraw shorter than euroRanges throw instead of reading past its end.
    for (std::size_t d = 0; d < euroRanges.size(); ++d) tipsByRange[euroRanges[d]] += tipsPerDraw.at(d);
    CellTable cells{};
    for (const auto& [range, tips] : tipsByRange)
        for (int h = 0; h <= 5; ++h)
            for (int e = 0; e <= 2; ++e)
                cells[h][e] += tips * mainHitProbability(h) * euroHitProbability(e, range);
    return cells;
}

CountChance winningChance(const std::vector<int>& euroRanges, const std::vector<long long>& tipsPerDraw,
                          long long observed) {
    // winningProbability is the success probability for each range, so each range's tips form one
    // binomial.
    return countChance(euroRanges, tipsPerDraw, winningProbability, observed);
}

RunChance runChance(const std::array<std::array<int, 3>, 6>& counts, const std::vector<int>& euroRanges,
                    const std::vector<long long>& tips) {
    RunChance result;
    std::vector<double> tipsAsFigures(tips.begin(), tips.end());
    result.expected = expectedCells(euroRanges, tipsAsFigures);
    for (int h = 0; h <= 5; ++h)
        for (int e = 0; e <= 2; ++e) {
            // Only winning cells enter the observed count, matching what winningProbability adds
            // on the expected side.
            if (winningCell(h, e)) result.winningObserved += counts[static_cast<std::size_t>(h)][static_cast<std::size_t>(e)];
        }
    const CountChance winning = winningChance(euroRanges, tips, result.winningObserved);
    result.winningExpected = winning.expected;
    result.atLeast = winning.atLeast;
    return result;
}

double reachProbability(int stopValue, bool combined, int euroMax) {
    double p = 0;
    for (int h = 0; h <= 5; ++h)
        for (int e = 0; e <= 2; ++e)
            if (h + (combined ? e : 0) >= stopValue) p += mainHitProbability(h) * euroHitProbability(e, euroMax);
    return p;
}

CountChance countChance(const std::vector<int>& euroRanges, long long comparisons,
                        const std::function<double(int)>& probability, long long observed) {
    // Gives every draw the same count and defers to the per-draw overload.
    return countChance(euroRanges, std::vector<long long>(euroRanges.size(), comparisons), probability, observed);
}

CountChance countChance(const std::vector<int>& euroRanges, const std::vector<long long>& comparisons,
                        const std::function<double(int)>& probability, long long observed) {
    // The odds differ only by era: one binomial per Euro range.
    std::map<int, long long> byRange;
    // Grouping by range merges many draws into one binomial per range, so the convolution has one
    // factor per era rather than one per draw.
    for (std::size_t d = 0; d < euroRanges.size(); ++d) byRange[euroRanges[d]] += comparisons.at(d);
    CountChance result;
    result.observed = observed;
    std::vector<std::pair<long long, double>> binomials;
    for (const auto& [range, trials] : byRange) {
        const double p = probability(range);
        binomials.emplace_back(trials, p);
        result.expected += static_cast<double>(trials) * p;
    }
    result.atLeast = atLeastProbability(binomials, observed);
    return result;
}

HitsChance hitsChance(const std::vector<long long>& hits) {
    HitsChance result;
    long long pairs = 0;
    // h stops at 5, so counts at larger indices are neither added to pairs nor counted as three or
    // more.
    for (std::size_t h = 0; h < hits.size() && h <= 5; ++h) {
        pairs += hits[h];
        if (h >= 3) result.threeOrMoreObserved += hits[h];
    }
    double threeOrMore = 0;
    for (int h = 0; h <= 5; ++h) {
        // pairs is the total of hits[0…5], the number of comparisons; each expected count is pairs
        // times the odds of that hit count.
        result.expected[static_cast<std::size_t>(h)] = static_cast<double>(pairs) * mainHitProbability(h);
        if (h >= 3) threeOrMore += mainHitProbability(h);
    }
    result.threeOrMoreExpected = static_cast<double>(pairs) * threeOrMore;
    // All comparisons form one binomial whose success is three or more hits: (10*990 + 5*45 + 1) /
    // 2118760 = 10126 / 2118760 per comparison.
    result.atLeast = atLeastProbability({{pairs, threeOrMore}}, result.threeOrMoreObserved);
    return result;
}

double atLeastProbability(const std::vector<std::pair<long long, double>>& binomials, long long k) {
    // Any sum of counts reaches zero or less for certain.
    if (k <= 0) return 1;
    Span sum{0, {1.0}};
    for (const auto& [trials, p] : binomials) sum = convolve(sum, binomialSpan(trials, p));
    // The span is truncated, so a k at or below its start counts as certain and a k above its top
    // as impossible.
    const long long last = sum.first + static_cast<long long>(sum.mass.size()) - 1;
    if (k <= sum.first) return 1;
    if (k > last) return 0;
    // The smaller side is summed, so a tail near 1 keeps its digits in the part it lacks.
    double upper = 0, lower = 0;
    for (long long j = last; j >= k; --j) upper += sum.mass[static_cast<std::size_t>(j - sum.first)];
    for (long long j = sum.first; j < k; ++j) lower += sum.mass[static_cast<std::size_t>(j - sum.first)];
    // Example: for an upper tail near 0.999, the smaller lower side, near 0.001, is summed and
    // subtracted from 1, so the small gap is not lost to rounding.
    return upper <= lower ? upper : 1 - lower;
}

FrequencyChance mainNumberChance(const std::vector<int>& counts, std::size_t draws) {
    // Five of fifty per draw gives each number p = 0.1. Example: 200 draws expect 20 with variance
    // 18, a band of about 11.7 to 28.3.
    constexpr double p = 5.0 / 50.0;
    const double n = static_cast<double>(draws);
    FrequencyChance result = bandsOf(std::vector<double>(50, n * p), std::vector<double>(50, n * p * (1 - p)));
    UniformityEra era{.range = 50, .perDraw = 5, .draws = draws, .counts = {}};
    // The counts are widened to the era's long long counts for the uniformity test.
    for (int count : counts) era.counts.push_back(count);
    takeTest(result, uniformityTest({era}));
    return result;
}

FrequencyChance euroNumberChance(std::size_t numbers, const std::vector<UniformityEra>& eras) {
    std::vector<double> expected(numbers, 0.0), variance(numbers, 0.0);
    for (const UniformityEra& era : eras) {
        // Each Euro number of an era is one of two drawn out of its range, so p = 2 / range; the
        // eras' expected counts and variances add up.
        const double draws = static_cast<double>(era.draws), p = 2.0 / era.range;
        // Numbers past `numbers` are left out, and an era adds nothing to numbers above its range.
        // Example: with eras 8 and 10 of 100 draws each, number 9 expects 20 and number 1 expects
        // 25 + 20 = 45.
        for (int number = 1; number <= era.range && static_cast<std::size_t>(number) <= numbers; ++number) {
            expected[number - 1] += draws * p;
            variance[number - 1] += draws * p * (1 - p);
        }
    }
    FrequencyChance result = bandsOf(std::move(expected), variance);
    takeTest(result, uniformityTest(eras));
    return result;
}

std::vector<UniformityEra> euroEras(const std::vector<Ziehung>& draws, const std::vector<int>& euroRanges) {
    std::map<int, UniformityEra> byRange;
    // The two vectors are walked in step, and the shorter one ends the loop.
    for (std::size_t d = 0; d < draws.size() && d < euroRanges.size(); ++d) {
        const int range = euroRanges[d];
        UniformityEra& era = byRange[range];
        // Gives an era one zero count per number 1…range before its first draw is counted; after
        // ++era.draws this branch is not taken again for that range.
        if (era.draws == 0) era = {.range = range, .perDraw = 2, .draws = 0, .counts = std::vector<long long>(range, 0)};
        ++era.draws;
        // A number outside its era's range would be no fair draw of it; the file's checks keep such draws out.
        for (int i = 0; i < 2; ++i)
            if (draws[d].euro(i) >= 1 && draws[d].euro(i) <= range) ++era.counts[draws[d].euro(i) - 1];
    }
    std::vector<UniformityEra> eras;
    // std::map yields the eras in ascending range order.
    for (auto& [range, era] : byRange) eras.push_back(std::move(era));
    return eras;
}

FrequencyChance frequencyChartChance(const Statistic& chart, const std::vector<Ziehung>& draws, DayNumber start,
                                     DayNumber end, bool euroNumbers) {
    std::vector<Ziehung> counted;
    for (const Ziehung& z : draws)
        if (inFrequencyWindow(z, start, end)) counted.push_back(z);
    if (!euroNumbers) {
        std::vector<int> counts;
        // Bar heights are the observed counts, in bar order.
        for (const StatisticBar& bar : chart.bars) counts.push_back(bar.y);
        return mainNumberChance(counts, counted.size());
    }
    // Each counted draw with its era's range as the whole history decides it.
    std::vector<DayNumber> days;
    for (const Ziehung& z : counted) days.push_back(z.date);
    // The ranges are looked up against the whole of draws, not only the counted ones, so a window
    // without a Euro number above 10 can still get range 12.
    return euroNumberChance(chart.bars.size(), euroEras(counted, euroRangesOn(days, draws)));
}

FrequencyChance runChartChance(const Statistic& chart, const std::vector<Ziehung>& draws, DayNumber start,
                               DayNumber end, int length) {
    const auto counted = static_cast<std::size_t>(
        std::count_if(draws.begin(), draws.end(), [&](const Ziehung& z) { return inOpenWindow(z, start, end); }));
    // The chance that one draw holds a given run. Example: length 2 gives choose(48, 3) /
    // choose(50, 5) = 17296 / 2118760 = 2 / 245.
    const double p = expectedGroupCount(length, 1);
    FrequencyChance result;
    for (const StatisticBar& bar : chart.bars) {
        // A run that would pass 50 expects zero and gets the band {0, 0}; for length 3, those are
        // bars 49 and 50.
        const double expected = bar.x >= 1 && bar.x + length - 1 <= 50 ? static_cast<double>(counted) * p : 0.0;
        // The variance counted * p * (1 - p) is written here as expected * (1 - p).
        const double spread = 1.96 * std::sqrt(expected * (1 - p));
        result.expected.push_back(expected);
        result.band.emplace_back(std::max(0.0, expected - spread), expected + spread);
    }
    // chi2, dof and pValue keep their default values, so no test is reported for runs.
    return result;
}

double expectedGroupCount(int size, std::size_t draws) {
    if (size < 1 || size > 5) return 0;
    // The group's own numbers are fixed, and the other 5 - size come from the remaining 50 - size;
    // size 5 gives 1 / 2118760 per draw.
    return static_cast<double>(draws) * choose(50 - size, 5 - size) / choose(50, 5);
}

}  // namespace tombolix::chance
