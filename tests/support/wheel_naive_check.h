#pragma once
// The wheel tests' second opinion, written to be obviously right rather than fast: every subset of the
// chosen numbers built from their list, every ticket compared with it.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>
#include <vector>

namespace tombolix::wheel::naive {

// Calls visit(subset) for every `size`-subset of `numbers`, as a bit set of the numbers.
inline void forEachSubset(const std::vector<int>& numbers, int size, const std::function<void(std::uint64_t)>& visit,
                          std::size_t from = 0, std::uint64_t chosen = 0) {
    if (size == 0) {
        visit(chosen);
        return;
    }
    for (std::size_t i = from; i < numbers.size(); ++i)
        forEachSubset(numbers, size - 1, visit, i + 1, chosen | std::uint64_t{1} << numbers[i]);
}

// The most numbers of `subset` one ticket holds.
inline int bestHits(const std::vector<std::uint64_t>& tickets, std::uint64_t subset) {
    int best = 0;
    for (std::uint64_t ticket : tickets) best = std::max(best, std::popcount(ticket & subset));
    return best;
}

inline bool holds(const std::vector<std::uint64_t>& tickets, const std::vector<int>& numbers, int t, int m) {
    bool all = true;
    forEachSubset(numbers, m, [&](std::uint64_t subset) { all = all && bestHits(tickets, subset) >= t; });
    return all;
}

// The same for tickets as the programs print them: the first five numbers of each line.
inline bool holds(const std::vector<std::vector<int>>& lines, const std::vector<int>& numbers, int t, int m) {
    std::vector<std::uint64_t> tickets;
    for (const std::vector<int>& line : lines) {
        std::uint64_t ticket = 0;
        for (std::size_t i = 0; i < 5 && i < line.size(); ++i) ticket |= std::uint64_t{1} << line[i];
        tickets.push_back(ticket);
    }
    return holds(tickets, numbers, t, m);
}

// The fewest tickets keeping "t if m" on six numbers, from every set of their six 5-subsets.
inline std::size_t smallestWheelOfSix(int t, int m) {
    const std::vector<int> numbers{1, 2, 3, 4, 5, 6};
    std::vector<std::uint64_t> fives;
    forEachSubset(numbers, 5, [&](std::uint64_t five) { fives.push_back(five); });
    std::size_t fewest = fives.size();
    for (unsigned pick = 1; pick < 64; ++pick) {
        std::vector<std::uint64_t> tickets;
        for (std::size_t i = 0; i < 6; ++i)
            if (pick >> i & 1) tickets.push_back(fives[i]);
        if (holds(tickets, numbers, t, m)) fewest = std::min(fewest, tickets.size());
    }
    return fewest;
}

}  // namespace tombolix::wheel::naive
