#include "core/stats/fairness.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numeric>
#include <span>

#include "core/stats/chance.h"
#include "core/stats/chance_text.h"
#include "core/stats/chi_square.h"
#include "core/stats/fair_draws.h"
#include "core/stats/monte_carlo.h"
#include "core/stats/statistics.h"

namespace tombolix::chance {

namespace {

constexpr int kNumbers = 50;
constexpr int kPerDraw = 5;
constexpr int kPairCount = kNumbers * (kNumbers - 1) / 2;  // 1 225

// The probability that k given main numbers are all in one draw: C(50 − k, 5 − k) / C(50, 5).
constexpr double allDrawn(int k) {
    double p = 1;
    for (int i = 0; i < k; ++i) p *= static_cast<double>(kPerDraw - i) / (kNumbers - i);
    return p;
}

// The waiting-time classes of the gap test: gaps 1, 2, 3, 4, 5–6, 7–8, 9–11, 12–15, 16–21 and 22 or more
// draws. Each holds between 7 % and 11 % of the geometric law (p = 0.1), so none is left nearly empty.
constexpr std::array<int, 10> kGapClassStarts = {1, 2, 3, 4, 5, 7, 9, 12, 16, 22};

int gapClass(long long gap) {
    int c = 0;
    while (c + 1 < static_cast<int>(kGapClassStarts.size()) && gap >= kGapClassStarts[static_cast<std::size_t>(c + 1)])
        ++c;
    return c;
}

// P(class c) for a geometric waiting time with p = 0.1: 0.9^(start − 1) − 0.9^(next start − 1).
std::array<double, kGapClassStarts.size()> gapClassProbabilities() {
    std::array<double, kGapClassStarts.size()> p{};
    for (std::size_t c = 0; c < p.size(); ++c) {
        const double from = std::pow(0.9, kGapClassStarts[c] - 1);
        const double to = c + 1 < p.size() ? std::pow(0.9, kGapClassStarts[c + 1] - 1) : 0.0;
        p[c] = from - to;
    }
    return p;
}

// Pearson's X² of the first `classes` observed class counts against probabilities (scaled to the observed total).
double pearson(std::span<const long long> observed, std::span<const double> probability, std::size_t classes) {
    long long total = 0;
    for (std::size_t c = 0; c < classes; ++c) total += observed[c];
    if (total == 0) return 0;
    double x2 = 0;
    for (std::size_t c = 0; c < classes; ++c) {
        const double expected = static_cast<double>(total) * probability[c];
        if (expected > 0) x2 += (static_cast<double>(observed[c]) - expected) * (static_cast<double>(observed[c]) - expected) / expected;
    }
    return x2;
}

// The gap statistic of draws given as bit sets of their main numbers: every gap between two appearances of
// a number counted in its class, then X² against the geometric law.
double gapStatistic(const std::vector<std::uint64_t>& masks) {
    static const auto probability = gapClassProbabilities();
    std::array<long long, kGapClassStarts.size()> observed{};
    std::array<long long, kNumbers + 1> last{};
    last.fill(-1);
    for (std::size_t d = 0; d < masks.size(); ++d)
        for (std::uint64_t m = masks[d]; m; m &= m - 1) {
            const int number = std::countr_zero(m);
            if (number > kNumbers) continue;
            if (last[static_cast<std::size_t>(number)] >= 0)
                ++observed[static_cast<std::size_t>(gapClass(static_cast<long long>(d) - last[static_cast<std::size_t>(number)]))];
            last[static_cast<std::size_t>(number)] = static_cast<long long>(d);
        }
    return pearson(observed, probability, observed.size());
}

// P(k numbers shared with the draw before), k = 0…5: hypergeometric.
std::array<double, 6> repeatProbabilities() {
    std::array<double, 6> p{};
    const auto binom = [](int n, int k) {
        double r = 1;
        for (int i = 1; i <= k; ++i) r = r * (n - k + i) / i;
        return r;
    };
    for (int k = 0; k <= kPerDraw; ++k) p[static_cast<std::size_t>(k)] = binom(5, k) * binom(45, 5 - k) / binom(50, 5);
    return p;
}

// The counts of shared numbers pooled into `classes` classes: 0, 1, …, classes − 2 and the rest together.
double repeatStatistic(const std::array<long long, 6>& shared, std::size_t classes) {
    static const auto p = repeatProbabilities();
    std::array<long long, 6> observed{};
    std::array<double, 6> probability{};
    for (std::size_t k = 0; k < shared.size(); ++k) {
        const std::size_t c = std::min(k, classes - 1);
        observed[c] += shared[k];
        probability[c] += p[k];
    }
    return pearson(observed, probability, classes);
}

// The fair histories and the place among the ties are seeded by the data themselves: the same draws give the
// same figure, and different draws are measured against histories of their own. One fixed set of histories for
// every input would make p uniform only on average over seeds: with few simulations every report would share
// that set's chance deviations.
double monteCarloP(double observed, int simulations, std::uint64_t seed, std::uint64_t dataHash,
                   const std::function<double(FairDraws&)>& simulate) {
    FairDraws fair(seed ^ dataHash);
    FairDraws place((dataHash ^ seed) * 0x9e37'79b9'7f4a'7c15 + 1);
    return monteCarloPValue(observed, simulations, fair, place, simulate);
}

std::vector<std::uint64_t> fairMasks(FairDraws& fair, std::size_t draws) {
    std::vector<std::uint64_t> masks(draws);
    for (std::uint64_t& m : masks) m = fair.draw(kPerDraw, kNumbers);
    return masks;
}

using PairCounts = std::vector<std::vector<long long>>;

PairCounts pairCountsOf(const std::vector<std::uint64_t>& masks) {
    PairCounts counts(kNumbers, std::vector<long long>(kNumbers, 0));
    for (std::uint64_t mask : masks) {
        std::array<int, 8> numbers{};
        int n = 0;
        for (std::uint64_t m = mask; m && n < 8; m &= m - 1) {
            const int number = std::countr_zero(m);
            if (number >= 1 && number <= kNumbers) numbers[static_cast<std::size_t>(n++)] = number - 1;
        }
        for (int a = 0; a < n; ++a)
            for (int b = a + 1; b < n; ++b) ++counts[static_cast<std::size_t>(numbers[a])][static_cast<std::size_t>(numbers[b])];
    }
    return counts;
}

FairnessTest mainFrequencyTest(const std::vector<Ziehung>& history, DayNumber start, DayNumber end) {
    const FrequencyChance figures = frequencyChartChance(frequency(history, start, end), history, start, end, false);
    return {FairnessKind::MainFrequency, figures.chi2, figures.dof, figures.pValue, 1, figures.method, figures.simulations};
}

FairnessTest euroFrequencyTest(const std::vector<Ziehung>& history, DayNumber start, DayNumber end) {
    // The chart's bars only set how many numbers it shows; the test counts each era on its own.
    const FrequencyChance figures = frequencyChartChance(euroFrequency(history, start, end, 12), history, start, end, true);
    return {FairnessKind::EuroFrequency, figures.chi2, figures.dof, figures.pValue, 1, figures.method, figures.simulations};
}

FairnessTest pairsTest(const std::vector<std::uint64_t>& masks, int simulations) {
    FairnessTest test{.kind = FairnessKind::Pairs, .dof = kPairCount - 1};
    if (masks.empty()) return test;
    const PairCounts counts = pairCountsOf(masks);
    test.statistic = pairStatistic(counts, masks.size());
    if (static_cast<double>(masks.size()) * allDrawn(2) >= kSmallestExpectedCount) {
        test.method = PValueMethod::ChiSquare;
        test.pValue = chiSquareUpperTail(test.statistic, test.dof);
        return test;
    }
    test.method = PValueMethod::MonteCarlo;
    test.simulations = simulations;
    test.pValue = monteCarloP(test.statistic, simulations, 0x9a1f'5eed'0000'0002, hashOf(masks), [&](FairDraws& fair) {
        return pairStatistic(pairCountsOf(fairMasks(fair, masks.size())), masks.size());
    });
    return test;
}

FairnessTest gapsTest(const std::vector<std::uint64_t>& masks, int simulations) {
    FairnessTest test{.kind = FairnessKind::Gaps, .dof = static_cast<int>(kGapClassStarts.size()) - 1};
    // A gap needs a number drawn twice, which two draws may already give; the law needs many more.
    if (masks.size() < 2) return test;
    test.statistic = gapStatistic(masks);
    // The gaps of different numbers depend on each other (five numbers a draw), and the window cuts off the
    // longest ones: no χ² law holds, so fair histories of the same length give the p-value.
    test.method = PValueMethod::MonteCarlo;
    test.simulations = simulations;
    test.pValue = monteCarloP(test.statistic, simulations, 0x9a1f'5eed'0000'0003, hashOf(masks),
                              [&](FairDraws& fair) { return gapStatistic(fairMasks(fair, masks.size())); });
    return test;
}

FairnessTest repeatsTest(const std::vector<std::uint64_t>& masks, int simulations) {
    FairnessTest test{.kind = FairnessKind::Repeats};
    if (masks.size() < 2) return test;
    std::array<long long, 6> shared{};
    for (std::size_t d = 1; d < masks.size(); ++d)
        ++shared[static_cast<std::size_t>(std::min(5, std::popcount(masks[d] & masks[d - 1])))];
    const auto comparisons = static_cast<double>(masks.size() - 1);
    // Classes 0, 1, …, k − 1 and "k or more", for the largest k whose every class expects at least five.
    static const auto p = repeatProbabilities();
    std::size_t classes = 1;
    for (std::size_t k = 1; k < p.size(); ++k) {
        double rest = 0;
        for (std::size_t j = k; j < p.size(); ++j) rest += p[j];
        if (comparisons * p[k - 1] < kSmallestExpectedCount || comparisons * rest < kSmallestExpectedCount) break;
        classes = k + 1;
    }
    if (classes >= 3) {
        test.statistic = repeatStatistic(shared, classes);
        test.dof = static_cast<int>(classes) - 1;
        test.method = PValueMethod::ChiSquare;
        test.pValue = chiSquareUpperTail(test.statistic, test.dof);
        return test;
    }
    // Too few comparisons for the χ² law even over 0, 1 and "2 or more": the same classes, simulated.
    test.statistic = repeatStatistic(shared, 3);
    test.dof = 2;
    test.method = PValueMethod::MonteCarlo;
    test.simulations = simulations;
    const std::vector<std::uint64_t> sharedCounts(shared.begin(), shared.end());
    const std::uint64_t before = 0b111110;  // numbers 1…5: any fixed draw stands for the one before
    test.pValue = monteCarloP(test.statistic, simulations, 0x9a1f'5eed'0000'0004, hashOf(sharedCounts), [&](FairDraws& fair) {
        std::array<long long, 6> simulated{};
        for (std::size_t c = 0; c + 1 < masks.size(); ++c)
            ++simulated[static_cast<std::size_t>(std::popcount(fair.draw(kPerDraw, kNumbers) & before))];
        return repeatStatistic(simulated, 3);
    });
    return test;
}

FairnessTest sumRunsTest(const std::vector<Ziehung>& counted) {
    FairnessTest test{.kind = FairnessKind::SumRuns};
    std::vector<int> sums;
    for (const Ziehung& z : counted) {
        int sum = 0;
        for (int i = 0; i < kPerDraw; ++i) sum += z.main(i);
        sums.push_back(sum);
    }
    if (sums.empty()) return test;
    std::vector<int> sorted = sums;
    std::sort(sorted.begin(), sorted.end());
    const std::size_t n = sorted.size();
    // The median doubled, so that it stays a whole number.
    const int twiceMedian = n % 2 ? 2 * sorted[n / 2] : sorted[n / 2 - 1] + sorted[n / 2];
    long long above = 0, below = 0, runs = 0;
    int previous = 0;
    for (int sum : sums) {
        const int side = 2 * sum > twiceMedian ? 1 : 2 * sum < twiceMedian ? -1 : 0;
        if (side == 0) continue;  // a sum equal to the median is neither above nor below
        (side > 0 ? above : below) += 1;
        if (side != previous) ++runs;
        previous = side;
    }
    if (above == 0 || below == 0) return test;
    test.statistic = static_cast<double>(runs);
    test.method = PValueMethod::Exact;
    test.pValue = runsPValue(runs, above, below);
    return test;
}

double logChoose(long long n, long long k) {
    if (k < 0 || k > n) return -INFINITY;
    return std::lgamma(static_cast<double>(n + 1)) - std::lgamma(static_cast<double>(k + 1)) -
           std::lgamma(static_cast<double>(n - k + 1));
}

}  // namespace

