#pragma once
// The state the optimiser changes: tickets on v labels and, for every m-subset, how many tickets hold t or
// more of it. A ticket giving up one label for another changes the coverage only of the m-subsets that
// hold the old label, t − 1 more of the ticket's and m − t outside it (they may lose), and of the same sets
// with the new label instead (they may gain), so a swap is priced and made by visiting just those.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/wheel/guarantee.h"
#include "core/wheel/subset_rank.h"
#include "core/wheel/wheel_random.h"

namespace tombolix::wheel {

class CoverageCounter {
public:
    CoverageCounter(int labels, Guarantee guarantee);

    int labels() const { return labels_; }
    Guarantee guarantee() const { return guarantee_; }
    const std::vector<LabelSet>& tickets() const { return tickets_; }

    void add(LabelSet ticket);
    // The last ticket takes the removed one's place.
    void removeAt(std::size_t index);

    // The m-subsets no ticket covers, in no particular order.
    std::size_t uncoveredCount() const { return uncovered_.size(); }
    LabelSet uncoveredAt(std::size_t i) const { return subsets_[uncovered_[i]]; }

    // How many more m-subsets would be uncovered if ticket `index` gave up label `out` (which it holds) for
    // `in` (which it lacks); negative when the swap covers more than it uncovers. commitSwap makes the swap
    // priced last, as long as nothing else changed since.
    int priceSwap(std::size_t index, int out, int in);
    void commitSwap();

    // The tickets holding exactly `count` of the labels of `set` (at most five labels): bit i % 64 of word
    // i / 64 stands for ticket i. Valid until the next call.
    const std::vector<std::uint64_t>& ticketsHolding(LabelSet set, int count);
    // One of those tickets at random, each as likely; SIZE_MAX when there is none.
    std::size_t randomTicketHolding(LabelSet set, int count, WheelRandom& random);

    // How many uncovered m-subsets this ticket would cover.
    std::size_t wouldCover(LabelSet ticket);
    // How many m-subsets no other ticket covers: what removing it would uncover.
    std::size_t coveredOnlyBy(std::size_t index);

    // Coverage counts read or written so far, with fixed costs priced in counts: the optimiser's measure of
    // work done, which follows its running time closely for every size and guarantee.
    std::uint64_t work() const { return work_; }
    void addWork(std::uint64_t steps) { work_ += steps; }

private:
    // Calls visit(rank) for every m-subset the ticket covers.
    template <class Visit>
    void forEachCovered(LabelSet ticket, Visit visit);
    void uncover(std::uint32_t rank);
    void cover(std::uint32_t rank);
    // Flips ticket `index`'s bit in the holder words of these labels.
    void flipHolders(LabelSet labels, std::size_t index);

    int labels_;
    Guarantee guarantee_;
    const SubsetRank& rank_;
    std::vector<LabelSet> subsets_;  // by rank
    std::vector<std::uint16_t> counts_;  // by rank
    std::vector<std::uint32_t> uncovered_;
    std::vector<std::uint32_t> position_;  // by rank: its place in uncovered_
    std::vector<LabelSet> tickets_;
    std::vector<std::vector<std::uint64_t>> holders_;  // by label: the tickets holding it, a bit each
    std::vector<std::uint64_t> holding_;  // ticketsHolding's answer
    std::uint64_t work_ = 0;

    // The swap priced last: the sets that would lose and gain a covering ticket.
    std::size_t swapIndex_ = 0;
    LabelSet swapped_ = 0;
    std::vector<std::uint32_t> losing_;
    std::vector<std::uint32_t> gaining_;
    std::vector<LabelSet> outsidePieces_;
};

}  // namespace tombolix::wheel
