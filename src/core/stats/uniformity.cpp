/*
 * Sums the corrected X² of each testable era. When every era expects at least
 * kSmallestExpectedCount of each number, the sum is tested against χ² with the summed degrees of
 * freedom. Otherwise it is ranked among the same statistic on simulated fair eras, with a fixed
 * seed for the draws and a seed from the counts for the tie place, so equal input repeats its
 * result.
 */
#include "core/stats/uniformity.h"

#include <algorithm>
#include <bit>

#include "core/stats/chi_square.h"
#include "core/stats/fair_draws.h"
#include "core/stats/monte_carlo.h"

namespace tombolix::chance {

namespace {

constexpr std::uint64_t kUniformitySeed = 0x7ea1'2002'c4a5'e0d1;

// An era with no draws, no numbers per draw, or perDraw ≥ range (every number in every draw) has
// nothing to test and is left out. range = perDraw would also zero the correction's divisor.
bool eraTestable(const UniformityEra& era) { return era.draws > 0 && era.range > era.perDraw && era.perDraw > 0; }

double eraExpectedCount(const UniformityEra& era) {
    // For example, 100 draws of 2 out of 12 expect 100·2/12 ≈ 16.7 of each number.
    return static_cast<double>(era.draws) * era.perDraw / era.range;
}

}  // namespace

double correctedChiSquare(const UniformityEra& era) {
    if (!eraTestable(era)) return 0;
    const double expected = eraExpectedCount(era);
    double x2 = 0;
    for (int i = 0; i < era.range; ++i) {
        // Numbers past the end of counts count as never drawn.
        const double observed = i < static_cast<int>(era.counts.size()) ? static_cast<double>(era.counts[i]) : 0.0;
        x2 += (observed - expected) * (observed - expected) / expected;
    }
    return x2 * (era.range - 1) / (era.range - era.perDraw);
}

UniformityTest uniformityTest(const std::vector<UniformityEra>& eras) {
    UniformityTest test;
    bool lawHolds = true;
    std::vector<const UniformityEra*> counted;
    for (const UniformityEra& era : eras) {
        if (!eraTestable(era)) continue;
        counted.push_back(&era);
        test.statistic += correctedChiSquare(era);
        test.dof += era.range - 1;
        // A single era below the minimum sends the whole sum to simulation.
        lawHolds = lawHolds && eraExpectedCount(era) >= kSmallestExpectedCount;
    }
    // With no testable era the result stays statistic 0, p 1, method None.
    if (counted.empty()) return test;
    if (lawHolds) {
        test.method = PValueMethod::ChiSquare;
        test.pValue = chiSquareUpperTail(test.statistic, test.dof);
        return test;
    }
    // Few draws: the same statistic on fair histories of the same eras and lengths.
    std::vector<UniformityEra> simulated;
    // Same range, perDraw and draws; counts start empty and are refilled in every simulation.
    for (const UniformityEra* era : counted) simulated.push_back({era->range, era->perDraw, era->draws, {}});
    // The place among the ties comes from the counts themselves: the figure repeats for the same counts, and
    // different counts with the same statistic get places of their own.
    std::vector<std::uint64_t> counts;
    for (const UniformityEra* era : counted)
        for (long long count : era->counts) counts.push_back(static_cast<std::uint64_t>(count));
    FairDraws fair(kUniformitySeed);
    FairDraws place(hashOf(counts));
    test.pValue = monteCarloPValue(test.statistic, kUniformitySimulations, fair, place, [&](FairDraws& draws) {
        double statistic = 0;
        for (UniformityEra& era : simulated) {
            era.counts.assign(static_cast<std::size_t>(era.range), 0);
            for (std::size_t d = 0; d < era.draws; ++d)
                for (std::uint64_t drawn = draws.draw(era.perDraw, era.range); drawn; drawn &= drawn - 1)
                    ++era.counts[static_cast<std::size_t>(std::countr_zero(drawn) - 1)];
            statistic += correctedChiSquare(era);
        }
        return statistic;
    });
    test.method = PValueMethod::MonteCarlo;
    test.simulations = kUniformitySimulations;
    return test;
}

}  // namespace tombolix::chance
