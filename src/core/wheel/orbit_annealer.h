#pragma once
// Wheels that the cycle x ↦ x + 1 (mod n) on labels 0…n − 1 maps onto themselves, the labels from n on
// staying put. Such a wheel is k orbits of n tickets each, given by one ticket per orbit, so the search
// has k tickets to place instead of k · n; many of the smallest coverings known are of this kind (e.g.
// 7 · 19 tickets for "3 if 3" on 20 numbers). The search is the annealing of wheel_annealer.h with every
// move made on a whole orbit.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/wheel/coverage_counter.h"
#include "core/wheel/wheel_random.h"

namespace tombolix::wheel {

struct OrbitLimits {
    std::uint64_t work = 0;  // the work step at which the search ends
    // Asked every few thousand work steps with the work done; false ends the search.
    std::function<bool(std::uint64_t work)> goOn;
};

// A wheel of `orbits` orbits under the cycle of length `cycle` (≤ labels), its tickets orbit by orbit
// (a ticket whose orbit is shorter than the cycle comes more than once); empty when the limits end the
// search first. `work` counts the steps spent, as CoverageCounter does, on top of its value on entry.
std::vector<LabelSet> annealOrbits(int labels, Guarantee guarantee, int cycle, std::size_t orbits, WheelRandom& random,
                                   std::uint64_t& work, const OrbitLimits& limits);

}  // namespace tombolix::wheel
