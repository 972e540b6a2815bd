#pragma once
// "Are the draws random?": several tests of the draws between two dates, each with a p-value that is uniform
// on fair draws (or, for a discrete exact law, never smaller), and one verdict over all of them with Holm's
// correction for testing several things at once. Where no exact law applies, the p-value comes from made-up
// fair histories of the same length, seeded, so the same draws always give the same report.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/dates.h"
#include "core/draws/ziehung.h"
#include "core/settings/message_table.h"
#include "core/stats/uniformity.h"

namespace tombolix::chance {

enum class FairnessKind {
    MainFrequency,  // every main number equally often (the frequency chart's test)
    EuroFrequency,  // every Euro number equally often, per era (the Euro frequency chart's test)
    Pairs,          // every pair of main numbers equally often
    Gaps,           // the waiting times between a number's appearances against the geometric law
    Repeats,        // numbers shared with the draw before against the hypergeometric law
    SumRuns,        // runs of draw sums above and below their median (Wald–Wolfowitz)
};

struct FairnessTest {
    FairnessKind kind = FairnessKind::MainFrequency;
    double statistic = 0;
    int dof = 0;               // 0 where no χ² law stands behind the statistic (the runs test)
    double pValue = 1;
    double adjustedP = 1;      // Holm's adjustment over the tests that were made
    PValueMethod method = PValueMethod::None;  // None: too few draws for this test, it is left out
    int simulations = 0;       // for a Monte-Carlo p-value
};

struct FairnessReport {
    std::size_t draws = 0;
    std::vector<FairnessTest> tests;  // in the order of FairnessKind
    double adjustedMinP = 1;          // the smallest Holm-adjusted p; 1 when no test was made
};

// Fair histories simulated for each Monte-Carlo p-value of the report.
inline constexpr int kFairnessSimulations = 999;

// The report over the draws with start ≤ date ≤ end (as the frequency chart counts them); `history` is the
// whole draw file, which decides the Euro era of each draw. `simulations` is there for tests that make many
// reports: a Monte-Carlo p-value is uniform for any number of simulations, only coarser.
FairnessReport fairnessReport(const std::vector<Ziehung>& history, DayNumber start, DayNumber end,
                              int simulations = kFairnessSimulations);

// The command-line and JSON name: "main-frequency", "euro-frequency", "pairs", "gaps", "repeats", "sum-runs".
std::string_view fairnessName(FairnessKind kind);
// The test's name in the table's language.
std::string fairnessTitle(const MessageTable& messages, FairnessKind kind);

// Holm's step-down adjustment: p(i) of the i-th smallest of m p-values becomes max over j ≤ i of
// min(1, (m − j + 1)·p(j)); the result in the order of the input.
std::vector<double> holmAdjusted(const std::vector<double>& p);

// The pair statistic: counts[i][j] (i < j, numbers 1…50 as 0…49) of `draws` draws, measured against the
// exact covariance of one draw's pair indicators; χ²(1224) for many draws.
double pairStatistic(const std::vector<std::vector<long long>>& counts, std::size_t draws);

// The exact two-sided p-value of the number of runs among n1 values above and n2 below: twice the smaller
// tail, at most 1. A discrete tail: P(p ≤ α) ≤ α.
double runsPValue(long long runs, long long n1, long long n2);

// One test as the report's table shows it, in the table's language: its name, statistic, degrees of
// freedom, p and Holm-adjusted p; "–" where the test was not made or has no degrees of freedom.
struct FairnessCells {
    std::string title, statistic, dof, p, adjustedP;
    std::string method;  // how p was reached, in words
};
FairnessCells fairnessCells(const MessageTable& messages, const FairnessTest& test);

// The verdict in plain words of the table's language, numbers with its decimal separator.
std::string fairnessVerdict(const MessageTable& messages, const FairnessReport& report);
// A p-value as the report shows it: two decimal places, or two significant digits below 0.01.
std::string fairnessPText(const MessageTable& messages, double p);

}  // namespace tombolix::chance