double pairStatistic(const std::vector<std::vector<long long>>& counts, std::size_t draws) {
    if (draws == 0) return 0;
    const double n = kNumbers, q = allDrawn(2), D = static_cast<double>(draws);
    // The covariance of one draw's 1 225 pair indicators: v on the diagonal, s for two pairs sharing a number,
    // t for two disjoint pairs. On the Johnson scheme J(50, 2) it has three eigenspaces: the constant vector
    // (eigenvalue 0, the ten pairs of a draw always sum to ten), the 49 dimensions spanned by the numbers'
    // row sums, and the 1 175 dimensions left.
    const double v = q * (1 - q), s = allDrawn(3) - q * q, t = allDrawn(4) - q * q;
    const double numberEigenvalue = v + s * (n - 4) - t * (n - 3);
    const double restEigenvalue = v - 2 * s + t;
    std::array<double, kNumbers> rowSums{};
    double squares = 0;
    for (int i = 0; i < kNumbers; ++i)
        for (int j = i + 1; j < kNumbers; ++j) {
            const double c = i < static_cast<int>(counts.size()) && j < static_cast<int>(counts[static_cast<std::size_t>(i)].size())
                                 ? static_cast<double>(counts[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)])
                                 : 0.0;
            const double d = c - D * q;
            squares += d * d;
            rowSums[static_cast<std::size_t>(i)] += d;
            rowSums[static_cast<std::size_t>(j)] += d;
        }
    double rowSquares = 0;
    for (double r : rowSums) rowSquares += r * r;
    const double numberPart = rowSquares / (n - 2);
    const double restPart = std::max(0.0, squares - numberPart);
    return numberPart / (D * numberEigenvalue) + restPart / (D * restEigenvalue);
}

