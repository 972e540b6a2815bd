// The optimiser's incremental bookkeeping against recounting from scratch after every change, and the
// lower bounds it stops at against hand-worked values and exact minima.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <random>
#include <vector>

#include "core/wheel/coverage_counter.h"
#include "core/wheel/orbit_annealer.h"
#include "core/wheel/subset_rank.h"
#include "core/wheel/wheel_annealer.h"
#include "core/wheel/wheel_lower_bound.h"
#include "core/wheel/wheel_random.h"
#include "../support/wheel_naive_check.h"

namespace tombolix::wheel {
namespace {

// Labels are bit positions 0 … v − 1, the form the counter and the naive helpers use.
std::vector<int> labelsUpTo(int v) {
    std::vector<int> labels;
    for (int label = 0; label < v; ++label) labels.push_back(label);
    return labels;
}

// The m-subsets no ticket holds t of, sorted.
std::vector<std::uint64_t> literalUncovered(const std::vector<LabelSet>& tickets, int v, Guarantee g) {
    // Widened to 64-bit words for the naive helpers.
    const std::vector<std::uint64_t> wide(tickets.begin(), tickets.end());
    std::vector<std::uint64_t> uncovered;
    naive::forEachSubset(labelsUpTo(v), g.of, [&](std::uint64_t subset) {
        if (naive::bestHits(wide, subset) < g.hits) uncovered.push_back(subset);
    });
    std::sort(uncovered.begin(), uncovered.end());
    return uncovered;
}

// The counter's uncovered sets, in index order, sorted so they can be compared with the literal
// list regardless of order.
std::vector<std::uint64_t> counterUncovered(const CoverageCounter& counter) {
    std::vector<std::uint64_t> uncovered;
    for (std::size_t i = 0; i < counter.uncoveredCount(); ++i) uncovered.push_back(counter.uncoveredAt(i));
    std::sort(uncovered.begin(), uncovered.end());
    return uncovered;
}

// Random bits are set until five are set, and a label drawn twice changes nothing, so the ticket
// ends with exactly five of the v labels; v must be at least 5.
LabelSet randomTicket(int v, std::mt19937& random) {
    LabelSet ticket = 0;
    while (std::popcount(ticket) < 5) ticket |= LabelSet{1} << (random() % static_cast<unsigned>(v));
    return ticket;
}

// The cost is the number of m-subsets the tickets leave uncovered.
int literalCost(const std::vector<LabelSet>& tickets, int v, Guarantee g) {
    return static_cast<int>(literalUncovered(tickets, v, g).size());
}

TEST(WheelCoverageCounter, EveryAnswerMatchesARecount) {
    std::mt19937 random(4242);
    for (int round = 0; round < 24; ++round) {
        const int v = 6 + static_cast<int>(random() % 6);  // 6…11
        const int m = 2 + static_cast<int>(random() % 4);
        // random() % (m − 1) is 0 … m − 2, so t runs from 2 to m: for m = 4, t is 2, 3 or 4.
        const int t = 2 + static_cast<int>(random() % static_cast<unsigned>(m - 1));
        const Guarantee g{t, m};
        SCOPED_TRACE(testing::Message() << "v " << v << ", " << t << " if " << m);
        CoverageCounter counter(v, g);
        std::vector<LabelSet> tickets;  // kept as the counter should hold them
        for (int step = 0; step < 60; ++step) {
            const unsigned action = random() % 4;
            // Fewer than two tickets always means an add, so removals and swaps have something to
            // work on.
            if (tickets.size() < 2 || action == 0) {
                const LabelSet ticket = randomTicket(v, random);
                // wouldCover must equal the drop in cost that the new ticket causes.
                EXPECT_EQ(counter.wouldCover(ticket),
                          static_cast<std::size_t>(literalCost(tickets, v, g) - literalCost(
                                                                                    [&] {
                                                                                        auto more = tickets;
                                                                                        more.push_back(ticket);
                                                                                        return more;
                                                                                    }(),
                                                                                    v, g)));
                counter.add(ticket);
                tickets.push_back(ticket);
            } else if (action == 1) {
                const std::size_t index = random() % tickets.size();
                std::vector<LabelSet> fewer = tickets;
                // The last ticket moves into the gap, the same order the next assertion expects
                // the counter to keep after removeAt.
                fewer[index] = fewer.back();
                fewer.pop_back();
                // coveredOnlyBy must equal the rise in cost when that ticket goes.
                EXPECT_EQ(counter.coveredOnlyBy(index),
                          static_cast<std::size_t>(literalCost(fewer, v, g) - literalCost(tickets, v, g)));
                counter.removeAt(index);
                tickets = fewer;
            } else {
                const std::size_t index = random() % tickets.size();
                const LabelSet ticket = tickets[index];
                std::vector<int> held;
                for (int label = 0; label < v; ++label)
                    if (ticket >> label & 1) held.push_back(label);
                // One held label goes out and one label the ticket lacks comes in, so the ticket
                // keeps five labels.
                const int outLabel = held[random() % held.size()];
                int inLabel = static_cast<int>(random() % static_cast<unsigned>(v));
                while (ticket >> inLabel & 1) inLabel = static_cast<int>(random() % static_cast<unsigned>(v));
                std::vector<LabelSet> swapped = tickets;
                swapped[index] = ticket ^ (LabelSet{1} << outLabel) ^ (LabelSet{1} << inLabel);
                // priceSwap returns the signed change in cost. The swap is committed only for
                // action 3, so action 2 also checks that pricing alone leaves the counter as it
                // was.
                EXPECT_EQ(counter.priceSwap(index, outLabel, inLabel),
                          literalCost(swapped, v, g) - literalCost(tickets, v, g));
                if (action == 3) {
                    counter.commitSwap();
                    tickets = swapped;
                }
            }
            ASSERT_EQ(counter.tickets(), tickets);
            ASSERT_EQ(counterUncovered(counter), literalUncovered(tickets, v, g));
        }
        // Which tickets hold exactly c labels of a set.
        const LabelSet set = randomTicket(v, random) & randomTicket(v, random);
        for (int c = 0; c <= 5; ++c) {
            const std::vector<std::uint64_t>& words = counter.ticketsHolding(set, c);
            for (std::size_t i = 0; i < tickets.size(); ++i)
                EXPECT_EQ(words[i / 64] >> (i % 64) & 1, std::popcount(tickets[i] & set) == c ? 1u : 0u);
        }
    }
}

TEST(WheelAnnealer, EveryCoverItReportsHolds) {
    for (Guarantee g : {Guarantee{2, 2}, Guarantee{3, 3}, Guarantee{2, 4}, Guarantee{3, 5}}) {
        SCOPED_TRACE(testing::Message() << g.hits << " if " << g.of);
        const int v = 8;
        CoverageCounter counter(v, g);
        WheelRandom random(9);
        // Every five of the eight labels, shrunk from there.
        for (LabelSet set = firstSubset(5); set < (LabelSet{1} << v); set = nextSubset(set)) counter.add(set);
        // last starts one above 56, so the first cover reported may be the full start.
        std::size_t last = counter.tickets().size() + 1;
        int found = 0;
        AnnealLimits limits;
        // The work limit is counted from what the counter has already done: one million units
        // more.
        limits.work = counter.work() + 1'000'000;
        limits.floor = static_cast<std::size_t>(wheelLowerBound(v, g));
        limits.found = [&](const std::vector<LabelSet>& cover) {
            EXPECT_LT(cover.size(), last);
            last = cover.size();
            ++found;
            EXPECT_EQ(literalCost(cover, v, g), 0);
        };
        annealCover(counter, random, limits);
        // From 56 tickets to 16 or fewer.
        EXPECT_GE(found, 40);
    }
}

TEST(WheelOrbitAnnealer, FindsAWheelTheCycleMapsOntoItself) {
    // 3 if 3 on 12 numbers as 4 orbits of the cycle on labels 0…10, label 11 fixed.
    const int v = 12, cycle = 11;
    WheelRandom random(5);
    // work is carried in and out, and must have grown by the end.
    std::uint64_t work = 1000;
    OrbitLimits limits;
    limits.work = 50'000'000;
    const std::vector<LabelSet> cover = annealOrbits(v, {3, 3}, cycle, 4, random, work, limits);
    // 4 orbits of 11 tickets each.
    ASSERT_EQ(cover.size(), 44u);
    EXPECT_GT(work, 1000u);
    EXPECT_EQ(literalCost(cover, v, {3, 3}), 0);
    auto shifted = [&](LabelSet ticket) {
        LabelSet image = 0;
        for (int label = 0; label < v; ++label)
            if (ticket >> label & 1) image |= LabelSet{1} << (label < cycle ? (label + 1) % cycle : label);
        return image;
    };
    std::vector<LabelSet> sorted = cover, images;
    for (LabelSet ticket : cover) images.push_back(shifted(ticket));
    std::sort(sorted.begin(), sorted.end());
    std::sort(images.begin(), images.end());
    // Sorted, the images equal the cover, so the cycle maps the cover onto itself.
    EXPECT_EQ(images, sorted);

    // Out of work before a cover: nothing.
    limits.work = work + 1000;
    EXPECT_TRUE(annealOrbits(v, {3, 3}, cycle, 2, random, work, limits).empty());
}

TEST(WheelLowerBound, HandWorkedValues) {
    const struct {
        int v, t, m;
        std::int64_t bound;
    } cases[] = {
        // Schönheim: ⌈17/5 ⌈16/4 ⌈15/3⌉⌉⌉ = 68, ⌈18/5 ⌈17/4 ⌈16/3⌉⌉⌉ = ⌈3.6 · 26⌉ = 94, ⌈20/5 ⌈19/4⌉⌉ = 20.
        {17, 3, 3, 68},
        {18, 3, 3, 94},
        {20, 2, 2, 20},
        {21, 2, 2, 21},
        {11, 4, 4, 66},
        {7, 4, 4, 9},
        {6, 4, 4, 5},
        {10, 3, 3, 14},
        // Every five for 5 if 5.
        {9, 5, 5, 126},
        // 3 if 4 on 10: a ticket holds 3 of C(5,3)·5 + C(5,4) = 55 of the 210 4-subsets: 4; 2 if 3 gives 2.
        {10, 3, 4, 4},
        // 2 if 5 on 25: 1 if 4 needs ⌈12650 / (12650 − C(20,4))⌉ = ⌈12650 / 7805⌉ = 2 … and 2 if 5's own
        // count ⌈53130 / (C(5,2)C(20,3) + C(5,3)C(20,2) + C(5,4)·20 + 1)⌉ = ⌈53130 / 13401⌉ = 4.
        {25, 2, 5, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "v " << c.v << ", " << c.t << " if " << c.m);
        // The t if t rows nest the same way as the comment above: for 7 points, 4 if 4 gives ⌈4/2⌉
        // = 2, ⌈5/3 · 2⌉ = 4, ⌈6/4 · 4⌉ = 6 and ⌈7/5 · 6⌉ = 9. For 6 points the steps are 2, 3, 4
        // and 5.
        EXPECT_EQ(wheelLowerBound(c.v, {c.t, c.m}), c.bound);
    }
}

TEST(WheelLowerBound, NeverAboveTheExactMinimumOnSixNumbers) {
    for (int m = 2; m <= 5; ++m)
        for (int t = 2; t <= m; ++t) {
            SCOPED_TRACE(testing::Message() << t << " if " << m);
            // On six numbers, for every t if m with 2 ≤ t ≤ m ≤ 5, the bound may be below the
            // exact minimum but never above it.
            EXPECT_LE(wheelLowerBound(6, {t, m}), static_cast<std::int64_t>(naive::smallestWheelOfSix(t, m)));
        }
}

}  // namespace
}  // namespace tombolix::wheel
