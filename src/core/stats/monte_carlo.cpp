/*
 * Ranks an observed statistic among simulated fair ones, with ties broken by a drawn place, and
 * folds data words into a seed.
 */
#include "core/stats/monte_carlo.h"

#include <algorithm>
#include <cmath>

namespace tombolix::chance {

double monteCarloPValue(double observed, int simulations, FairDraws& fair, FairDraws& place,
                        const std::function<double(FairDraws&)>& simulate) {
    // The tolerance grows with the statistic's size, so rounding never splits equal statistics.
    const double tolerance = 1e-9 * std::max(1.0, std::abs(observed));
    int larger = 0, tied = 0;
    for (int s = 0; s < simulations; ++s) {
        const double statistic = simulate(fair);
        if (statistic > observed + tolerance)
            ++larger;
        else if (statistic >= observed - tolerance)
            ++tied;
    }
    const auto aboveAmongTies = static_cast<double>(place.below(static_cast<std::uint64_t>(tied) + 1));
    // The 1 counts the observed statistic itself: with 999 simulations and 10 larger, p is (11 +
    // place)/1000, never 0.
    return (1.0 + larger + aboveAmongTies) / (1.0 + simulations);
}

std::uint64_t hashOf(const std::vector<std::uint64_t>& values) {
    std::uint64_t hash = 0xcbf2'9ce4'8422'2325;
    for (std::uint64_t v : values) hash = (hash ^ v) * 0x100'0000'01b3;
    return hash;
}

}  // namespace tombolix::chance
