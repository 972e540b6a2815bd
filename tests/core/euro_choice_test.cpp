// The Euro-number choice: rarest, longest outstanding or random, exclusions and the run budget.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "core/base/dates.h"
#include "core/calc/engine.h"
#include "../support/draws.h"

namespace tombolix {
namespace {

const DayNumber kJan02 = dayNumber(2015, 1, 2);

Ziehung euroDraw(DayNumber date, int euro1, int euro2) {
    return test::drawOf(date, std::array<int, 5>{1, 2, 3, 4, 5}, euro1, euro2);
}

// Weekly draws in which Euro number e is drawn counts[e − 1] times, never twice in one draw.
std::vector<Ziehung> euroHistoryWithCounts(std::vector<int> counts) {
    std::vector<Ziehung> draws;
    for (DayNumber date = kJan02;; date += 7) {
        std::vector<int> order(counts.size());
        for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            return counts[static_cast<std::size_t>(a)] > counts[static_cast<std::size_t>(b)];
        });
        if (counts[static_cast<std::size_t>(order[0])] == 0) break;
        --counts[static_cast<std::size_t>(order[0])];
        --counts[static_cast<std::size_t>(order[1])];
        draws.push_back(euroDraw(date, order[0] + 1, order[1] + 1));
    }
    return draws;
}

// Frequencies 12 9 15 9 20 11 14 10 for the Euro numbers 1 … 8.
const std::vector<Ziehung> kFrequencies = euroHistoryWithCounts({12, 9, 15, 9, 20, 11, 14, 10});

// Overdue values 3 7 1 7 2 5 1 4 for 1 … 8 (frequencies 2 1 2 1 2 2 1 3); the newest draw holds 3 and 7.
const std::vector<Ziehung> kSeven = {euroDraw(kJan02, 2, 4),      euroDraw(kJan02 + 7, 6, 8),
                                     euroDraw(kJan02 + 14, 6, 8), euroDraw(kJan02 + 21, 8, 1),
                                     euroDraw(kJan02 + 28, 1, 5), euroDraw(kJan02 + 35, 5, 3),
                                     euroDraw(kJan02 + 42, 3, 7)};

// A history the test can replace, telling the engine by its generation.
class SwappableHistory : public HistorySource {
public:
    explicit SwappableHistory(std::vector<Ziehung> draws) : list(std::move(draws)) {}
    std::vector<Ziehung> list;
    std::uint64_t gen = 7;

protected:
    const std::vector<Ziehung>& read() override {
        generation_ = gen;
        return list;
    }
};

class Euro {
public:
    explicit Euro(std::vector<Ziehung> draws, std::uint32_t seed = 1) : history(std::move(draws)), random(seed) {
        options.eurozahlMax = 8;
        options.startDate = kFirstDrawDay;
        options.endDate = dayNumber(2030, 1, 1);
        context.maxLaeufe = 1000;
    }
    Euro& radios(int first, int second) {
        options.setRadio(Radio::FirstEuro, first);
        options.setRadio(Radio::SecondEuro, second);
        return *this;
    }
    // The two Euro numbers of a fresh candidate.
    std::array<int, 2> choose() {
        Kandidat k;
        chooseEuroNumbers(context, k);
        return {k.values[5], k.values[6]};
    }

    Berechnungsoptionen options;
    SwappableHistory history;
    MessageTable messages;
    Zufall random;
    EngineHost host;
    AktuelleZiehung current;
    EngineContext context{options, history, messages, random, host, current};
};

TEST(EuroChoice, HistoryHelpersGiveTheWantedLists) {
    const MessageTable m;
    const DayNumber end = dayNumber(2030, 1, 1);
    std::vector<int> fr;
    const Statistic f = euroFrequency(kFrequencies, kFirstDrawDay, end, 8);
    for (const StatisticBar& b : f.bars) fr.push_back(b.y);
    EXPECT_EQ(fr, (std::vector<int>{12, 9, 15, 9, 20, 11, 14, 10}));
    std::vector<int> od;
    for (const StatisticBar& b : euroOverdue(kSeven, kFirstDrawDay, end, 8).bars) od.push_back(b.y);
    EXPECT_EQ(od, (std::vector<int>{3, 7, 1, 7, 2, 5, 1, 4}));
}

struct ChoiceCase {
    const char* name;
    const std::vector<Ziehung>* history;
    int radio1, radio2;
    std::array<int, 2> expected;
};

TEST(EuroChoice, RarestAndLongestOutstanding) {
    const ChoiceCase cases[] = {
        // 4 is the higher of the two 9s; blocked, the second pick is 2.
        {"rarest twice", &kFrequencies, 1, 1, {2, 4}},
        // 4 is the higher of the two 7s; its value set to 0, the lowest remaining 7 is 2.
        {"longest twice", &kSeven, 2, 2, {2, 4}},
        // Rarest: 7 is the highest of 2, 4, 7 (drawn once), then 4.
        {"rarest twice, other history", &kSeven, 1, 1, {4, 7}},
        {"rarest then longest", &kSeven, 1, 2, {2, 7}},
        {"longest then rarest", &kSeven, 2, 1, {4, 7}},
    };
    for (const ChoiceCase& c : cases) {
        Euro e(*c.history);
        e.radios(c.radio1, c.radio2);
        EXPECT_EQ(e.choose(), c.expected) << c.name;
        EXPECT_EQ(e.context.laufzaehler, 2) << c.name;
        EXPECT_EQ(e.random.seed(), 1u) << c.name;  // no random number consumed
        EXPECT_TRUE(e.context.euroChoiceRan) << c.name;
    }
}

