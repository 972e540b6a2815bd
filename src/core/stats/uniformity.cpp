#include "core/stats/uniformity.h"

#include <algorithm>
#include <bit>

#include "core/stats/chi_square.h"
#include "core/stats/fair_draws.h"

namespace tombolix::chance {

namespace {

constexpr std::uint64_t kUniformitySeed = 0x7ea1'2002'c4a5'e0d1;

bool eraTestable(const UniformityEra& era) { return era.draws > 0 && era.range > era.perDraw && era.perDraw > 0; }

double eraExpectedCount(const UniformityEra& era) {
    return static_cast<double>(era.draws) * era.perDraw / era.range;
}

}  // namespace

double correctedChiSquare(const UniformityEra& era) {
    if (!eraTestable(era)) return 0;
    const double expected = eraExpectedCount(era);
    double x2 = 0;
    for (int i = 0; i < era.range; ++i) {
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
        lawHolds = lawHolds && eraExpectedCount(era) >= kSmallestExpectedCount;
    }
    if (counted.empty()) return test;
    if (lawHolds) {
        test.method = PValueMethod::ChiSquare;
        test.pValue = chiSquareUpperTail(test.statistic, test.dof);
        return test;
    }
    // Few draws: the same statistic on fair histories of the same eras and lengths. So few counts make few
    // distinct values, and many simulations tie with the observed one: the observed value takes a place among
    // its ties drawn at random, which keeps the p-value uniform instead of leaning to large values.
    FairDraws fair(kUniformitySeed);
    int larger = 0, tied = 0;
    std::vector<UniformityEra> simulated;
    for (const UniformityEra* era : counted) simulated.push_back({era->range, era->perDraw, era->draws, {}});
    const double tolerance = 1e-9 * std::max(1.0, test.statistic);
    for (int s = 0; s < kUniformitySimulations; ++s) {
        double statistic = 0;
        for (UniformityEra& era : simulated) {
            era.counts.assign(static_cast<std::size_t>(era.range), 0);
            for (std::size_t d = 0; d < era.draws; ++d)
                for (std::uint64_t drawn = fair.draw(era.perDraw, era.range); drawn; drawn &= drawn - 1)
                    ++era.counts[static_cast<std::size_t>(std::countr_zero(drawn) - 1)];
            statistic += correctedChiSquare(era);
        }
        if (statistic > test.statistic + tolerance)
            ++larger;
        else if (statistic >= test.statistic - tolerance)
            ++tied;
    }
    // The place among the ties comes from the counts themselves: the figure repeats for the same counts, and
    // different counts with the same statistic get places of their own.
    std::uint64_t hash = 0xcbf2'9ce4'8422'2325;
    for (const UniformityEra* era : counted)
        for (long long count : era->counts) hash = (hash ^ static_cast<std::uint64_t>(count)) * 0x100'0000'01b3;
    FairDraws place(hash);
    const auto aboveAmongTies = static_cast<int>(place.below(static_cast<std::uint64_t>(tied) + 1));
    test.method = PValueMethod::MonteCarlo;
    test.simulations = kUniformitySimulations;
    test.pValue = (1.0 + larger + aboveAmongTies) / (1.0 + kUniformitySimulations);
    return test;
}

}  // namespace tombolix::chance
