#pragma once
// The scan of the history rules: does some draw's bit set share at least x bits with the candidate's?
// Asked for every candidate, so it has a plain form and one for processors that count the bits of eight
// sets in one instruction.
#include <bit>
#include <cstddef>
#include <cstdint>

namespace tombolix {

// True when the processor has the vector population count (checked once).
bool wideSharesAvailable();

// Eight sets a step; only where wideSharesAvailable().
bool anySharesWide(const std::uint64_t* masks, std::size_t n, std::uint64_t probe, int x);

// Four sets a step, one branch for them. Inline, so that a caller built with the population-count
// instruction counts with it.
[[gnu::always_inline]] inline bool anySharesPlain(const std::uint64_t* masks, std::size_t n, std::uint64_t probe, int x) {
    std::size_t i = 0;
    for (; i + 4 <= n; i += 4) {
        const bool reached = (std::popcount(probe & masks[i]) >= x) | (std::popcount(probe & masks[i + 1]) >= x) |
                             (std::popcount(probe & masks[i + 2]) >= x) | (std::popcount(probe & masks[i + 3]) >= x);
        if (reached) return true;
    }
    for (; i < n; ++i)
        if (std::popcount(probe & masks[i]) >= x) return true;
    return false;
}

}  // namespace tombolix
