/*
 * Keeps, for a changing list of label-set tickets, how many tickets cover each guarantee.of-subset
 * of the labels, where covering means sharing at least guarantee.hits labels. An uncovered list
 * with a position index makes covering and uncovering constant time. Per-label bit rows over
 * ticket indices find the tickets holding a given number of a set's labels. Swaps are priced first
 * and committed after, and work_ tallies counts visited plus fixed overheads.
 */
#include "core/wheel/coverage_counter.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <limits>

namespace tombolix::wheel {

namespace {

constexpr std::uint32_t kNowhere = std::numeric_limits<std::uint32_t>::max();
// What choosing, pricing and deciding a swap costs besides its coverage counts, and what visiting the
// subsets one ticket covers costs besides them, measured in counts.
constexpr std::uint64_t kSwapOverhead = 48;
constexpr std::uint64_t kVisitOverhead = 8;

}  // namespace

CoverageCounter::CoverageCounter(int labels, Guarantee guarantee)
    : labels_(labels), guarantee_(guarantee), rank_(SubsetRank::tables()), holders_(static_cast<std::size_t>(labels)) {
    const auto subsets = static_cast<std::size_t>(binomial(labels, guarantee.of));
    subsets_.reserve(subsets);
    const LabelSet end = LabelSet{1} << labels;
    for (LabelSet set = firstSubset(guarantee.of); set < end; set = nextSubset(set)) subsets_.push_back(set);
    counts_.assign(subsets, 0);
    uncovered_.resize(subsets);
    position_.resize(subsets);
    // Every subset starts uncovered, so uncovered_ and position_ both begin as 0…C−1, with entry i
    // standing for rank i.
    for (std::uint32_t i = 0; i < subsets; ++i) uncovered_[i] = position_[i] = i;
}

template <class Visit>
void CoverageCounter::forEachCovered(LabelSet ticket, Visit visit) {
    const LabelSet outside = ((LabelSet{1} << labels_) - 1) & ~ticket;
    const int m = guarantee_.of;
    // A covered subset is split by how many labels it shares with the ticket and which outside
    // labels fill the rest, so each is visited once. For example, 10 labels, hits 3, of 4 and a
    // 5-label ticket give C(5,3)·C(5,1) + C(5,4) = 55 visits.
    for (int inside = guarantee_.hits; inside <= std::min(m, bitCount(ticket)); ++inside) {
        auto withOutside = [&](LabelSet piece) {
            auto visitSet = [&](LabelSet set) { visit(rank_(set)); };
            forEachSubsetOfSize(outside, m - inside, piece, visitSet);
        };
        forEachSubsetOfSize(ticket, inside, 0, withOutside);
    }
}

void CoverageCounter::uncover(std::uint32_t rank) {
    position_[rank] = static_cast<std::uint32_t>(uncovered_.size());
    uncovered_.push_back(rank);
}

// Swap-removal: the last entry moves into the freed slot. kNowhere is written last so that it wins
// when rank is itself the last entry.
void CoverageCounter::cover(std::uint32_t rank) {
    const std::uint32_t at = position_[rank];
    const std::uint32_t last = uncovered_.back();
    uncovered_[at] = last;
    position_[last] = at;
    uncovered_.pop_back();
    position_[rank] = kNowhere;
}

// XOR, so applying the same labels at the same index twice restores the bits.
void CoverageCounter::flipHolders(LabelSet labels, std::size_t index) {
    for (; labels != 0; labels &= labels - 1)
        holders_[static_cast<std::size_t>(std::countr_zero(labels))][index / 64] ^= std::uint64_t{1} << (index % 64);
}

void CoverageCounter::add(LabelSet ticket) {
    // Each label row gains a word whenever the ticket count reaches a multiple of 64, before the
    // new index is used.
    if (tickets_.size() % 64 == 0)
        for (auto& words : holders_) words.push_back(0);
    flipHolders(ticket, tickets_.size());
    tickets_.push_back(ticket);
    forEachCovered(ticket, [&](std::uint32_t rank) {
        ++work_;
        if (counts_[rank]++ == 0) cover(rank);
    });
}

void CoverageCounter::removeAt(std::size_t index) {
    forEachCovered(tickets_[index], [&](std::uint32_t rank) {
        ++work_;
        if (--counts_[rank] == 0) uncover(rank);
    });
    // The ticket's bits are cleared at index, then the last ticket's bits are moved from last to
    // index. The last ticket now lives at index.
    const std::size_t last = tickets_.size() - 1;
    flipHolders(tickets_[index], index);
    if (index != last) {
        flipHolders(tickets_[last], last);
        flipHolders(tickets_[last], index);
    }
    tickets_[index] = tickets_.back();
    tickets_.pop_back();
}

// Prices replacing label out by in within ticket index, where out must be in the ticket and in
// outside it. The result is newly uncovered minus newly covered subsets, so negative is a gain.
// Only subsets holding out plus exactly hits − 1 kept labels, or in with the same rest, change.
// They stay in losing_ and gaining_ for commitSwap, which must follow before any other change.
int CoverageCounter::priceSwap(std::size_t index, int out, int in) {
    const LabelSet ticket = tickets_[index];
    const LabelSet outBit = LabelSet{1} << out;
    const LabelSet inBit = LabelSet{1} << in;
    swapIndex_ = index;
    swapped_ = ticket ^ outBit ^ inBit;
    // Both kinds share the rest: t − 1 of the ticket's four other labels and m − t labels outside old and new.
    std::array<LabelSet, 4> other{};
    LabelSet kept = ticket & ~outBit;
    // other takes the remaining ticket labels one bit each, up to four.
    for (LabelSet& label : other) label = kept & (~kept + 1), kept &= kept - 1;
    std::array<LabelSet, 6> inside{};  // C(4, t − 1) ≤ 6
    std::size_t insideCount = 0;
    // inside gets every choice of hits − 1 of them: for hits 3, the six pairs.
    for (unsigned pick = 0; pick < 16; ++pick)
        if (bitCount(static_cast<std::uint32_t>(pick)) == guarantee_.hits - 1)
            inside[insideCount++] = (pick & 1 ? other[0] : 0) | (pick & 2 ? other[1] : 0) | (pick & 4 ? other[2] : 0) |
                                    (pick & 8 ? other[3] : 0);
    outsidePieces_.clear();
    auto keepOutside = [&](LabelSet piece) { outsidePieces_.push_back(piece); };
    forEachSubsetOfSize(((LabelSet{1} << labels_) - 1) & ~ticket & ~inBit, guarantee_.of - guarantee_.hits, 0,
                        keepOutside);
    losing_.resize(insideCount * outsidePieces_.size());
    gaining_.resize(losing_.size());
    int delta = 0;
    std::size_t n = 0;
    for (LabelSet outside : outsidePieces_)
        for (std::size_t i = 0; i < insideCount; ++i, ++n) {
            const LabelSet rest = outside | inside[i];
            losing_[n] = rank_(rest | outBit);
            gaining_[n] = rank_(rest | inBit);
            // A losing set with count 1 is covered by this ticket alone; a gaining set with count
            // 0 gets its first cover.
            delta += (counts_[losing_[n]] == 1) - (counts_[gaining_[n]] == 0);
        }
    work_ += kSwapOverhead + 3 * n + outsidePieces_.size();
    return delta;
}

void CoverageCounter::commitSwap() {
    for (std::uint32_t rank : losing_)
        if (--counts_[rank] == 0) uncover(rank);
    for (std::uint32_t rank : gaining_)
        if (counts_[rank]++ == 0) cover(rank);
    work_ += 2 * losing_.size();
    // ticket ^ swapped_ is just the out and in bits, so only those two label rows change.
    flipHolders(tickets_[swapIndex_] ^ swapped_, swapIndex_);
    tickets_[swapIndex_] = swapped_;
    losing_.clear();
    gaining_.clear();
}

const std::vector<std::uint64_t>& CoverageCounter::ticketsHolding(LabelSet set, int count) {
    // Per word a three-bit counter of the labels held, one bit plane per counter bit.
    const std::size_t words = (tickets_.size() + 63) / 64;
    holding_.assign(words, 0);
    for (std::size_t w = 0; w < words; ++w) {
        std::uint64_t ones = 0, twos = 0, fours = 0;
        for (LabelSet rest = set; rest != 0; rest &= rest - 1) {
            const std::uint64_t held = holders_[static_cast<std::size_t>(std::countr_zero(rest))][w];
            const std::uint64_t carry = ones & held;
            ones ^= held;
            fours |= twos & carry;
            twos ^= carry;
        }
        // Count 2, for example, keeps bits where ones = 0, twos = 1 and fours = 0. The counter is
        // exact for sets of at most seven labels.
        holding_[w] = (count & 1 ? ones : ~ones) & (count & 2 ? twos : ~twos) & (count & 4 ? fours : ~fours);
    }
    // The complemented planes set bits past the last ticket, for example for count 0; these bits
    // are masked off.
    if (tickets_.size() % 64 != 0) holding_.back() &= (std::uint64_t{1} << (tickets_.size() % 64)) - 1;
    work_ += words * static_cast<std::uint64_t>(bitCount(set));
    // The returned vector is overwritten by the next call.
    return holding_;
}

std::size_t CoverageCounter::randomTicketHolding(LabelSet set, int count, WheelRandom& random) {
    const std::vector<std::uint64_t>& words = ticketsHolding(set, count);
    std::uint32_t total = 0;
    for (std::uint64_t word : words) total += static_cast<std::uint32_t>(bitCount(word));
    // SIZE_MAX means that no ticket holds that many of the set's labels.
    if (total == 0) return SIZE_MAX;
    std::uint32_t skip = random.below(total);
    std::size_t w = 0;
    while (skip >= static_cast<std::uint32_t>(bitCount(words[w])))
        skip -= static_cast<std::uint32_t>(bitCount(words[w++]));
    std::uint64_t word = words[w];
    // Drops the skip lowest set bits, so the next set bit is the chosen ticket.
    for (; skip > 0; --skip) word &= word - 1;
    return w * 64 + static_cast<std::size_t>(std::countr_zero(word));
}

std::size_t CoverageCounter::wouldCover(LabelSet ticket) {
    work_ += kVisitOverhead;
    std::size_t count = 0;
    forEachCovered(ticket, [&](std::uint32_t rank) {
        ++work_;
        // Counts the subsets no ticket covers yet.
        count += counts_[rank] == 0;
    });
    return count;
}

std::size_t CoverageCounter::coveredOnlyBy(std::size_t index) {
    work_ += kVisitOverhead;
    std::size_t count = 0;
    forEachCovered(tickets_[index], [&](std::uint32_t rank) {
        ++work_;
        // A count of 1 on a subset this ticket covers means it is the only cover.
        count += counts_[rank] == 1;
    });
    return count;
}

}  // namespace tombolix::wheel