double runsPValue(long long runs, long long n1, long long n2) {
    if (n1 <= 0 || n2 <= 0) return 1;
    // P(R = r) given n1 and n2, every arrangement equally likely (Wald and Wolfowitz 1940): an even r = 2k
    // splits both kinds into k blocks, an odd r = 2k + 1 one kind into k + 1 and the other into k.
    const double total = logChoose(n1 + n2, n1);
    const auto probability = [&](long long r) {
        if (r < 2 || r > n1 + n2) return 0.0;
        const long long k = r / 2;
        if (r % 2 == 0) return 2 * std::exp(logChoose(n1 - 1, k - 1) + logChoose(n2 - 1, k - 1) - total);
        return std::exp(logChoose(n1 - 1, k) + logChoose(n2 - 1, k - 1) - total) +
               std::exp(logChoose(n1 - 1, k - 1) + logChoose(n2 - 1, k) - total);
    };
    double atMost = 0, atLeast = 0;
    for (long long r = 2; r <= n1 + n2; ++r) {
        const double p = probability(r);
        if (r <= runs) atMost += p;
        if (r >= runs) atLeast += p;
    }
    return std::min(1.0, 2 * std::min(atMost, atLeast));
}

std::vector<double> holmAdjusted(const std::vector<double>& p) {
    std::vector<std::size_t> order(p.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return p[a] < p[b]; });
    std::vector<double> adjusted(p.size(), 1.0);
    double running = 0;
    for (std::size_t rank = 0; rank < order.size(); ++rank) {
        running = std::max(running, std::min(1.0, static_cast<double>(p.size() - rank) * p[order[rank]]));
        adjusted[order[rank]] = running;
    }
    return adjusted;
}

