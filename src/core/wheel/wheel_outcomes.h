#pragma once
// What a wheel does on every possible draw. A draw of five main numbers out of 50 puts j = 0…5 of them
// among the v chosen numbers; the wheel's best ticket then holds some h ≤ j of those j. The table counts
// each (j, h) once per j-subset of the chosen numbers and once per draw: every j-subset stands for
// C(50 − v, 5 − j) draws, and the draws of all j add up to C(50, 5) = 2 118 760.
#include <array>
#include <cstdint>
#include <vector>

#include "core/wheel/ticket.h"

namespace tombolix::wheel {

struct WheelOutcomes {
    // By j: the fewest hits of the best ticket over all j-subsets (what the wheel guarantees).
    std::array<int, 6> guaranteed{};
    // By j, then by the best ticket's hits h = 0…5 (zero for h > j).
    std::array<std::array<std::int64_t, 6>, 6> subsets{};
    std::array<std::array<std::int64_t, 6>, 6> draws{};
};

// Exact, by looking at every j-subset. Throws std::invalid_argument as checkTickets does.
WheelOutcomes wheelOutcomes(const std::vector<Ticket>& tickets, const std::vector<int>& numbers);

}  // namespace tombolix::wheel
