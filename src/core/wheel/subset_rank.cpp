/*
 * Binomial coefficients and the shared tables that rank label sets. A set's rank is a sum from its
 * low labels plus a sum from its high labels, and the high part depends on how many low labels
 * come before.
 */
#include "core/wheel/subset_rank.h"

namespace tombolix::wheel {

std::int64_t binomial(int n, int k) {
    if (k < 0 || k > n) return 0;
    if (k > n - k) k = n - k;
    std::int64_t value = 1;
    // Each partial product is C(n − k + i, i), a whole number.
    for (int i = 1; i <= k; ++i) value = value * (n - k + i) / i;
    return value;
}

const SubsetRank& SubsetRank::tables() {
    static const SubsetRank shared;
    return shared;
}

SubsetRank::SubsetRank()
    : low_(std::size_t{1} << kLowBits), high_((std::size_t{1} << (kMostLabels - kLowBits)) * kMostPositions) {
    for (LabelSet low = 0; low < low_.size(); ++low) {
        std::uint32_t rank = 0;
        int position = 0;
        for (int label = 0; label < kLowBits; ++label)
            if (low >> label & 1) rank += static_cast<std::uint32_t>(binomial(label, ++position));
        // The rank goes above kCountBits and the count of low members goes below it, for the high
        // table to use.
        low_[low] = rank << kCountBits | static_cast<std::uint32_t>(position);
    }
    for (LabelSet high = 0; high < high_.size() / kMostPositions; ++high)
        for (int below = 0; below < kMostPositions; ++below) {
            std::uint32_t rank = 0;
            int position = below;
            for (int label = kLowBits; label < kMostLabels; ++label)
                if (high >> (label - kLowBits) & 1) rank += static_cast<std::uint32_t>(binomial(label, ++position));
            high_[high * kMostPositions + below] = rank;
        }
}

}  // namespace tombolix::wheel
