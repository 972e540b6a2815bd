#pragma once
// Inside the wheel code the chosen numbers are labels 0…v − 1 (v ≤ 25) and a set of them is a bit mask.
// The j-subsets of the v labels are numbered 0 … C(v, j) − 1 in increasing order of their masks (colex
// order), so per-subset figures live in plain arrays.
#include <array>
#include <cstdint>
#include <vector>

#include "core/wheel/bit_count.h"

namespace tombolix::wheel {

using LabelSet = std::uint32_t;

inline constexpr int kMostLabels = 25;

// C(n, k) for 0 ≤ n ≤ 50; 0 when k < 0 or k > n.
std::int64_t binomial(int n, int k);

// The colex rank of a set of at most five labels: Σ C(label, its position from 1), with two table lookups.
class SubsetRank {
public:
    // The shared tables (built once, 130 KB).
    static const SubsetRank& tables();

    std::uint32_t operator()(LabelSet set) const {
        const std::uint32_t low = low_[set & kLowMask];
        return (low >> kCountBits) + high_[(set >> kLowBits) * kMostPositions + (low & kCountMask)];
    }

private:
    SubsetRank();

    static constexpr int kLowBits = 13;
    static constexpr LabelSet kLowMask = (LabelSet{1} << kLowBits) - 1;
    static constexpr int kMostPositions = 6;  // labels below the high bits: 0…5
    static constexpr int kCountBits = 4;
    static constexpr std::uint32_t kCountMask = (1u << kCountBits) - 1;

    std::vector<std::uint32_t> low_;  // by the low bits: their share << kCountBits | how many they are
    std::vector<std::uint32_t> high_;  // the high labels' share, by the high bits and the count below them
};

// Every j-subset of v labels in rank order: first(j), then next(set) until the mask reaches 1 << v.
inline LabelSet firstSubset(int j) { return (LabelSet{1} << j) - 1; }
inline LabelSet nextSubset(LabelSet set) {
    // The next larger mask with as many bits.
    const LabelSet lowest = set & (~set + 1);
    const LabelSet ripple = set + lowest;
    return ripple | (((set ^ ripple) >> 2) / lowest);
}

// Calls visit(piece | chosen) for every k-subset `piece` of `from`.
template <class Visit>
void forEachSubsetOfSize(LabelSet from, int k, LabelSet chosen, Visit& visit) {
    if (k == 0) {
        visit(chosen);
        return;
    }
    for (LabelSet rest = from; bitCount(rest) >= k;) {
        const LabelSet lowest = rest & (~rest + 1);
        rest ^= lowest;
        forEachSubsetOfSize(rest, k - 1, chosen | lowest, visit);
    }
}

}  // namespace tombolix::wheel