FairnessReport fairnessReport(const std::vector<Ziehung>& history, DayNumber start, DayNumber end, int simulations) {
    FairnessReport report;
    std::vector<Ziehung> counted;
    for (const Ziehung& z : history)
        if (inFrequencyWindow(z, start, end)) counted.push_back(z);
    report.draws = counted.size();
    std::vector<std::uint64_t> masks;
    for (const Ziehung& z : counted) masks.push_back(z.mainMask());
    simulations = std::max(1, simulations);
    report.tests = {mainFrequencyTest(history, start, end), euroFrequencyTest(history, start, end),
                    pairsTest(masks, simulations),       gapsTest(masks, simulations),
                    repeatsTest(masks, simulations),     sumRunsTest(counted)};
    std::vector<double> made;
    for (const FairnessTest& test : report.tests)
        if (test.method != PValueMethod::None) made.push_back(test.pValue);
    const std::vector<double> adjusted = holmAdjusted(made);
    std::size_t next = 0;
    for (FairnessTest& test : report.tests)
        if (test.method != PValueMethod::None) test.adjustedP = adjusted[next++];
    if (!adjusted.empty()) report.adjustedMinP = *std::min_element(adjusted.begin(), adjusted.end());
    return report;
}

std::string_view fairnessName(FairnessKind kind) {
    switch (kind) {
        case FairnessKind::MainFrequency: return "main-frequency";
        case FairnessKind::EuroFrequency: return "euro-frequency";
        case FairnessKind::Pairs: return "pairs";
        case FairnessKind::Gaps: return "gaps";
        case FairnessKind::Repeats: return "repeats";
        case FairnessKind::SumRuns: return "sum-runs";
    }
    return {};
}

