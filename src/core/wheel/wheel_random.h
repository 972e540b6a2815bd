#pragma once
// The wheel optimiser's own generator (SplitMix64): fast, and the same sequence on every platform and
// standard library, so a seed always gives the same wheel.
#include <bit>
#include <cstdint>

#include "core/wheel/bit_count.h"

namespace tombolix::wheel {

class WheelRandom {
public:
    explicit WheelRandom(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // 0 … n − 1 (n ≥ 1).
    std::uint32_t below(std::uint32_t n) {
        return static_cast<std::uint32_t>(((next() >> 32) * static_cast<std::uint64_t>(n)) >> 32);
    }
    // [0, 1).
    double unit() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }
    // One bit of the set, each as likely (the set not empty): its position.
    int memberOf(std::uint32_t set) {
        for (std::uint32_t skip = below(static_cast<std::uint32_t>(bitCount(set))); skip > 0; --skip) set &= set - 1;
        return std::countr_zero(set);
    }

private:
    std::uint64_t state_;
};

}  // namespace tombolix::wheel
