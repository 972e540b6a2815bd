#pragma once
// Made-up fair draws: k different numbers of 1…n, each set of k equally likely (drawn without replacement,
// as the machine draws). Seeded, so that every figure computed from them repeats; the numbers do not depend
// on the standard library's distributions, which differ between implementations.
#include <cstdint>
#include <random>

namespace tombolix::chance {

class FairDraws {
public:
    explicit FairDraws(std::uint64_t seed) : engine_(seed) {}

    // k (1…n) different numbers of 1…n (n ≤ 63) as a bit set: bit i stands for number i.
    std::uint64_t draw(int k, int n);
    // A whole number in [0, n), every value equally likely (n ≥ 1).
    std::uint64_t below(std::uint64_t n);

private:
    std::mt19937_64 engine_;
};

}  // namespace tombolix::chance
