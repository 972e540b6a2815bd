// The tip list: splitting a line into its fields, the line converted once, and the list evaluation,
// compared with Zettelcheck on the field texts (the literal walk) for every kind of line and draw.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "core/eval/list_evaluation.h"

namespace tombolix {
namespace {

AktuelleZiehung drawOf(std::array<int, 5> mains, int euro1, int euro2) {
    AktuelleZiehung d;
    d.date = dayNumber(2020, 1, 3);
    for (std::size_t i = 0; i < 5; ++i) d.numbers[i] = mains[i];
    d.numbers[6] = euro1;
    d.numbers[7] = euro2;
    return d;
}

// The reference: Zettelcheck on the seven texts of splitListLine.
Trefferbild walkOf(const std::string& line, const AktuelleZiehung& draw) {
    const std::array<std::string, 7> fields = splitListLine(line);
    TipTexts texts;
    for (std::size_t i = 0; i < 7; ++i) texts[i] = fields[i];
    return Zettelcheck(texts, draw);
}

std::string shown(std::string text) {
    std::string out;
    for (const char c : text) out += c == '\t' ? std::string("\\t") : std::string(1, c);
    return out;
}

TEST(ListLine, SplitsIntoSevenFields) {
    struct Case {
        std::string line;
        std::array<std::string, 7> fields;
    };
    const std::vector<Case> cases = {
        {"3\t12\t17\t40\t44\t\t\t5\t7", {"3", "12", "17", "40", "44", "5", "7"}},  // from a slate row
        {"3\t12\t17\t40\t44\t5\t7", {"3", "12", "17", "40", "44", "5", "7"}},      // from a tip file
        {"", {"", "", "", "", "", "", ""}},
        {"17", {"", "", "", "", "", "", "17"}},
        // Running out of tabs: the fields found so far, empty ones up to the seventh, the rest there.
        {"3\t12\t17", {"3", "12", "", "", "", "", "17"}},
        {"3\t12\t17\t40\t44", {"3", "12", "17", "40", "", "", "44"}},
        {"3,12,17,40,44,5,7", {"", "", "", "", "", "", "3,12,17,40,44,5,7"}},
        // Runs of tabs: three count as one from the left, the remainder as single tabs.
        {"1\t\t2", {"1", "", "", "", "", "", "2"}},
        {"1\t\t\t\t2", {"1", "", "", "", "", "", "2"}},
        {"1\t\t\t\t2\t3\t4\t5\t6", {"1", "", "2", "3", "4", "5", "6"}},
        {"1\t\t\t\t\t2\t3\t4\t5", {"1", "", "", "2", "3", "4", "5"}},
        {"1\t\t\t\t\t\t2\t3\t4\t5\t6", {"1", "", "2", "3", "4", "5", "6"}},
        {"\t\t\t1\t2\t3\t4\t5\t6", {"", "1", "2", "3", "4", "5", "6"}},
        // After six tabs the rest stays whole, its runs of three tabs collapsed.
        {"1\t2\t3\t4\t5\t6\t7\t8", {"1", "2", "3", "4", "5", "6", "7\t8"}},
        {"1\t2\t3\t4\t5\t6\t7\t\t\t8", {"1", "2", "3", "4", "5", "6", "7\t8"}},
        {"1\t2\t3\t4\t5\t6\t", {"1", "2", "3", "4", "5", "6", ""}},
        {" 1\t2 \t+3\t-4\t05\t\t\tx\t", {" 1", "2 ", "+3", "-4", "05", "x", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(shown(c.line));
        EXPECT_EQ(splitListLine(c.line), c.fields);
    }
}

TEST(ListLine, ConvertsOnceUpToTheFirstFieldThatIsNoNumber) {
    struct Case {
        std::string line;
        int converted;
        std::array<std::int32_t, 7> value;
        bool mainSet;  // five distinct main numbers in 1 … 63
    };
    const std::vector<Case> cases = {
        {"3\t12\t17\t40\t44\t\t\t5\t7", 7, {3, 12, 17, 40, 44, 5, 7}, true},
        {"", 0, {}, false},
        {"3\t12\tx\t40\t44\t5\t7", 2, {3, 12, 0, 0, 0, 0, 0}, false},
        {"3\t12\t17\t40\t44", 4, {3, 12, 17, 40, 0, 0, 0}, false},  // the fifth and sixth fields are empty
        {"3\t12\t17\t40\t44\t5", 5, {3, 12, 17, 40, 44, 0, 0}, true},
        {"3\t12\t17\t40\t44\t5\t", 6, {3, 12, 17, 40, 44, 5, 0}, true},
        {"+3\t012\t17\t40\t44\t-5\t2147483647", 7, {3, 12, 17, 40, 44, -5, 2147483647}, true},
        {"3\t3\t17\t40\t44\t5\t7", 7, {3, 3, 17, 40, 44, 5, 7}, false},
        {"1\t2\t3\t4\t63\t5\t7", 7, {1, 2, 3, 4, 63, 5, 7}, true},
        {"1\t2\t3\t4\t64\t5\t7", 7, {1, 2, 3, 4, 64, 5, 7}, false},
        {"0\t2\t3\t4\t5\t5\t7", 7, {0, 2, 3, 4, 5, 5, 7}, false},
        {"1\t2\t3\t4\t5\t6\t2147483648", 6, {1, 2, 3, 4, 5, 6, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(shown(c.line));
        const ListTip tip = parseListTip(c.line);
        EXPECT_EQ(tip.converted, c.converted);
        EXPECT_EQ(tip.value, c.value);
        if (c.mainSet) {
            std::uint64_t set = 0;
            for (std::size_t i = 0; i < 5; ++i) set |= std::uint64_t{1} << c.value[i];
            EXPECT_EQ(tip.mainSet, set);
        } else {
            EXPECT_EQ(tip.mainSet, 0u);
        }
    }
}

TEST(ListEvaluation, ResultTextsAndCodesAgainstDraw3_12_17_40_44_Euro5_7) {
    const AktuelleZiehung draw = drawOf({3, 12, 17, 40, 44}, 5, 7);
    struct Case {
        std::string line;
        int code;
        std::string text;
    };
    const std::vector<Case> cases = {
        {"3\t12\t17\t40\t44\t\t\t5\t7", 511, "5+2"},
        {"44\t40\t17\t12\t3\t7\t5", 511, "5+2"},
        {"3\t12\t25\t40\t49\t\t\t2\t5", 310, "3+1"},
        {"3\t12\t25\t40\t49\t\t\t5\t2", 301, "3+1"},
        {"1\t2\t6\t8\t17\t\t\t7\t5", 111, "1+2"},
        {"1\t2\t6\t8\t9\t\t\t1\t2", 0, "0"},
        {"", 0, "0"},
        {"Tipps vom Freitag", 0, "0"},
        {"3\t12\t17\t40\t44", 100, "1"},         // stops at the empty fifth field: only draw number 3 was compared
        {"3\t12\t17\t40\t44\t\t\t5", 500, "5"},  // no second Euro field: no Euro comparison at all
        {"3\t12\t17\t40\t44\t5\t", 501, "5+1"},  // empty second Euro field: Euro 1 against draw Euro 1 only
        {"3\t12\t17\t40\t44\t7\t", 500, "5"},
        {"3\t3\t3\t12\t12\t\t\t7\t7", 511, "5+2"},  // repeated tip numbers count per field
        {"3,12,17,40,44,5,7", 0, "0"},
        {"3\t12\t17\t40\t51\t\t\t5\t7", 411, "4+2"},  // 51 is counted, but it is no tip of the game
    };
    std::vector<ListTip> tips;
    for (const Case& c : cases) tips.push_back(parseListTip(c.line));
    const ListEvaluation evaluation = evaluateList(tips, draw);
    ASSERT_EQ(evaluation.codes.size(), cases.size());
    for (std::size_t n = 0; n < cases.size(); ++n) {
        SCOPED_TRACE(shown(cases[n].line));
        EXPECT_EQ(evaluation.codes[n], cases[n].code);
        EXPECT_EQ(listResultText(evaluation.codes[n]), cases[n].text);
    }
    EXPECT_EQ(evaluation.bestCode, 511);
    EXPECT_EQ(evaluation.winningLines, 10u);
    // The tips among the lines: five different main numbers from 1 to 50 in the first five fields, with or
    // without Euro numbers.
    EXPECT_EQ(evaluation.tips, 9u);
    EXPECT_EQ(evaluation.counts.at(5, 2), 3);
    EXPECT_EQ(evaluation.counts.at(0, 0), 4);  // the empty line and the text lines count too
    EXPECT_EQ(evaluation.counts.at(1, 0), 1);
}

TEST(ListEvaluation, BestCodeAndEmptyList) {
    const AktuelleZiehung draw = drawOf({3, 12, 17, 40, 44}, 5, 7);
    const ListEvaluation small = evaluateList(
        {parseListTip("1\t2\t6\t8\t17\t\t\t7\t5"), parseListTip("3\t1\t2\t6\t8\t\t\t5\t9"), parseListTip("")}, draw);
    EXPECT_EQ(small.bestCode, 111);
    EXPECT_EQ(small.winningLines, 1u);

    const ListEvaluation none = evaluateList({}, draw);
    EXPECT_TRUE(none.codes.empty());
    EXPECT_EQ(none.bestCode, 0);
    EXPECT_EQ(none.winningLines, 0u);
    EXPECT_EQ(none.counts.cells, Klassenzaehler().cells);
}

// Lines of numbers, junk, blanks, signs, leading zeros and odd runs of tabs against sound and damaged
// draws: the converted line and the evaluation give exactly what Zettelcheck gives on the field texts.
TEST(ListEvaluation, RandomLinesAndDrawsMatchZettelcheck) {
    std::mt19937 rng(20260619);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    const std::vector<std::string> odd = {"", "x", "0", "-3", "+7", " 5", "5 ", "07", "63", "64", "-",
                                          "+", "1,5", "2147483647", "2147483648", "-2147483648", "99999999999",
                                          "999999999", "0000000007", "-0"};
    const std::vector<std::string> separators = {"\t", "\t", "\t", "\t", "\t\t", "\t\t\t", "\t\t\t\t", "\t\t\t\t\t",
                                                 ",", " "};
    auto field = [&]() -> std::string {
        if (pick(0, 7) == 0) return odd[static_cast<std::size_t>(pick(0, static_cast<int>(odd.size()) - 1))];
        return std::to_string(pick(1, 12));  // a small range: many hits and repeated numbers
    };
    auto randomLine = [&] {
        if (pick(0, 3) == 0) {
            // The window's own forms: a slate row or a tip-file line, now and then with one odd field.
            std::array<std::string, 7> f;
            for (auto& t : f) t = pick(0, 9) == 0 ? field() : std::to_string(pick(1, 12));
            if (pick(0, 1) == 0) return slateRowListLine(f);
            return f[0] + '\t' + f[1] + '\t' + f[2] + '\t' + f[3] + '\t' + f[4] + '\t' + f[5] + '\t' + f[6];
        }
        std::string line;
        const int fields = pick(0, 9);
        for (int i = 0; i < fields; ++i) {
            if (i > 0) line += separators[static_cast<std::size_t>(pick(0, static_cast<int>(separators.size()) - 1))];
            line += field();
        }
        if (pick(0, 9) == 0) line += '\t';
        return line;
    };
    auto randomDraw = [&] {
        AktuelleZiehung draw;
        if (pick(0, 3) == 0) {
            for (std::size_t i = 0; i < 5; ++i) draw.numbers[i] = pick(-2, 12) * (pick(0, 9) == 0 ? 10 : 1);
        } else {
            std::vector<int> pool(12);
            for (int i = 0; i < 12; ++i) pool[static_cast<std::size_t>(i)] = i + 1;
            std::shuffle(pool.begin(), pool.end(), rng);
            for (std::size_t i = 0; i < 5; ++i) draw.numbers[i] = pool[i];
        }
        draw.numbers[6] = pick(0, 12);
        draw.numbers[7] = pick(0, 12);
        return draw;
    };

    for (int round = 0; round < 300; ++round) {
        const AktuelleZiehung draw = randomDraw();
        std::vector<std::string> lines(1000);
        std::vector<ListTip> tips;
        for (std::string& line : lines) {
            line = randomLine();
            tips.push_back(parseListTip(line));
        }
        const ListEvaluation evaluation = evaluateList(tips, draw);

        Klassenzaehler counts;
        int best = 0;
        std::size_t winning = 0;
        for (std::size_t n = 0; n < lines.size(); ++n) {
            const Trefferbild expected = walkOf(lines[n], draw);
            counts.add(expected);
            best = std::max(best, bewertungscode(expected));
            winning += gewinnt(expected) ? 1 : 0;
            if (listTipHits(tips[n], draw) != expected || evaluation.codes[n] != bewertungscode(expected)) {
                ADD_FAILURE() << "line \"" << shown(lines[n]) << "\" draw " << draw.numbers[0] << " "
                              << draw.numbers[1] << " " << draw.numbers[2] << " " << draw.numbers[3] << " "
                              << draw.numbers[4] << " E " << draw.numbers[6] << " " << draw.numbers[7] << ": code "
                              << evaluation.codes[n] << ", Zettelcheck " << bewertungscode(expected);
                return;
            }
        }
        ASSERT_EQ(evaluation.counts.cells, counts.cells) << "round " << round;
        ASSERT_EQ(evaluation.bestCode, best) << "round " << round;
        ASSERT_EQ(evaluation.winningLines, winning) << "round " << round;
    }
}

TEST(ListEvaluation, SlateRowsBecomeListLines) {
    SlateFieldTexts slate;
    slate[0] = {"3", "12", "17", "40", "44", "5", "7"};
    slate[2] = {"1", "2", "3", "4", "5", "", ""};
    slate[3] = {"", "2", "3", "4", "5", "6", "7"};  // no first number: not a filled row
    EXPECT_EQ(slateListLines(slate),
              (std::vector<std::string>{"3\t12\t17\t40\t44\t\t\t5\t7", "1\t2\t3\t4\t5\t\t\t\t"}));
    // A slate row's line splits back into the row.
    EXPECT_EQ(splitListLine(slateRowListLine(slate[0])), slate[0]);
    EXPECT_EQ(splitListLine(slateRowListLine(slate[2])), slate[2]);
}

}  // namespace
}  // namespace tombolix
