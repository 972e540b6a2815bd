#pragma once
// The Euro numbers of a wheel's tickets. The guarantee concerns the main numbers only; the Euro pairs are
// spread over the tickets: every pair of the chosen Euro numbers in turn, (a, b) with a < b in ascending
// order, started again after the last, so each pair is played as often as any other, give or take one.
// Two chosen numbers make one fixed pair on every ticket.
#include <cstddef>
#include <vector>

namespace tombolix::wheel {

struct EuroPair {
    int first = 1;  // the smaller
    int second = 2;
    friend bool operator==(const EuroPair&, const EuroPair&) = default;
};

inline constexpr int kHighestEuroNumber = 12;

// One pair per ticket. Throws std::invalid_argument for fewer than two Euro numbers, a number outside
// 1–12 or a number given twice.
std::vector<EuroPair> euroPairs(const std::vector<int>& euroNumbers, std::size_t tickets);

}  // namespace tombolix::wheel
