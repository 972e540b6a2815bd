#pragma once
// A p-value from made-up fair histories, for a statistic whose law under fair draws is not at hand.
#include <cstdint>
#include <functional>
#include <vector>

#include "core/stats/fair_draws.h"

namespace tombolix::chance {

// (1 + simulated statistics larger than `observed` + a random place among the equal ones) / (1 + simulations).
// `simulate` makes one statistic from a fair history drawn with `fair`; the place among the ties is drawn with
// `place`. A statistic of few distinct values ties often: the random place keeps p uniform instead of leaning
// to large values. Equal means equal within rounding.
double monteCarloPValue(double observed, int simulations, FairDraws& fair, FairDraws& place,
                        const std::function<double(FairDraws&)>& simulate);

// A seed taken from the data (FNV-1a over the values), so the same data give the same figure.
std::uint64_t hashOf(const std::vector<std::uint64_t>& values);

}  // namespace tombolix::chance