std::string fairnessTitle(const MessageTable& messages, FairnessKind kind) {
    return messages.text(static_cast<std::size_t>(Msg::FairnessMainFrequency) + static_cast<std::size_t>(kind));
}

std::string fairnessPText(const MessageTable& messages, double p) {
    if (p >= 0.01) return decimalText(messages, p, 2);
    if (!(p > 0)) return decimalText(messages, 0, 2);
    // Two significant digits: 0,0042.
    return decimalText(messages, p, 1 - static_cast<int>(std::floor(std::log10(p))));
}

FairnessCells fairnessCells(const MessageTable& messages, const FairnessTest& test) {
    static const std::string kNone = "–";
    FairnessCells cells{fairnessTitle(messages, test.kind), kNone, kNone, kNone, kNone, {}};
    if (test.method == PValueMethod::None) return cells;
    // The number of runs is a count; the χ² statistics keep two places.
    cells.statistic = decimalText(messages, test.statistic, test.kind == FairnessKind::SumRuns ? 0 : 2);
    if (test.dof > 0) cells.dof = std::to_string(test.dof);
    cells.p = fairnessPText(messages, test.pValue);
    cells.adjustedP = fairnessPText(messages, test.adjustedP);
    switch (test.method) {
        case PValueMethod::MonteCarlo:
            cells.method = fillIn(messages.text(Msg::FairnessSimulated), {std::to_string(test.simulations)});
            break;
        case PValueMethod::Exact: cells.method = messages.text(Msg::FairnessExact); break;
        case PValueMethod::ChiSquare: cells.method = messages.text(Msg::FairnessChiSquare); break;
        case PValueMethod::None: break;
    }
    return cells;
}

std::string fairnessVerdict(const MessageTable& messages, const FairnessReport& report) {
    const FairnessTest* smallest = nullptr;
    for (const FairnessTest& test : report.tests)
        if (test.method != PValueMethod::None && (!smallest || test.adjustedP < smallest->adjustedP)) smallest = &test;
    if (!smallest) return messages.text(Msg::FairnessTooFew);
    const std::string p = fairnessPText(messages, report.adjustedMinP);
    if (report.adjustedMinP >= 0.05) return fillIn(messages.text(Msg::FairnessNoSign), {p});
    const std::string title = fairnessTitle(messages, smallest->kind);
    return fillIn(messages.text(report.adjustedMinP < 0.01 ? Msg::FairnessStrongSign : Msg::FairnessSign), {title, p});
}

}  // namespace tombolix::chance
