// The random pick of the number-choice dialog: which numbers a seed gives, and the press sequence.
#include "core/slate/random_pick.h"
#include "core/base/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace tombolix {
namespace {

using Press = RandomPick::Press;

// A lucky number must give the same picks as before the pick left the dialog: each row pins the numbers
// shown and the generator's seed afterwards, so one draw more or less fails. Steps after the start:
// 't' a timer tick, 'p' a press.
struct SeededRun {
    std::uint32_t seed;
    std::string steps;
    std::vector<std::vector<int>> shown;
    std::uint32_t seedAfter;
};

TEST(RandomPick, SeededPicksAreFixedOnePressAtATime) {
    const std::vector<SeededRun> runs = {
        // The fifth draw repeats 4 and is drawn again; a press keeps 1, the next one keeps 34 too.
        {2, "ttptpt", {{4, 35, 28, 18, 49}, {1, 30, 24, 37, 44}, {1, 34, 31, 14, 27}, {1, 34, 28, 41, 10}}, 779207208u},
        // With all but the last fixed, a tick draws only the last.
        {4711,
         "tpttpppt",
         {{42, 30, 29, 36, 44}, {42, 10, 28, 6, 22}, {42, 24, 9, 45, 47}, {42, 24, 9, 45, 21}},
         1799609374u},
    };
    for (const SeededRun& run : runs) {
        SCOPED_TRACE("seed " + std::to_string(run.seed) + " " + run.steps);
        Zufall random(run.seed);
        RandomPick pick;
        ASSERT_EQ(pick.press(), Press::Started);
        std::vector<std::vector<int>> shown;
        for (char step : run.steps) {
            if (step == 't') shown.push_back(pick.tick(random));
            else EXPECT_EQ(pick.press(), Press::Fixed);
        }
        EXPECT_EQ(shown, run.shown);
        EXPECT_EQ(random.seed(), run.seedAfter);
    }
}

TEST(RandomPick, EveryTickShowsDistinctNumbersInRangeAndKeepsTheFixedOnes) {
    struct Limits {
        int pickCount;
        int numberRange;
    };
    // 5 of 6 redraws often; 26 of 26 must end with every number once.
    for (const Limits limits : {Limits{5, 50}, Limits{2, 50}, Limits{5, 6}, Limits{26, 26}}) {
        SCOPED_TRACE(std::to_string(limits.pickCount) + " of " + std::to_string(limits.numberRange));
        for (std::uint32_t seed = 0; seed < 50; ++seed) {
            Zufall random(seed);
            RandomPick pick(limits.pickCount, limits.numberRange);
            pick.press();
            std::vector<int> previous;
            for (int round = 0; round < 3 * limits.pickCount; ++round) {
                const std::vector<int> shown = pick.tick(random);
                ASSERT_EQ(shown.size(), static_cast<std::size_t>(limits.pickCount));
                EXPECT_EQ(std::set<int>(shown.begin(), shown.end()).size(), shown.size());
                for (int n : shown) EXPECT_TRUE(n >= 1 && n <= limits.numberRange) << n;
                const auto fixed = static_cast<std::size_t>(pick.index() - 1);
                if (!previous.empty()) {
                    EXPECT_TRUE(std::equal(shown.begin(), shown.begin() + fixed, previous.begin()));
                }
                previous = shown;
                if (round % 3 == 2 && pick.index() < limits.pickCount) pick.press();
            }
        }
    }
}

TEST(RandomPick, PressesStartFixEachPositionThenStop) {
    for (int pickCount : {1, 2, 5}) {
        SCOPED_TRACE("pickCount " + std::to_string(pickCount));
        RandomPick pick(pickCount);
        EXPECT_FALSE(pick.running());
        EXPECT_EQ(pick.press(), Press::Started);
        EXPECT_TRUE(pick.running());
        std::vector<int> captions{pick.index()};
        for (int fix = 1; fix < pickCount; ++fix) {
            EXPECT_EQ(pick.press(), Press::Fixed);
            captions.push_back(pick.index());
        }
        std::vector<int> expected(static_cast<std::size_t>(pickCount));
        for (int i = 0; i < pickCount; ++i) expected[static_cast<std::size_t>(i)] = i + 1;
        EXPECT_EQ(captions, expected);
        EXPECT_EQ(pick.press(), Press::Stopped);
        EXPECT_FALSE(pick.running());
        EXPECT_EQ(pick.index(), 1);
        EXPECT_EQ(pick.press(), Press::Started);
    }
}

// After a stop the old picks are gone: even pressed on before the first tick, a restarted pick draws what
// a new one would.
TEST(RandomPick, ARestartForgetsTheOldPicks) {
    for (bool closedHalfway : {false, true}) {
        SCOPED_TRACE(closedHalfway ? "dialog closed halfway" : "stopped by the button");
        Zufall random(9);
        RandomPick pick;
        pick.press();
        pick.tick(random);
        pick.press();
        pick.press();
        if (closedHalfway) {
            pick.stop();
        } else {
            pick.press();
            pick.press();
            EXPECT_EQ(pick.press(), Press::Stopped);
        }
        EXPECT_FALSE(pick.running());
        EXPECT_EQ(pick.index(), 1);

        Zufall same = random;
        RandomPick fresh;
        fresh.press();
        fresh.press();
        ASSERT_EQ(pick.press(), Press::Started);
        pick.press();
        EXPECT_EQ(pick.tick(random), fresh.tick(same));
    }
}

TEST(RandomPick, PressesBeforeTheFirstTickStillGiveAFullPick) {
    Zufall random(3);
    RandomPick pick;
    pick.press();
    pick.press();
    pick.press();
    const std::vector<int> first = pick.tick(random);
    ASSERT_EQ(first.size(), 5u);
    EXPECT_EQ(std::set<int>(first.begin(), first.end()).size(), 5u);
    // They are fixed from then on like any pick.
    const std::vector<int> second = pick.tick(random);
    EXPECT_EQ(std::vector<int>(second.begin(), second.begin() + 2), std::vector<int>(first.begin(), first.begin() + 2));
}

TEST(RandomPick, LimitsAreHeldToWhatCanBeDrawn) {
    struct Row {
        int pickCount, numberRange, heldCount, heldRange;
    };
    for (const Row& row :
         {Row{5, 50, 5, 50}, Row{30, 50, 26, 50}, Row{5, 3, 3, 3}, Row{5, 80, 5, 50}, Row{-1, 0, 0, 1}}) {
        const RandomPick pick(row.pickCount, row.numberRange);
        EXPECT_EQ(pick.pickCount(), row.heldCount) << row.pickCount << " of " << row.numberRange;
        EXPECT_EQ(pick.numberRange(), row.heldRange) << row.pickCount << " of " << row.numberRange;
    }
    Zufall random(1);
    RandomPick three(5, 3);
    three.press();
    std::vector<int> shown = three.tick(random);
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 3}));
}

}  // namespace
}  // namespace tombolix

namespace tombolix {
namespace {

// The proposal always lies in the range the question names, and is the seed itself wherever it can be.
TEST(LuckyNumber, ProposalLiesInTheQuestionsRange) {
    struct Case {
        std::uint32_t seed;
        std::uint32_t proposal;
    };
    for (const Case& c : {Case{1, 1}, Case{4711, 4711}, Case{99999999, 99999999}, Case{0, 1},
                          Case{100000000, 2}, Case{3812397926u, 3812397926u % 99999999 + 1}, Case{4294967295u, 94967338}}) {
        EXPECT_EQ(luckyNumberProposal(c.seed), c.proposal) << c.seed;
        EXPECT_GE(luckyNumberProposal(c.seed), 1u);
        EXPECT_LE(luckyNumberProposal(c.seed), kHighestLuckyNumber);
    }
}

}  // namespace
}  // namespace tombolix
