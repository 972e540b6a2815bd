/*
 * Fills one best-hit table per subset size, indexed by SubsetRank. Sets held whole by a ticket are
 * marked first. Each size is then completed from the one below, so sizes must be filled in
 * ascending order.
 */
#include "core/wheel/best_hits.h"

#include <algorithm>
#include <bit>

namespace tombolix::wheel {

BestHits::BestHits(const std::vector<LabelSet>& tickets, int labels, int largest)
    : best_(static_cast<std::size_t>(largest) + 1) {
    const SubsetRank& rank = SubsetRank::tables();
    // First the sets some ticket holds whole: best = their size.
    for (int j = 0; j <= largest; ++j)
        best_[static_cast<std::size_t>(j)].assign(static_cast<std::size_t>(binomial(labels, j)), 0);
    for (LabelSet ticket : tickets) {
        // (piece − 1) & ticket steps through every subset of the ticket down to 0, and the empty
        // set is recorded too.
        LabelSet piece = ticket;
        while (true) {
            const int size = std::popcount(piece);
            if (size <= largest) best_[static_cast<std::size_t>(size)][rank(piece)] = static_cast<std::uint8_t>(size);
            if (piece == 0) break;
            piece = (piece - 1) & ticket;
        }
    }
    // The others take the best of their subsets one smaller, which are done by then.
    const LabelSet end = LabelSet{1} << labels;
    for (int j = 1; j <= largest; ++j) {
        std::vector<std::uint8_t>& best = best_[static_cast<std::size_t>(j)];
        const std::vector<std::uint8_t>& smaller = best_[static_cast<std::size_t>(j - 1)];
        std::uint32_t index = 0;
        for (LabelSet set = firstSubset(j); set < end; set = nextSubset(set), ++index) {
            // A set held whole already has the largest possible value.
            if (best[index] == j) continue;
            std::uint8_t most = 0;
            for (LabelSet rest = set; rest != 0; rest &= rest - 1) {
                const LabelSet lowest = rest & (~rest + 1);
                // Each label is dropped in turn: an unheld {1,2,4} whose pairs have bests 2, 1 and
                // 1 gets 2.
                most = std::max(most, smaller[rank(set ^ lowest)]);
            }
            best[index] = most;
        }
    }
}

}  // namespace tombolix::wheel
