// The builder on small wheels with tiny budgets: what it returns holds under the literal check, is sorted
// and made of the chosen numbers, is the same for the same seed, and is proven when a stop cuts it short.
#include "core/wheel/wheel_builder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <stdexcept>
#include <vector>

#include "core/wheel/subset_rank.h"
#include "../support/wheel_naive_check.h"

namespace tombolix::wheel {
namespace {

// By default the budget is 5 ms and the seed is 1, so each build stays short and repeatable.
WheelRequest request(std::vector<int> numbers, Guarantee guarantee, double seconds = 0.005, std::uint64_t seed = 1) {
    WheelRequest r;
    r.numbers = std::move(numbers);
    r.guarantee = guarantee;
    r.seconds = seconds;
    r.seed = seed;
    return r;
}

// A Ticket is a bit set of numbers: each must have exactly five bits, all inside the chosen
// numbers' mask.
void expectSortedTicketsOf(const std::vector<Ticket>& tickets, const std::vector<int>& numbers) {
    const Ticket chosen = ticketOf(numbers);
    for (Ticket ticket : tickets) {
        EXPECT_EQ(std::popcount(ticket), 5);
        EXPECT_EQ(ticket & ~chosen, 0u);
    }
    // The tickets are ordered by their number lists, and because they are sorted, finding no equal
    // neighbours means finding no duplicates at all.
    EXPECT_TRUE(std::is_sorted(tickets.begin(), tickets.end(),
                               [](Ticket a, Ticket b) { return ticketNumbers(a) < ticketNumbers(b); }));
    EXPECT_EQ(std::adjacent_find(tickets.begin(), tickets.end()), tickets.end());
}

TEST(WheelBuilder, WheelsHoldTheirGuaranteeUnderTheLiteralCheck) {
    const struct {
        std::vector<int> numbers;
        Guarantee guarantee;
    } cases[] = {
        {{3, 14, 15, 26, 35, 41, 50}, {2, 2}},
        {{1, 2, 3, 4, 5, 6, 7, 8}, {3, 3}},
        {{5, 10, 15, 20, 25, 30, 35, 40, 45}, {3, 4}},
        {{12, 7, 33, 48, 2, 19, 27, 40, 31, 9}, {2, 5}},
        {{6, 16, 26, 36, 46, 11, 21, 31}, {4, 5}},
        {{21, 22, 23, 24, 25, 26, 27, 28, 29}, {4, 4}},
        {{1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23}, {3, 5}},
        {{44, 45, 46, 47, 48, 49, 50}, {5, 5}},
        {{2, 4, 8, 16, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41}, {2, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.guarantee.hits << " if " << c.guarantee.of << " on " << c.numbers.size());
        const WheelResult result = buildWheel(request(c.numbers, c.guarantee));
        EXPECT_TRUE(result.proven);
        EXPECT_FALSE(result.stopped);
        EXPECT_TRUE(naive::holds(result.tickets, c.numbers, c.guarantee.hits, c.guarantee.of));
        expectSortedTicketsOf(result.tickets, c.numbers);
        // None of these wheels is smaller than the lower bound its own result reports.
        EXPECT_GE(static_cast<std::int64_t>(result.tickets.size()), result.lowerBound);
    }
    // "5 if 5" is every five of the chosen numbers.
    EXPECT_EQ(buildWheel(request({44, 45, 46, 47, 48, 49, 50}, {5, 5})).tickets.size(), 21u);
}

// Every t if m with 2 ≤ t ≤ m ≤ 5 on six numbers is compared with the exact minimum the naive
// helper finds.
TEST(WheelBuilder, FindsTheSmallestWheelOfSixNumbers) {
    for (int m = 2; m <= 5; ++m)
        for (int t = 2; t <= m; ++t) {
            SCOPED_TRACE(testing::Message() << t << " if " << m);
            EXPECT_EQ(buildWheel(request({1, 2, 3, 4, 5, 6}, {t, m})).tickets.size(), naive::smallestWheelOfSix(t, m));
        }
}

TEST(WheelBuilder, SameSeedAndNumbersGiveTheSameTickets) {
    const std::vector<int> numbers{4, 8, 15, 16, 23, 42, 7, 29, 36, 11, 19};
    const WheelResult first = buildWheel(request(numbers, {3, 4}, 0.003, 17));
    std::vector<int> reordered = numbers;
    std::reverse(reordered.begin(), reordered.end());
    const WheelResult again = buildWheel(request(reordered, {3, 4}, 0.003, 17));
    // The tickets are compared only for runs that both finished within their time budget.
    ASSERT_FALSE(first.timeCapped || again.timeCapped);
    // Reversing the input changes nothing, so the order in which the numbers are given has no
    // effect.
    EXPECT_EQ(first.tickets, again.tickets);

    // The same shape on other numbers: the same tickets, number for number.
    std::vector<int> shifted = numbers;
    for (int& n : shifted) n = n + 1;
    const WheelResult moved = buildWheel(request(shifted, {3, 4}, 0.003, 17));
    ASSERT_EQ(moved.tickets.size(), first.tickets.size());
    // Adding 1 to each number moves every ticket's bits up by one place.
    for (std::size_t i = 0; i < first.tickets.size(); ++i) EXPECT_EQ(moved.tickets[i], first.tickets[i] << 1);
}

TEST(WheelBuilder, AStopReturnsAProvenWheelAndProgressOnlyShrinks) {
    std::vector<int> numbers;
    // Sixteen numbers, 3, 6, … 48.
    for (int n = 1; n <= 16; ++n) numbers.push_back(3 * n);
    WheelHost host;
    int asked = 0;
    // The third time the builder asks, it is told to stop.
    host.stopRequested = [&] { return ++asked >= 3; };
    std::vector<std::size_t> sizes;
    std::vector<double> shares;
    host.progress = [&](std::size_t tickets, double share) {
        sizes.push_back(tickets);
        shares.push_back(share);
    };
    // A budget far beyond the test: only the stop ends it.
    const WheelResult result = buildWheel(request(numbers, {3, 4}, 3600), host);
    EXPECT_TRUE(result.stopped);
    EXPECT_TRUE(result.proven);
    EXPECT_EQ(asked, 3);
    EXPECT_TRUE(naive::holds(result.tickets, numbers, 3, 4));
    expectSortedTicketsOf(result.tickets, numbers);

    ASSERT_GE(sizes.size(), 2u);
    // Read backwards the sizes are ascending, so each progress report holds no more tickets than
    // the one before.
    EXPECT_TRUE(std::is_sorted(sizes.rbegin(), sizes.rend()));
    EXPECT_EQ(sizes.back(), result.tickets.size());
    EXPECT_TRUE(std::is_sorted(shares.begin(), shares.end()));
    // The shares never fall, and the last one is exactly 1.0.
    EXPECT_EQ(shares.back(), 1.0);
}

TEST(WheelBuilder, ReachingTheLowerBoundEndsTheBuildAtOnce) {
    // 17 numbers, 3 if 3: the inversive plane's 68 tickets are as few as any covering can be.
    std::vector<int> numbers;
    for (int n = 30; n < 47; ++n) numbers.push_back(n);
    const WheelResult result = buildWheel(request(numbers, {3, 3}, 3600));
    EXPECT_EQ(result.tickets.size(), 68u);
    // 68 is also the Schönheim value for 17 numbers, 3 if 3, so the result is already as small as
    // the bound allows.
    EXPECT_EQ(result.lowerBound, 68);
    EXPECT_TRUE(naive::holds(result.tickets, numbers, 3, 3));
}

TEST(WheelBuilder, RefusesBadInput) {
    // Too few numbers, t above m and a negative budget are each refused with invalid_argument.
    EXPECT_THROW(buildWheel(request({1, 2, 3, 4, 5}, {2, 2})), std::invalid_argument);
    EXPECT_THROW(buildWheel(request({1, 2, 3, 4, 5, 6}, {4, 3})), std::invalid_argument);
    EXPECT_THROW(buildWheel(request({1, 2, 3, 4, 5, 6}, {2, 2}, -1)), std::invalid_argument);
}

}  // namespace
}  // namespace tombolix::wheel
