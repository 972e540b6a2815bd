// The proof and the outcome table against a literal count: every subset of the chosen numbers compared
// with every ticket, and for one wheel every one of the C(50, 5) draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <numeric>
#include <random>
#include <stdexcept>
#include <vector>

#include "core/wheel/guarantee_proof.h"
#include "core/wheel/subset_rank.h"
#include "core/wheel/wheel_outcomes.h"
#include "../support/wheel_naive_check.h"

namespace tombolix::wheel {
namespace {

// `count` tickets of five numbers drawn from `numbers`.
std::vector<Ticket> randomTickets(const std::vector<int>& numbers, int count, std::mt19937& random) {
    std::vector<Ticket> tickets;
    for (int i = 0; i < count; ++i) {
        std::vector<int> pool = numbers;
        std::shuffle(pool.begin(), pool.end(), random);
        pool.resize(5);
        tickets.push_back(ticketOf(pool));
    }
    return tickets;
}

// v distinct numbers of 1–50.
std::vector<int> randomNumbers(int v, std::mt19937& random) {
    std::vector<int> all(50);
    std::iota(all.begin(), all.end(), 1);
    std::shuffle(all.begin(), all.end(), random);
    all.resize(static_cast<std::size_t>(v));
    return all;
}

TEST(WheelProof, AgreesWithTheLiteralCheckOnRandomTicketSets) {
    std::mt19937 random(20240611);
    int held = 0, failed = 0;
    for (int round = 0; round < 400; ++round) {
        const int v = 6 + static_cast<int>(random() % 5);  // 6…10
        const int m = 2 + static_cast<int>(random() % 4);
        const int t = 2 + static_cast<int>(random() % static_cast<unsigned>(m - 1));
        const std::vector<int> numbers = randomNumbers(v, random);
        const std::vector<Ticket> tickets = randomTickets(numbers, 1 + static_cast<int>(random() % 14), random);
        const bool expected = naive::holds(tickets, numbers, t, m);
        ASSERT_EQ(holdsGuarantee(tickets, numbers, {t, m}), expected) << "v " << v << ", " << t << " if " << m;
        ++(expected ? held : failed);
    }
    // Both answers were put to the test often.
    EXPECT_GT(held, 80);
    EXPECT_GT(failed, 80);
}

TEST(WheelProof, FailsForOneMissingSubsetAndChecksItsInput) {
    // Every five of 1…6 but {1, …, 5}: "5 if 5" misses exactly that draw, "4 if 5" still holds.
    const std::vector<int> numbers{1, 2, 3, 4, 5, 6};
    std::vector<Ticket> tickets;
    for (int left : {1, 2, 3, 4, 5}) {
        std::vector<int> five;
        for (int n : numbers)
            if (n != left) five.push_back(n);
        tickets.push_back(ticketOf(five));
    }
    EXPECT_TRUE(holdsGuarantee(tickets, numbers, {4, 5}));
    EXPECT_FALSE(holdsGuarantee(tickets, numbers, {5, 5}));
    tickets.push_back(ticketOf({1, 2, 3, 4, 5}));
    EXPECT_TRUE(holdsGuarantee(tickets, numbers, {5, 5}));
    EXPECT_THROW(holdsGuarantee(tickets, numbers, {3, 2}), std::invalid_argument);
    EXPECT_THROW(holdsGuarantee({ticketOf({1, 2, 3, 4, 7})}, numbers, {2, 2}), std::invalid_argument);
}

// The outcome table by its definition: every j-subset's best ticket, counted, and times C(50 − v, 5 − j).
WheelOutcomes literalOutcomes(const std::vector<Ticket>& tickets, const std::vector<int>& numbers) {
    WheelOutcomes outcomes;
    const int v = static_cast<int>(numbers.size());
    for (int j = 0; j <= 5; ++j) {
        const auto J = static_cast<std::size_t>(j);
        outcomes.guaranteed[J] = 5;
        naive::forEachSubset(numbers, j, [&](std::uint64_t subset) {
            const int best = naive::bestHits(tickets, subset);
            ++outcomes.subsets[J][static_cast<std::size_t>(best)];
            outcomes.guaranteed[J] = std::min(outcomes.guaranteed[J], best);
        });
        for (std::size_t h = 0; h < 6; ++h) outcomes.draws[J][h] = outcomes.subsets[J][h] * binomial(50 - v, 5 - j);
    }
    return outcomes;
}

void expectSameOutcomes(const WheelOutcomes& actual, const WheelOutcomes& expected) {
    EXPECT_EQ(actual.guaranteed, expected.guaranteed);
    EXPECT_EQ(actual.subsets, expected.subsets);
    EXPECT_EQ(actual.draws, expected.draws);
}

std::int64_t allDraws(const WheelOutcomes& outcomes) {
    std::int64_t sum = 0;
    for (const auto& row : outcomes.draws) sum = std::accumulate(row.begin(), row.end(), sum);
    return sum;
}

TEST(WheelOutcomes, OneTicketOfSixNumbersByHand) {
    // The ticket 1…5 of the chosen 1…6: j drawn among them hit j, or j − 1 when 6 is one of them.
    const WheelOutcomes outcomes = wheelOutcomes({ticketOf({1, 2, 3, 4, 5})}, {6, 5, 4, 3, 2, 1});
    EXPECT_EQ(outcomes.guaranteed, (std::array<int, 6>{0, 0, 1, 2, 3, 4}));
    const std::array<std::array<std::int64_t, 6>, 6> subsets{{
        {1, 0, 0, 0, 0, 0},
        {1, 5, 0, 0, 0, 0},  // {6} hits nothing, the other five numbers 1
        {0, 5, 10, 0, 0, 0},
        {0, 0, 10, 10, 0, 0},
        {0, 0, 0, 10, 5, 0},
        {0, 0, 0, 0, 5, 1},
    }};
    EXPECT_EQ(outcomes.subsets, subsets);
    // Five of the chosen drawn: the one draw 1…5 hits all five, five draws hit four. Three drawn:
    // C(44, 2) = 946 draws each.
    EXPECT_EQ(outcomes.draws[5][5], 1);
    EXPECT_EQ(outcomes.draws[5][4], 5);
    EXPECT_EQ(outcomes.draws[3][3], 10 * 946);
    EXPECT_EQ(outcomes.draws[0][0], 1086008);  // C(44, 5)
    EXPECT_EQ(allDraws(outcomes), 2118760);
}

TEST(WheelOutcomes, TheFullWheelOfSixHitsEveryDrawnNumber) {
    const std::vector<int> numbers{4, 9, 16, 25, 36, 49};
    std::vector<Ticket> tickets;
    naive::forEachSubset(numbers, 5, [&](std::uint64_t five) { tickets.push_back(five); });
    const WheelOutcomes outcomes = wheelOutcomes(tickets, numbers);
    for (int j = 0; j <= 5; ++j) {
        const auto J = static_cast<std::size_t>(j);
        EXPECT_EQ(outcomes.guaranteed[J], j);
        EXPECT_EQ(outcomes.subsets[J][J], binomial(6, j));
        EXPECT_EQ(outcomes.draws[J][J], binomial(6, j) * binomial(44, 5 - j));
    }
    EXPECT_EQ(allDraws(outcomes), 2118760);
    expectSameOutcomes(outcomes, literalOutcomes(tickets, numbers));
}

TEST(WheelOutcomes, MatchesEveryDrawOfFiveFromFifty) {
    // Each of the 2 118 760 draws compared with each ticket: the best hit by draw, filed under how many of
    // the draw's numbers are chosen.
    const std::vector<int> numbers{2, 11, 19, 23, 30, 38, 41, 47};
    const std::vector<Ticket> tickets{ticketOf({2, 11, 19, 23, 30}), ticketOf({2, 30, 38, 41, 47}),
                                      ticketOf({11, 19, 38, 41, 47})};
    const Ticket chosen = ticketOf(numbers);
    std::array<std::array<std::int64_t, 6>, 6> draws{};
    for (int a = 1; a <= 46; ++a)
        for (int b = a + 1; b <= 47; ++b)
            for (int c = b + 1; c <= 48; ++c)
                for (int d = c + 1; d <= 49; ++d)
                    for (int e = d + 1; e <= 50; ++e) {
                        const Ticket draw = Ticket{1} << a | Ticket{1} << b | Ticket{1} << c | Ticket{1} << d |
                                            Ticket{1} << e;
                        ++draws[static_cast<std::size_t>(std::popcount(draw & chosen))]
                               [static_cast<std::size_t>(naive::bestHits(tickets, draw))];
                    }
    const WheelOutcomes outcomes = wheelOutcomes(tickets, numbers);
    EXPECT_EQ(outcomes.draws, draws);
    EXPECT_EQ(allDraws(outcomes), 2118760);
}

TEST(WheelOutcomes, AgreeWithTheLiteralCountOnRandomWheels) {
    std::mt19937 random(77);
    for (int round = 0; round < 40; ++round) {
        const std::vector<int> numbers = randomNumbers(6 + static_cast<int>(random() % 9), random);
        const std::vector<Ticket> tickets = randomTickets(numbers, 1 + static_cast<int>(random() % 10), random);
        SCOPED_TRACE(round);
        const WheelOutcomes outcomes = wheelOutcomes(tickets, numbers);
        expectSameOutcomes(outcomes, literalOutcomes(tickets, numbers));
        EXPECT_EQ(allDraws(outcomes), 2118760);
    }
}

}  // namespace
}  // namespace tombolix::wheel
