// The acceptance rules a candidate row has to pass, in their order, and the history rules against a
// plain field-by-field scan.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "core/base/dates.h"
#include "core/calc/engine.h"
#include "engine_test_support.h"
#include "core/draws/draw_file.h"
#include "core/eval/matching.h"

namespace tombolix {
namespace {

// The Euro numbers default to 9 and 10 unless a test gives others.
Ziehung drawOn(DayNumber date, std::array<int, 5> mains, int euro1 = 9, int euro2 = 10) {
    return test_support::makeDraw(date, mains, euro1, euro2);
}

using test_support::kandidat;

// Main numbers go into slots 0–4 and the Euro numbers into slots 6 and 7; slot 5 keeps its
// default.
AktuelleZiehung currentOf(std::array<int, 5> mains, int euro1, int euro2) {
    AktuelleZiehung a;
    for (std::size_t i = 0; i < 5; ++i) a.numbers[i] = mains[i];
    a.numbers[6] = euro1;
    a.numbers[7] = euro2;
    return a;
}

// A history whose content can be replaced; every replacement is a new generation, as a re-read file.
class ReplaceableHistory : public HistorySource {
public:
    void replace(std::vector<Ziehung> draws) {
        draws_ = std::move(draws);
        // Raising the generation makes this history count as newly read.
        // WindowTablesFollowHistoryAndWindow depends on this to see a replaced history.
        ++generation_;
    }

protected:
    const std::vector<Ziehung>& read() override { return draws_; }
};

// A draw file that cannot be read: shows whether a rule reached the history at all.
class UnreadableHistory : public HistorySource {
protected:
    // Every read throws, so a DrawFileError shows that a rule consulted the history.
    const std::vector<Ziehung>& read() override { throw DrawFileError("unreadable"); }
};

// The window tests below show the start date is exclusive and the end date inclusive: a draw on
// kStart passes, and one on kEnd is refused.
const DayNumber kStart = dayNumber(2020, 1, 3);
const DayNumber kEnd = dayNumber(2021, 1, 1);

// Every check box unticked and the widest cross-sum range: a candidate passes unless the rule under
// test refuses it.
template <class History>
struct Engine {
    Berechnungsoptionen options;
    History history;
    MessageTable messages;
    Zufall random{1};
    EngineHost host;
    AktuelleZiehung current;
    // Members are built in declaration order. The context is built from the members above it, so
    // it must stay declared last.
    EngineContext context{options, history, messages, random, host, current};

