#pragma once
// Whether every number comes equally often, for draws that take k different numbers out of n. The numbers of
// one draw are drawn without replacement, so their counts are negatively correlated and Pearson's X² has the
// mean n − k, not n − 1: against χ²(n − 1) it would call fair draws "too even" far too often. Scaled by
// (n − 1)/(n − k) it follows χ²(n − 1) (Genest, Lockhart and Stephens, "χ² and the lottery", 2002). Draws of
// different ranges (the Euro numbers' eras) make one such statistic each; their sum follows χ² with the sum
// of their degrees of freedom. Where an era has too few draws for that law, the p-value comes from made-up
// fair draws of the same eras instead.
#include <cstddef>
#include <vector>

namespace tombolix::chance {

// How a p-value was reached.
enum class PValueMethod {
    None,         // no test (nothing to count)
    ChiSquare,    // the corrected statistic against its χ² law
    MonteCarlo,   // (1 + simulated statistics larger + a random share of the equal ones) / (1 + simulations)
    Exact,        // the statistic's exact law (a discrete tail: never smaller than uniform)
};

// Draws of `perDraw` different numbers out of 1…range; counts[i] is how often number i + 1 came.
struct UniformityEra {
    int range = 0;
    int perDraw = 0;
    std::size_t draws = 0;
    std::vector<long long> counts;
};

struct UniformityTest {
    double statistic = 0;  // the sum of the eras' corrected X²
    int dof = 0;
    double pValue = 1;
    PValueMethod method = PValueMethod::None;
    int simulations = 0;   // for a Monte-Carlo p-value
};

// The χ² law is taken when every era expects at least this many of each number.
inline constexpr double kSmallestExpectedCount = 5;
// Fair histories simulated for a Monte-Carlo p-value; seeded, so the figure repeats.
inline constexpr int kUniformitySimulations = 4999;

// One era's corrected X²: Σ (count − expected)² / expected · (range − 1)/(range − perDraw).
double correctedChiSquare(const UniformityEra& era);
// The test over all eras (eras without draws are left out).
UniformityTest uniformityTest(const std::vector<UniformityEra>& eras);

}  // namespace tombolix::chance
