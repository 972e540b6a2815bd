// Comparing a tip row with the current draw: hit picture, code, winning test, classes, counting table.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "core/base/convert.h"
#include "core/base/dates.h"
#include "core/eval/matching.h"

namespace tombolix {
namespace {

// Main numbers go to indexes 0 to 4 and Euro numbers to 6 and 7; index 5 keeps its default. The
// date is 03.01.2020 unless one is given.
AktuelleZiehung drawOf(std::array<int, 5> mains, int euro1, int euro2, DayNumber date = dayNumber(2020, 1, 3)) {
    AktuelleZiehung d;
    d.date = date;
    for (std::size_t i = 0; i < 5; ++i) d.numbers[i] = mains[i];
    d.numbers[6] = euro1;
    d.numbers[7] = euro2;
    return d;
}

// Copies the seven tip texts, five mains then two Euro numbers, into the TipTexts form that
// Zettelcheck takes.
TipTexts viewsOf(const std::array<std::string, 7>& texts) {
    TipTexts v;
    for (std::size_t i = 0; i < 7; ++i) v[i] = texts[i];
    return v;
}

// The comparison walked field by field, converting at every step and stopping at the first failure.
Trefferbild referenceCheck(const std::array<std::string, 7>& tip, const AktuelleZiehung& draw) {
    Trefferbild t;
    // The outer loop runs over the draw's main numbers and the inner one over tip fields. Each
    // field is converted again for every drawn number, and a field equal to k drawn numbers counts
    // k hits: five tips of 3 against five drawn 3s give 25.
    for (int d = 0; d < 5; ++d) {
        for (std::size_t i = 0; i < 5; ++i) {
            const auto v = toInt(tip[i]);
            // A field that does not convert ends the whole walk. Hits already found stay, and no
            // later drawn number or field is compared. Tip 3 12 "" 40 44 against a draw opening
            // with 3 compares fields 0 and 1 with 3 only, giving 1 hit at position 0.
            if (!v) return t;
            if (*v == draw.main(d)) {
                t.positions[i] = true;
                ++t.mainHits;
            }
        }
    }
    // For each drawn Euro number, tip Euro 1 and then tip Euro 2 are converted and compared. An
    // empty first Euro field stops before any comparison. An empty second one stops after Euro 1
    // has been compared with the first drawn Euro only.
    for (int e = 0; e < 2; ++e) {
        const auto v1 = toInt(tip[5]);
        if (!v1) return t;
        if (*v1 == draw.euro(e)) t.euro1 = true;
        const auto v2 = toInt(tip[6]);
        if (!v2) return t;
        if (*v2 == draw.euro(e)) t.euro2 = true;
    }
    return t;
}

// The expected result of one tip: hits, which tip fields hit, both Euro flags, the code and
// whether the tip wins.
struct CheckCase {
    const char* name;
    std::array<std::string, 7> tip;
    int mainHits;
    std::array<bool, 5> positions;
    bool euro1;
    bool euro2;
    int code;
    bool wins;
};

TEST(Zettelcheck, GoldenCasesAgainstDraw3_12_17_40_44_Euro5_7) {
    const AktuelleZiehung draw = drawOf({3, 12, 17, 40, 44}, 5, 7);
    // The code is mainHits × 100 + 10 for Euro 2 + 1 for Euro 1, so three hits with the second
    // Euro give 310. Winning needs a code of 201 or more, or 111: 200, 101, 110 and 11 lose.
    const std::vector<CheckCase> cases = {
        {"three hits second euro", {"3", "12", "25", "40", "49", "2", "5"}, 3, {1, 1, 0, 1, 0}, false, true, 310, true},
        {"two hits no euro", {"3", "12", "1", "2", "6", "8", "9"}, 2, {1, 1, 0, 0, 0}, false, false, 200, false},
        {"two hits first euro", {"3", "12", "1", "2", "6", "5", "9"}, 2, {1, 1, 0, 0, 0}, true, false, 201, true},
        {"two hits second euro", {"1", "2", "6", "44", "40", "9", "7"}, 2, {0, 0, 0, 1, 1}, false, true, 210, true},
        {"one hit both euros", {"1", "2", "6", "8", "17", "7", "5"}, 1, {0, 0, 0, 0, 1}, true, true, 111, true},
        {"one hit first euro", {"3", "1", "2", "6", "8", "5", "9"}, 1, {1, 0, 0, 0, 0}, true, false, 101, false},
        {"one hit second euro", {"3", "1", "2", "6", "8", "9", "7"}, 1, {1, 0, 0, 0, 0}, false, true, 110, false},
        {"no hit both euros", {"1", "2", "6", "8", "9", "5", "7"}, 0, {}, true, true, 11, false},
        {"all five, both euros", {"44", "40", "17", "12", "3", "7", "5"}, 5, {1, 1, 1, 1, 1}, true, true, 511, true},
        {"repeated tip numbers count per field", {"3", "3", "12", "12", "12", "1", "2"}, 5, {1, 1, 1, 1, 1}, false, false, 500, true},
        {"same euro twice gets both flags", {"1", "2", "6", "8", "9", "7", "7"}, 0, {}, true, true, 11, false},
        // Only fields 1 and 2 are compared with the draw's first main number (3), then the walk stops.
        {"empty third field, first field is draw's first", {"3", "12", "", "40", "44", "5", "7"}, 1, {1, 0, 0, 0, 0}, false, false, 100, false},
        {"empty third field, second field is draw's first", {"12", "3", "", "40", "44", "5", "7"}, 1, {0, 1, 0, 0, 0}, false, false, 100, false},
        {"empty third field, drawn but not first", {"12", "40", "", "17", "44", "5", "7"}, 0, {}, false, false, 0, false},
        {"non-numeric first field", {"x", "3", "12", "17", "40", "5", "7"}, 0, {}, false, false, 0, false},
        {"blank inside a number fails", {"3", "12", "17", "40", " 44", "5", "7"}, 1, {1, 0, 0, 0, 0}, false, false, 100, false},
        {"signed and padded numbers convert", {"+3", "012", "-17", "40", "44", "+5", "07"}, 4, {1, 1, 0, 1, 1}, true, true, 411, true},
        {"empty euro fields: mains only", {"3", "12", "17", "40", "44", "", ""}, 5, {1, 1, 1, 1, 1}, false, false, 500, true},
        {"empty first euro stops before any euro", {"3", "12", "17", "40", "44", "", "7"}, 5, {1, 1, 1, 1, 1}, false, false, 500, true},
        // With the second Euro field empty, Euro 1 is only compared with the draw's first Euro number.
        {"empty second euro, first matches draw euro 1", {"3", "12", "1", "2", "6", "5", ""}, 2, {1, 1, 0, 0, 0}, true, false, 201, true},
        {"empty second euro, first matches draw euro 2", {"3", "12", "1", "2", "6", "7", ""}, 2, {1, 1, 0, 0, 0}, false, false, 200, false},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Trefferbild t = Zettelcheck(viewsOf(c.tip), draw);
        EXPECT_EQ(t.mainHits, c.mainHits);
        EXPECT_EQ(t.positions, c.positions);
        EXPECT_EQ(t.euro1, c.euro1);
        EXPECT_EQ(t.euro2, c.euro2);
        EXPECT_EQ(bewertungscode(t), c.code);
        EXPECT_EQ(gewinnt(t), c.wins);
        // Comparing whole Trefferbild values ties Zettelcheck to the reference walk in every
        // field, not just the ones checked above.
        EXPECT_EQ(t, referenceCheck(c.tip, draw));
    }
}

// Tip Euro numbers 4 and 4 both equal the drawn 4, so both flags are set and euroHits counts 2
// even though only one drawn Euro number matched.
TEST(Zettelcheck, EqualEuroTipsAgainstDifferentDrawnEuros) {
    const Trefferbild t = Zettelcheck({"1", "2", "3", "4", "5", "4", "4"}, drawOf({10, 11, 12, 13, 14}, 4, 9));
    EXPECT_TRUE(t.euro1);
    EXPECT_TRUE(t.euro2);
    EXPECT_EQ(t.euroHits(), 2);
}

// Damaged draws (repeated, zero, negative or large main numbers) must give what the field-by-field walk gives.
TEST(Zettelcheck, DamagedDrawsMatchTheWalk) {
    const std::vector<std::pair<AktuelleZiehung, std::array<std::string, 7>>> cases = {
        {drawOf({3, 3, 17, 40, 44}, 5, 7), {"3", "17", "1", "2", "6", "5", "7"}},
        {drawOf({3, 3, 3, 3, 3}, 5, 7), {"3", "3", "3", "3", "3", "5", "7"}},
        {drawOf({0, 0, 0, 0, 0}, 0, 0), {"0", "1", "0", "2", "0", "0", "0"}},
        {drawOf({-4, 64, 100, 12, 1}, 5, 7), {"-4", "64", "100", "12", "1", "5", "7"}},
        {drawOf({63, 1, 2, 3, 4}, 5, 7), {"63", "0", "64", "-1", "1", "5", "7"}},
    };
    for (const auto& [draw, tip] : cases) {
        SCOPED_TRACE(tip[0] + " " + tip[1] + " " + tip[2] + " " + tip[3] + " " + tip[4]);
        EXPECT_EQ(Zettelcheck(viewsOf(tip), draw), referenceCheck(tip, draw));
    }
    const Trefferbild allThrees = Zettelcheck({"3", "3", "3", "3", "3", "5", "7"}, drawOf({3, 3, 3, 3, 3}, 5, 7));
    // Five tip fields of 3, each equal to five drawn 3s, give 5 × 5 = 25 main hits, past any real
    // count.
    EXPECT_EQ(allThrees.mainHits, 25);
}

TEST(Zettelcheck, RandomInputsMatchTheWalk) {
    // A fixed seed makes every run draw the same inputs, so a failure can be reproduced.
    std::mt19937 rng(20141010);
    const std::vector<std::string> odd = {"", "x", "0", "-3", "+7", " 5", "5 ", "07", "64", "99999999999", "-", "1,5"};
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    auto text = [&] {
        // About one field in ten comes from the odd texts: empty, non-numeric, signed, padded, out
        // of range or too long. The rest are 1 to 12.
        if (pick(0, 9) == 0) return odd[static_cast<std::size_t>(pick(0, static_cast<int>(odd.size()) - 1))];
        return std::to_string(pick(1, 12));  // small range: many hits and repeated tip numbers
    };
    for (int n = 0; n < 200000; ++n) {
        std::array<std::string, 7> tip;
        for (auto& t : tip) t = text();
        AktuelleZiehung draw;
        // About one draw in four is damaged: five values from -2 to 12, one in ten multiplied by
        // 10, with repeats allowed. Otherwise the mains are five distinct values from 1 to 12.
        const bool damaged = pick(0, 3) == 0;
        if (damaged) {
            for (int i = 0; i < 5; ++i) draw.numbers[static_cast<std::size_t>(i)] = pick(-2, 12) * (pick(0, 9) == 0 ? 10 : 1);
        } else {
            std::vector<int> pool(12);
            for (int i = 0; i < 12; ++i) pool[static_cast<std::size_t>(i)] = i + 1;
            std::shuffle(pool.begin(), pool.end(), rng);
            for (std::size_t i = 0; i < 5; ++i) draw.numbers[i] = pool[i];
        }
        // The Euro numbers may be 0 or equal to each other in either kind of draw.
        draw.numbers[6] = pick(0, 12);
        draw.numbers[7] = pick(0, 12);
        const Trefferbild expected = referenceCheck(tip, draw);
        const Trefferbild actual = Zettelcheck(viewsOf(tip), draw);
        if (actual != expected) {
            ADD_FAILURE() << "tip " << tip[0] << "|" << tip[1] << "|" << tip[2] << "|" << tip[3] << "|" << tip[4]
                          << " E " << tip[5] << "|" << tip[6] << " draw " << draw.numbers[0] << " " << draw.numbers[1] << " "
                          << draw.numbers[2] << " " << draw.numbers[3] << " " << draw.numbers[4] << " E " << draw.numbers[6]
                          << " " << draw.numbers[7];
            // Stops at the first mismatch, whose full tip and draw are printed, so one fault
            // cannot produce thousands of failures.
            return;
        }
    }
}

// The winning test, the code rule and the class table must name the same set of results.
TEST(Gewinnklassen, WinningTestCodeAndClassAgree) {
    const DayNumber dates[] = {dayNumber(2012, 3, 23), dayNumber(2014, 10, 10)};
    // Covers 0 to 5 main hits with all four Euro flag pairs: bit 0 sets euro1 and bit 1 sets
    // euro2.
    for (int main = 0; main <= 5; ++main) {
        for (int flags = 0; flags < 4; ++flags) {
            Trefferbild t;
            t.mainHits = main;
            t.euro1 = (flags & 1) != 0;
            t.euro2 = (flags & 2) != 0;
            const int code = bewertungscode(t);
            SCOPED_TRACE(code);
            EXPECT_EQ(code, main * 100 + (t.euro2 ? 10 : 0) + (t.euro1 ? 1 : 0));
            EXPECT_EQ(gewinnt(t), code >= 201 || code == 111);
            // Both dates must agree: a class exists exactly when the tip wins, whatever the date.
            for (const DayNumber date : dates)
                EXPECT_EQ(gewinnklasse(main, t.euroHits(), date) != 0, gewinnt(t));
        }
    }
}

// From 10.10.2014 classes 8 and 9 swap their hit pairs. 2 + 2 moves to class 8 and 3 + 1 to class
// 9, while each class keeps its odds and average quote. For example class 8 stays "1:499" and 20.
TEST(Gewinnklassen, TableWithDateRuleForClasses8And9) {
    struct Row {
        int main;
        int euro;
        const char* label;
        const char* odds;
        int quote;
    };
    const std::array<Row, 12> before = {{
        {5, 2, "5 + S + S", "1 : 59.325.280", 10000000},
        {5, 1, "5 + S", "1 : 4.943.773", 250000},
        {5, 0, "5", "1 : 3.955.019", 50000},
        {4, 2, "4 + S + S", "1 : 263.668", 5000},
        {4, 1, "4 + S", "1:21.972", 200},
        {4, 0, "4", "1:17.578", 100},
        {3, 2, "3 + S + S", "1:5992", 50},
        {3, 1, "3 + S", "1:499", 20},
        {2, 2, "2 + S + S", "1:418", 15},
        {3, 0, "3", "1:399", 15},
        {1, 2, "1 + S + S", "1:80", 10},
        {2, 1, "2 + S", "1:35", 8},
    }};
    std::array<Row, 12> after = before;
    after[7] = {2, 2, "2 + S + S", "1:499", 20};
    after[8] = {3, 1, "3 + S", "1:418", 15};

    // Day 0, the day before the change and later dates check both sides. The change day plus 0.75
    // shows that a fractional part does not move a date back before it.
    const std::vector<std::pair<DayNumber, const std::array<Row, 12>*>> dates = {
        {0, &before},
        {dayNumber(2014, 10, 9), &before},
        {dayNumber(2014, 10, 10), &after},
        {dayNumber(2014, 10, 10) + 0.75, &after},
        {dayNumber(2024, 5, 17), &after},
    };
    for (const auto& [date, expected] : dates) {
        SCOPED_TRACE(formatDate(date));
        const auto classes = gewinnklassen(date);
        for (std::size_t i = 0; i < 12; ++i) {
            const Row& r = (*expected)[i];
            const int number = static_cast<int>(i) + 1;
            SCOPED_TRACE(number);
            EXPECT_EQ(classes[i].number, number);
            EXPECT_EQ(classes[i].mainHits, r.main);
            EXPECT_EQ(classes[i].euroHits, r.euro);
            EXPECT_STREQ(classes[i].label, r.label);
            EXPECT_STREQ(classes[i].odds, r.odds);
            EXPECT_EQ(classes[i].averageQuote, r.quote);
            // gewinnklasse must map each row's hit pair back to that row's class number on the
            // same date.
            EXPECT_EQ(gewinnklasse(r.main, r.euro, date), number);
        }
    }
}

TEST(Gewinnklassen, GoldenTipIsClass8BeforeAndClass9After) {
    const std::array<std::string, 7> tip = {"3", "12", "25", "40", "49", "2", "5"};
    const Trefferbild t = Zettelcheck(viewsOf(tip), drawOf({3, 12, 17, 40, 44}, 5, 7));
    // The tip has 3 hits, and its Euro 5 matches, so it is 3 + 1: class 8 on 07.10.2014 and class
    // 9 from 10.10.2014.
    EXPECT_EQ(gewinnklasse(t.mainHits, t.euroHits(), dayNumber(2014, 10, 7)), 8);
    EXPECT_EQ(gewinnklasse(t.mainHits, t.euroHits(), dayNumber(2014, 10, 10)), 9);
}

TEST(Gewinnklassen, NonWinningCombinationsHaveNoClass) {
    // Includes impossible pairs such as 6 + 0 and 25 + 2, which must give 0 instead of a class.
    const std::vector<std::pair<int, int>> none = {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {2, 0}, {6, 0}, {25, 2}};
    for (const auto& [main, euro] : none) {
        EXPECT_EQ(gewinnklasse(main, euro, dayNumber(2010, 1, 1)), 0) << main << "+" << euro;
        EXPECT_EQ(gewinnklasse(main, euro, dayNumber(2020, 1, 1)), 0) << main << "+" << euro;
    }
    EXPECT_EQ(gewinnklasse(1, 2, dayNumber(2020, 1, 1)), 11);
}

// Klassenzaehler counts tips by main hits and Euro hits. at returns 0 for pairs outside its table,
// such as 6, 7 or -1 main hits.
TEST(Klassenzaehler, CountsByMainAndEuroHitsAndResets) {
    const AktuelleZiehung draw = drawOf({3, 12, 17, 40, 44}, 5, 7);
    Klassenzaehler k;
    k.add(Zettelcheck({"3", "12", "25", "40", "49", "2", "5"}, draw));  // 3 + 1
    k.add(Zettelcheck({"3", "12", "25", "40", "49", "7", "1"}, draw));  // 3 + 1
    k.add(Zettelcheck({"3", "12", "25", "40", "49", "7", "5"}, draw));  // 3 + 2
    k.add(Zettelcheck({"1", "2", "6", "8", "9", "1", "2"}, draw));      // 0 + 0
    k.add(Zettelcheck({"3", "12", "", "40", "49", "7", "5"}, draw));    // 1 + 0 (walk stopped)
    EXPECT_EQ(k.at(3, 1), 2);
    EXPECT_EQ(k.at(3, 2), 1);
    EXPECT_EQ(k.at(0, 0), 1);
    EXPECT_EQ(k.at(1, 0), 1);
    EXPECT_EQ(k.at(3, 0), 0);
    EXPECT_EQ(k.at(6, 0), 0);
    EXPECT_EQ(k.at(7, 0), 0);
    EXPECT_EQ(k.at(-1, 0), 0);

    // A damaged draw can give more than six main hits: not counted, no crash.
    k.add(Zettelcheck({"3", "3", "3", "3", "3", "5", "7"}, drawOf({3, 3, 3, 3, 3}, 5, 7)));
    // A total of 5 shows that the 25-hit result added above left every cell unchanged.
    int total = 0;
    for (const auto& row : k.cells)
        for (const int c : row) total += c;
    EXPECT_EQ(total, 5);

    // reset sets every cell back to 0 for the next count.
    k.reset();
    for (const auto& row : k.cells)
        for (const int c : row) EXPECT_EQ(c, 0);
}

}  // namespace
}  // namespace tombolix