    Engine() {
        // Check boxes are numbered from 1 to kCheckBoxCount and cast to Check.
        for (int n = 1; n <= kCheckBoxCount; ++n) options.setChecked(static_cast<Check>(n), false);
        options.setPosition(Spin::CrossSumLowest, 21);
        options.setPosition(Spin::CrossSumHighest, 239);
        options.startDate = kStart;
        options.endDate = kEnd;
    }
    // Row defaults to 1, and OverlapWithEarlierTips shows that row 1 never compares against
    // earlier tips.
    bool accepts(const Kandidat& k, int row = 1) { return acceptCandidate(context, k, row); }
};

class AcceptanceTest : public ::testing::Test {
protected:
    Engine<ReplaceableHistory> e;
};

TEST_F(AcceptanceTest, ConsecutiveNumberRules) {
    struct Case {
        std::array<int, 5> mains;
        Check checkBox;
        bool passes;
    };
    const Case cases[] = {
        {{3, 4, 20, 33, 41}, Check::ForcedPair, true},     // forced pair present
        {{3, 5, 20, 33, 41}, Check::ForcedPair, false},    // no two consecutive numbers
        {{3, 10, 20, 40, 41}, Check::ForcedPair, true},    // the pair at the last two positions counts
        {{10, 11, 12, 30, 40}, Check::NoRunOfThree, false}, // a triple
        {{20, 30, 31, 32, 33}, Check::NoRunOfThree, false}, // a run of four holds a triple
        {{10, 11, 30, 31, 40}, Check::NoRunOfThree, true},  // two separate pairs
        {{1, 2, 20, 44, 45}, Check::NoRunOfThree, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << optionRow(c.checkBox).name << " " << c.mains[0] << " " << c.mains[1]);
        // Each case first shows the candidate passes with the box off, then gets the expected
        // verdict with it on. It ends with the box off, so the next case starts clean.
        e.options.setChecked(c.checkBox, false);
        EXPECT_TRUE(e.accepts(kandidat(c.mains)));
        e.options.setChecked(c.checkBox, true);
        EXPECT_EQ(e.accepts(kandidat(c.mains)), c.passes);
        e.options.setChecked(c.checkBox, false);
    }
}

TEST_F(AcceptanceTest, CrossSumBoundsAreInclusive) {
    e.options.setPosition(Spin::CrossSumLowest, 60);
    e.options.setPosition(Spin::CrossSumHighest, 150);
    // The bounds are inclusive at both ends. The sums 60 and 150 pass, while 59 and 151 are
    // refused.
    EXPECT_FALSE(e.accepts(kandidat({5, 10, 12, 15, 17})));  // 59
    EXPECT_TRUE(e.accepts(kandidat({5, 10, 12, 15, 18})));   // 60
    EXPECT_TRUE(e.accepts(kandidat({20, 25, 30, 35, 40})));  // 150
    EXPECT_FALSE(e.accepts(kandidat({20, 25, 30, 35, 41}))); // 151
}

TEST_F(AcceptanceTest, OverlapWithEarlierTips) {
    using Tips = std::vector<std::array<int, 5>>;
    // The names say how many numbers each earlier tip shares with the candidate. For example,
    // shares3 has 5, 12 and 23 in common.
    const Kandidat candidate = kandidat({5, 12, 23, 34, 45});
    const std::array<int, 5> shares3{5, 12, 23, 1, 2};
    const std::array<int, 5> shares2{5, 12, 1, 2, 3};
    const std::array<int, 5> shares1{5, 1, 2, 3, 4};
    const std::array<int, 5> shares0{1, 2, 3, 4, 6};
    const std::array<int, 5> emptyRow{0, 0, 0, 0, 0};
    // A repeated number in a locked row counts once: the candidate's numbers are counted.
    const std::array<int, 5> repeats{5, 5, 5, 12, 23};
    struct Case {
        const char* what;
        Tips tips;
        bool cb3, cb24, cb27;
        int maximum, minimum;
        int row;
        bool passes;
    };
    // Fields are: box 3 (maximum), box 24 (minimum), box 27 (per tip), the two spin values and the
    // candidate's row. In the first case, per-tip mode refuses because row 1 shares 3, which is
    // above the maximum of 2. In overall mode, the same tips pass.
    const Case cases[] = {
        {"3 with row 1, 1 with row 2, per tip", {shares3, shares1}, true, true, true, 2, 1, 3, false},
        {"3 with row 1, 1 with row 2, overall", {shares3, shares1}, true, true, false, 2, 1, 3, true},
        {"per tip without the other two boxes", {shares3, shares1}, false, false, true, 2, 1, 3, false},
        {"row 1 never compares", {shares3, shares1}, true, true, true, 2, 1, 1, true},
        {"every tip above the maximum", {shares3, shares3}, true, false, false, 2, 1, 2, false},
        {"one tip within the maximum", {shares3, shares2}, true, false, false, 2, 1, 2, true},
        {"no tip reaches the minimum", {shares0, shares1}, false, true, false, 2, 2, 2, false},
        {"one tip reaches the minimum", {shares0, shares2}, false, true, false, 2, 2, 2, true},
        {"an empty earlier row shares nothing", {shares1, emptyRow}, true, true, true, 2, 1, 3, false},
        {"a zero minimum accepts an empty row", {shares1, emptyRow}, true, true, true, 2, 0, 3, true},
        {"repeated numbers count once (3 ≤ 3)", {repeats}, false, false, true, 3, 1, 2, true},
        {"repeated numbers count once (3 > 2)", {repeats}, false, false, true, 2, 1, 2, false},
        {"all boxes off", {shares3, shares0}, false, false, false, 0, 5, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case sets all three boxes and both spins, so nothing carries over from the case
        // before.
        e.context.tippspeicher = c.tips;
        e.options.setChecked(Check::OverlapMaximum, c.cb3);
        e.options.setChecked(Check::OverlapMinimum, c.cb24);
        e.options.setChecked(Check::OverlapWithEveryTip, c.cb27);
        e.options.setPosition(Spin::OverlapMaximum, c.maximum);
        e.options.setPosition(Spin::OverlapMinimum, c.minimum);
        EXPECT_EQ(e.accepts(candidate, c.row), c.passes);
    }
}

TEST_F(AcceptanceTest, LastThreeDraws) {
    // Candidate shares one main number and its first Euro number with the draw under test.
    const Kandidat candidate = kandidat({5, 10, 20, 30, 40}, 3, 9);
    const AktuelleZiehung shared = currentOf({5, 12, 23, 34, 45}, 7, 3);
    struct Rule {
        Check checkBox;
        Spin upDown;
        // A pointer to member picks which of the three LastDraws slots holds the shared draw.
        AktuelleZiehung LastDraws::*draw;
    };
    const Rule rules[] = {{Check::LastDrawLimit, Spin::LastDrawLimit, &LastDraws::letzte},
                          {Check::DrawBeforeLimit, Spin::DrawBeforeLimit, &LastDraws::vorletzte},
                          {Check::ThirdLastDrawLimit, Spin::ThirdLastDrawLimit, &LastDraws::vorvorletzte}};
    for (const Rule& rule : rules) {
        SCOPED_TRACE(testing::Message() << optionRow(rule.checkBox).name);
        // Resetting first leaves the two other slots default-constructed, so only the draw for the
        // rule under test is shared.
        e.context.last = LastDraws{};
        e.context.last.*rule.draw = shared;
        e.options.setChecked(rule.checkBox, true);
        e.options.setPosition(rule.upDown, 1);

        e.options.setChecked(Check::EuroNumbersCount, true);
        EXPECT_FALSE(e.accepts(candidate)) << "one main and one Euro number make 2 > 1";
        e.options.setChecked(Check::EuroNumbersCount, false);
        EXPECT_TRUE(e.accepts(candidate)) << "main numbers only: 1";
        e.options.setChecked(Check::EuroNumbersCount, true);
        // A limit of 2 accepts the 1 + 1 = 2 shared numbers, so the limit itself is allowed.
        e.options.setPosition(rule.upDown, 2);
        EXPECT_TRUE(e.accepts(candidate));
        e.options.setPosition(rule.upDown, 0);
        EXPECT_TRUE(e.accepts(candidate)) << "a limit of 0 is left to the pool";
        e.options.setPosition(rule.upDown, 1);
        e.options.setChecked(rule.checkBox, false);
        EXPECT_TRUE(e.accepts(candidate));
        // Both boxes end unticked, so the next rule is tested alone.
        e.options.setChecked(Check::EuroNumbersCount, false);
    }
}

TEST_F(AcceptanceTest, EvenOddAndPrimeCounts) {
    e.options.setChecked(Check::MinimumEven, true);
    e.options.setPosition(Spin::MinimumEven, 3);
    // {2,4,5,7,9} has two even numbers, below the minimum of 3; {2,4,6,7,9} has three.
    EXPECT_FALSE(e.accepts(kandidat({2, 4, 5, 7, 9})));
    EXPECT_TRUE(e.accepts(kandidat({2, 4, 6, 7, 9})));
    e.options.setChecked(Check::MinimumEven, false);

    e.options.setChecked(Check::MinimumOdd, true);
    e.options.setPosition(Spin::MinimumOdd, 3);
    EXPECT_FALSE(e.accepts(kandidat({2, 4, 6, 7, 9})));
    EXPECT_TRUE(e.accepts(kandidat({2, 4, 5, 7, 9})));
    e.options.setChecked(Check::MinimumOdd, false);

    e.options.setChecked(Check::MinimumPrimes, true);
    e.options.setPosition(Spin::MinimumPrimes, 2);
    // The first candidate has two primes, 2 and 3; the second has only 2. Primes among the Euro
    // numbers, 3 and 5, do not help.
    EXPECT_TRUE(e.accepts(kandidat({2, 3, 10, 20, 30})));
    EXPECT_FALSE(e.accepts(kandidat({2, 10, 20, 30, 40})));
    EXPECT_FALSE(e.accepts(kandidat({2, 10, 20, 30, 40}, 3, 5))) << "Euro numbers are not counted";

    // Of 1, 2, 47, 49 and 50, only 2 and 47 are prime: 1 is not, and 49 is 7 × 7.
    EXPECT_EQ(primzahlen(kandidat({1, 2, 47, 49, 50})), 2);
    EXPECT_EQ(primzahlen(kandidat({3, 5, 7, 11, 13})), 5);
    EXPECT_EQ(primzahlen(kandidat({1, 9, 15, 21, 25})), 0);
}

TEST_F(AcceptanceTest, KnownInTheMainWindow) {
    const std::array<int, 5> mains{4, 15, 26, 37, 48};
    const Kandidat candidate = kandidat(mains, 1, 2);
    e.options.setChecked(Check::HistoryRule, true);
    // With a limit of 5 and all five main numbers drawn, a matching draw inside the window refuses
    // the candidate.
    e.options.setPosition(Spin::HistoryHits, 5);
    struct Case {
        const char* what;
        DayNumber date;
        bool passes;
    };
    const Case cases[] = {
        {"on the start date", kStart, true},
        {"the day after the start", kStart + 1, false},
        {"on the end date", kEnd, false},
        {"after the end date", kEnd + 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The first draw lies before the window and shares no number with the candidate. Only the
        // second draw's date decides the verdict.
        e.history.replace({drawOn(kStart - 30, {1, 2, 3, 5, 6}), drawOn(c.date, mains)});
        EXPECT_EQ(e.accepts(candidate), c.passes);
        // With only the history rule ticked, Secheroderfuenfer gives the same verdict as the full
        // acceptance.
        EXPECT_EQ(Secheroderfuenfer(e.context, candidate), c.passes);
    }
}

TEST_F(AcceptanceTest, EuroNumbersCountInTheHistoryWhenAsked) {
    // Four main numbers in common, Euro numbers 1 and 2 drawn as 2 and 1.
    e.history.replace({drawOn(kStart + 10, {4, 15, 26, 37, 49}, 2, 1)});
    e.options.setChecked(Check::HistoryRule, true);
    // The range is widened to upDown6Maximum(true) before position 6 is set, because Euro hits
    // push counts above five.
    e.options.setRange(Spin::HistoryHits, 3, upDown6Maximum(true));
    e.options.setPosition(Spin::HistoryHits, 6);
    e.options.setChecked(Check::EuroNumbersCount, true);
    // The draw's Euro numbers 2 and 1 match 1 and 2 regardless of order. That makes 4 + 2 = 6,
    // which reaches the limit of 6.
    EXPECT_FALSE(e.accepts(kandidat({4, 15, 26, 37, 48}, 1, 2)));  // 4 + 2
    EXPECT_TRUE(e.accepts(kandidat({4, 15, 26, 37, 48}, 1, 3)));   // 4 + 1
    e.options.setChecked(Check::EuroNumbersCount, false);
    EXPECT_TRUE(e.accepts(kandidat({4, 15, 26, 37, 48}, 1, 2)));
    e.options.setPosition(Spin::HistoryHits, 4);
    // Counting main numbers only gives 4, which reaches a limit of 4.
    EXPECT_FALSE(e.accepts(kandidat({4, 15, 26, 37, 48}, 1, 2)));
}

TEST_F(AcceptanceTest, RecentWindowCountsFortnightsBackFromTheEnd) {
    const std::array<int, 5> drawn{4, 15, 26, 37, 48};
    const Kandidat candidate = kandidat({4, 15, 26, 30, 40});  // three in common
    e.options.setChecked(Check::RecentRule, true);
    e.options.setPosition(Spin::RecentHits, 3);
    e.options.setPosition(Spin::RecentDraws, 20);  // 280 days
    e.options.startDate = kEnd;     // the main window plays no part
    struct Case {
        DayNumber date;
        bool passes;
    };
    // The recent window is (end − 280, end]. So kEnd − 280 lies on the exclusive start and passes,
    // while kEnd − 279 and kEnd lie inside and are refused.
    const Case cases[] = {{kEnd - 280, true}, {kEnd - 279, false}, {kEnd, false}, {kEnd + 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "days before the end: " << kEnd - c.date);
        e.history.replace({drawOn(c.date, drawn)});
        EXPECT_EQ(e.accepts(candidate), c.passes);
        EXPECT_EQ(dreierodervierer(e.context, candidate), c.passes);
    }
    e.history.replace({drawOn(kEnd - 279, drawn)});
    e.options.setPosition(Spin::RecentHits, 4);
    // Three numbers in common stay below a limit of 4, so the draw inside the window no longer
    // refuses.
    EXPECT_TRUE(e.accepts(candidate));
}

TEST_F(AcceptanceTest, WindowTablesFollowHistoryAndWindow) {
    const std::array<int, 5> mains{4, 15, 26, 37, 48};
    const Kandidat candidate = kandidat(mains);
    e.options.setChecked(Check::HistoryRule, true);
    e.options.setChecked(Check::RecentRule, true);
    e.options.setPosition(Spin::HistoryHits, 5);
    e.options.setPosition(Spin::RecentHits, 5);
    e.options.setPosition(Spin::RecentDraws, 4);  // 56 days

    // The only draw shares no number with the candidate, so nothing refuses it.
    e.history.replace({drawOn(kEnd - 100, {1, 2, 3, 5, 6})});
    EXPECT_TRUE(e.accepts(candidate));

    // replace starts a new generation, so the rules must see the added matching draw rather than
    // the earlier content.
    e.history.replace({drawOn(kEnd - 100, {1, 2, 3, 5, 6}), drawOn(kEnd - 100, mains)});
    EXPECT_FALSE(e.accepts(candidate)) << "a new history generation is read";
    EXPECT_FALSE(Secheroderfuenfer(e.context, candidate));
    EXPECT_TRUE(dreierodervierer(e.context, candidate)) << "100 days back is outside 56 days";

    // With the end at kEnd − 101, the draw at kEnd − 100 falls after the end and leaves both
    // windows.
    e.options.endDate = kEnd - 101;
    EXPECT_TRUE(e.accepts(candidate)) << "the window moved";
    // The recent window now runs from kEnd − 106 (exclusive) to kEnd − 50, which holds kEnd − 100,
    // so both rules refuse.
    e.options.endDate = kEnd - 50;
    EXPECT_FALSE(e.accepts(candidate));
    EXPECT_FALSE(dreierodervierer(e.context, candidate));
    // The draw now lies exactly on the exclusive start of the main window.
    e.options.startDate = kEnd - 100;
    EXPECT_TRUE(Secheroderfuenfer(e.context, candidate)) << "the start date is excluded";
}

TEST(AcceptanceOrderTest, HistoryIsReadOnlyWhenTheCheapRulesPassed) {
    Engine<UnreadableHistory> e;
    e.options.setChecked(Check::HistoryRule, true);
    e.options.setChecked(Check::MinimumPrimes, true);
    e.options.setPosition(Spin::MinimumPrimes, 5);
    e.options.setPosition(Spin::CrossSumLowest, 100);
    // The sum 1 + 2 + 4 + 6 + 8 = 21 is below 100, so the candidate is refused before the throwing
    // history is touched.
    EXPECT_FALSE(e.accepts(kandidat({1, 2, 4, 6, 8}))) << "the cross sum refuses it before the history";
    // The prime rule comes after the history rules, so the history is read although it would fail.
    EXPECT_THROW(e.accepts(kandidat({10, 20, 30, 40, 45})), DrawFileError);
    e.options.setChecked(Check::HistoryRule, false);
    e.options.setChecked(Check::RecentRule, true);
    EXPECT_THROW(e.accepts(kandidat({10, 20, 30, 40, 45})), DrawFileError);
    e.options.setChecked(Check::RecentRule, false);
    // With both history rules off, the prime rule refuses (0 primes against 5) without reading the
    // history.
    EXPECT_FALSE(e.accepts(kandidat({10, 20, 30, 40, 45})));
}

// ---- the history rules against the field-by-field comparison ----

// Scans the draws as the literal rule does: each draw of the window compared by Zettelcheck.
bool referencePasses(const std::vector<Ziehung>& draws, DayNumber start, DayNumber end, int x, bool withEuro,
                     const Kandidat& candidate) {
    // The candidate's values are turned into text because Zettelcheck compares a TipTexts tip
    // against the draw.
    std::array<std::string, 7> texts;
    for (std::size_t i = 0; i < 7; ++i) texts[i] = std::to_string(candidate.values[i]);
    TipTexts tip;
    for (std::size_t i = 0; i < 7; ++i) tip[i] = texts[i];
    for (std::size_t i = 0; i < draws.size(); ++i) {
        const Ziehung& z = draws[i];
        // This uses the same window as the rules: the start is exclusive and the end inclusive.
        if (!(start < z.date && z.date <= end)) continue;
        const Trefferbild t = Zettelcheck(tip, AktuelleZiehung::from(z, static_cast<int>(i)));
        // The first draw in the window reaching x hits refuses; Euro hits count only when withEuro
        // is set.
        if (t.mainHits + (withEuro ? t.euroHits() : 0) >= x) return false;
    }
    return true;
}

// Five different numbers from 1 to 12.
std::array<int, 5> fiveOf(std::mt19937& rng) {
    // Drawing only from 1 to 12 makes draws and candidates overlap heavily.
    std::array<int, 12> all{};
    std::iota(all.begin(), all.end(), 1);
    std::shuffle(all.begin(), all.end(), rng);
    return {all[0], all[1], all[2], all[3], all[4]};
}

// The bit-set scans against the field-by-field count: damaged draws, Euro numbers so high that main and
// Euro numbers no longer share one bit set, candidates with a main number above the Euro numbers' place
// in it, and equal Euro numbers.
TEST(HistoryRuleTest, FastScansMatchFieldByField) {
    // The fixed seed keeps every run on the same histories and candidates.
    std::mt19937 rng(20240517);
    auto uniform = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    // Values a damaged record may hold: zero, above 50, above 63, the byte's maximum.
    const std::array<int, 5> odd{0, 55, 64, 200, 255};

    Engine<ReplaceableHistory> e;
    int refused = 0;
    int checked = 0;
    for (int h = 0; h < 150; ++h) {
        std::vector<Ziehung> draws;
        DayNumber date = kStart;
        const int count = uniform(5, 120);
        // This picks the highest Euro number for the history. Values of 0 and above 50 also occur.
        const int euroTop = std::array<int, 4>{10, 12, 30, 55}[static_cast<std::size_t>(uniform(0, 3))];
        const bool damaged = uniform(0, 1) == 1;
        for (int d = 0; d < count; ++d) {
            // Dates strictly increase by 3 or 4 days per draw.
            date += uniform(0, 1) ? 3 : 4;
            // Few different numbers make many hits, so the thresholds are actually reached.
            std::array<int, 5> mains = fiveOf(rng);
            if (damaged && uniform(0, 3) == 0)
                mains[static_cast<std::size_t>(uniform(0, 4))] = odd[static_cast<std::size_t>(uniform(0, 4))];
            // In damaged histories, some draws repeat a main number.
            if (damaged && uniform(0, 3) == 0) mains[1] = mains[0];
            draws.push_back(drawOn(date, mains, uniform(0, euroTop), uniform(0, euroTop)));
        }
        e.history.replace(draws);
        // The start may fall before the first draw, and the window may be 0 to 400 days long.
        e.options.startDate = kStart + uniform(-5, 200);
        e.options.endDate = e.options.startDate + uniform(0, 400);

        for (int c = 0; c < 40; ++c) {
            std::array<int, 5> mains = fiveOf(rng);
            // Candidates may hold a repeated number, an odd value, or a first number from 13 to
            // 50; they are sorted after these changes.
            if (uniform(0, 4) == 0) mains[4] = mains[3];
            if (uniform(0, 9) == 0) mains[2] = odd[static_cast<std::size_t>(uniform(0, 4))];
            if (uniform(0, 4) == 0) mains[0] = uniform(13, 50);
            std::sort(mains.begin(), mains.end());
            const Kandidat candidate = kandidat(mains, uniform(0, euroTop), uniform(0, euroTop));
            const bool withEuro = uniform(0, 1) == 1;
            e.options.setChecked(Check::EuroNumbersCount, withEuro);
            e.options.setRange(Spin::HistoryHits, 3, upDown6Maximum(withEuro));
            e.options.setPosition(Spin::HistoryHits, uniform(3, 7));
            e.options.setPosition(Spin::RecentHits, uniform(2, 6));
            e.options.setPosition(Spin::RecentDraws, uniform(4, 30));
            const int x6 = e.options.position(Spin::HistoryHits);
            const int x17 = e.options.position(Spin::RecentHits);
            const DayNumber end = e.options.endDate;
            // The recent window starts 14 days per RecentDraws position before the end, as in
            // RecentWindowCountsFortnightsBackFromTheEnd.
            const DayNumber recentStart = end - 14.0 * e.options.position(Spin::RecentDraws);

            const bool known = referencePasses(draws, e.options.startDate, end, x6, withEuro, candidate);
            const bool recent = referencePasses(draws, recentStart, end, x17, withEuro, candidate);
            ASSERT_EQ(Secheroderfuenfer(e.context, candidate), known) << "history " << h << " candidate " << c;
            ASSERT_EQ(dreierodervierer(e.context, candidate), recent) << "history " << h << " candidate " << c;
            refused += (known ? 0 : 1) + (recent ? 0 : 1);
            checked += 2;
        }
    }
    // Both outcomes must be well represented, or the comparison proves little.
    EXPECT_GT(refused, checked / 10);
    EXPECT_LT(refused, checked - checked / 10);
}

}  // namespace
}  // namespace tombolix