TEST(EuroChoice, RandomPicksAreDrawnAgainUntilTheyDiffer) {
    // Seed 25 draws 6, 6, 3 from 0 … 7: the first pick 7, a second 7 drawn again, then 4.
    for (int radio : {0, -1}) {
        Euro e(kSeven, 25);
        e.radios(radio, radio);
        EXPECT_EQ(e.choose(), (std::array<int, 2>{4, 7})) << radio;
        EXPECT_EQ(e.context.laufzaehler, 3) << radio;
        Zufall expected(25);
        for (int i = 0; i < 3; ++i) expected.next(8);
        EXPECT_EQ(e.random.seed(), expected.seed()) << radio;
    }
}

TEST(EuroChoice, RandomPicksAreTwoDifferentNumbersSmallerFirst) {
    std::set<int> seen;
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        Euro e(kSeven, seed);
        e.options.eurozahlMax = 10;
        const auto [a, b] = e.choose();
        EXPECT_LT(a, b) << seed;
        EXPECT_GE(a, 1) << seed;
        EXPECT_LE(b, 10) << seed;
        seen.insert(a);
        seen.insert(b);
    }
    EXPECT_EQ(seen.size(), 10u);
}

TEST(EuroChoice, RecentlyDrawnNumbersAreSkipped) {
    // Rarest first: 7 was drawn in the newest draw, so 4 instead; then 2, as 4 and 7 are blocked.
    Euro e(kSeven);
    e.radios(1, 1);
    e.options.setChecked(Check::FirstEuroNotRecent, true);
    e.options.setPosition(Spin::FirstEuroRecentDraws, 1);
    EXPECT_EQ(e.choose(), (std::array<int, 2>{2, 4}));
    EXPECT_EQ(e.context.laufzaehler, 3);

    // Random picks never take 3, 7 (newest draw) or 5 (the one before) with both exclusions at 2.
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        Euro r(kSeven, seed);
        r.options.setChecked(Check::FirstEuroNotRecent, true);
        r.options.setChecked(Check::SecondEuroNotRecent, true);
        r.options.setPosition(Spin::FirstEuroRecentDraws, 2);
        r.options.setPosition(Spin::SecondEuroRecentDraws, 2);
        const auto [a, b] = r.choose();
        for (int n : {a, b}) EXPECT_TRUE(n != 3 && n != 5 && n != 7) << seed << ": " << n;
        EXPECT_LT(a, b) << seed;
    }
}

struct BudgetCase {
    const char* name;
    int before;             // Laufzaehler before the call, relative to MaxLaeufe
    bool excludeNewest;     // CheckBox16 with UpDown19 = 1
    std::array<int, 2> expected;
};

TEST(EuroChoice, AnExceededBudgetEndsTheChoiceAtOnce) {
    const BudgetCase cases[] = {
        {"room for both picks", -2, false, {4, 7}},
        // The second pick is made, then the budget is exceeded: no exchange.
        {"room for one pick", -1, false, {7, 4}},
        {"no room", 0, false, {7, 0}},
        // 7 is refused, then the budget is exceeded: the first number stays 0.
        {"refused pick, no room", 0, true, {0, 0}},
        {"refused pick, then room for one", -2, true, {4, 2}},
    };
    for (const BudgetCase& c : cases) {
        Euro e(kSeven);
        e.radios(1, 1);
        e.options.setChecked(Check::FirstEuroNotRecent, c.excludeNewest);
        e.options.setPosition(Spin::FirstEuroRecentDraws, 1);
        e.context.laufzaehler = e.context.maxLaeufe + c.before;
        EXPECT_EQ(e.choose(), c.expected) << c.name;
    }
}

TEST(EuroChoice, ReadsTheWindowAtEveryCall) {
    Euro e(kSeven);
    e.radios(2, 2);
    EXPECT_EQ(e.choose(), (std::array<int, 2>{2, 4}));

    // Up to the sixth draw 7 was never drawn: 2, 4 and 7 have waited six draws.
    e.options.endDate = kJan02 + 35;
    EXPECT_EQ(e.choose(), (std::array<int, 2>{2, 7}));

    e.options.endDate = dayNumber(2030, 1, 1);
    e.options.eurozahlMax = 10;  // 9 and 10 were never drawn
    EXPECT_EQ(e.choose(), (std::array<int, 2>{2, 10}));

    e.options.eurozahlMax = 8;
    EXPECT_EQ(e.choose(), (std::array<int, 2>{2, 4}));

    // A new content of the history under the same window.
    e.history.list.pop_back();
    ++e.history.gen;
    EXPECT_EQ(e.choose(), (std::array<int, 2>{2, 7}));
}

TEST(EuroChoice, TheMarksOfOneCallDoNotReachTheNext) {
    Euro e(kFrequencies);
    e.radios(1, 1);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(e.choose(), (std::array<int, 2>{2, 4})) << i;
}

}  // namespace
}  // namespace tombolix
