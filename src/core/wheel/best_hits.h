#pragma once
// For every set of at most `largest` of the v labels: the most of it that one ticket holds. Built from the
// subsets each ticket contains (a set is held whole by some ticket, or its best is the best of the set less
// one label), so the work grows with the tickets plus the sets, not with tickets × sets.
#include <cstdint>
#include <vector>

#include "core/wheel/subset_rank.h"

namespace tombolix::wheel {

class BestHits {
public:
    // Tickets of at most five labels below `labels`; largest ≤ 5.
    BestHits(const std::vector<LabelSet>& tickets, int labels, int largest);

    // The best of each j-subset, by rank (j ≤ largest).
    const std::vector<std::uint8_t>& ofSize(int j) const { return best_[static_cast<std::size_t>(j)]; }

private:
    std::vector<std::vector<std::uint8_t>> best_;
};

}  // namespace tombolix::wheel
