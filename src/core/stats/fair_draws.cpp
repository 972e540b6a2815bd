#include "core/stats/fair_draws.h"

namespace tombolix::chance {

std::uint64_t FairDraws::below(std::uint64_t n) {
    // The top of the engine's range that n divides evenly; values above it are drawn again.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % n;
    std::uint64_t value;
    do value = engine_();
    while (value >= limit);
    return value % n;
}

std::uint64_t FairDraws::draw(int k, int n) {
    // A number drawn twice is drawn again: every set of k comes with the same probability.
    std::uint64_t drawn = 0;
    for (int taken = 0; taken < k;) {
        const std::uint64_t bit = std::uint64_t{1} << (1 + below(static_cast<std::uint64_t>(n)));
        if (drawn & bit) continue;
        drawn |= bit;
        ++taken;
    }
    return drawn;
}

}  // namespace tombolix::chance
