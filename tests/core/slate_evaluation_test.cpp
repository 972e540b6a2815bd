// Evaluating the whole tip slate: sorted rows, hit marks, hits texts, counts and the best code.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/dates.h"
#include "core/eval/slate_evaluation.h"

namespace tombolix {
namespace {

using Row = std::array<std::string, 7>;

// The draw's main numbers are 3, 12, 17, 40 and 44; as the cases show, a 5 in a row's Euro fields
// gives S1 and a 7 gives S2.
class SlateEvaluationTest : public ::testing::Test {
protected:
    SlateEvaluationTest() {
        draw.date = dayNumber(2020, 1, 3);
        draw.numbers = {3, 12, 17, 40, 44, 0, 5, 7};
    }
    // A slate whose rows are all empty except the given ones, from row 1 on.
    static SlateTexts slateOf(const std::vector<Row>& rows) {
        // Value-initialised, so every row not given holds seven empty strings.
        SlateTexts s{};
        for (std::size_t i = 0; i < rows.size(); ++i) s[i] = rows[i];
        return s;
    }
    AktuelleZiehung draw;
};

TEST_F(SlateEvaluationTest, RowsAreSortedMarkedAndDescribed) {
    struct Case {
        const char* name;
        Row input;
        Row shown;
        std::array<bool, 7> lime;
        const char* hitsText;
        bool red;
        const char* crossSum;
        int code;
    };
    // In the first case the main numbers sort to 3, 12, 25, 40 and 49; 3, 12 and 40 hit, which
    // marks fields 1, 2 and 4, and the cross sum is 3 + 12 + 25 + 40 + 49 = 129. The code puts the
    // main hits in the hundreds, S2 in the tens and S1 in the ones, so "3 + S1" gives 301 and "1 +
    // S1 + S2" gives 111. In the last case "-1" counts as a main number (cross sum 71), and an "x"
    // in a Euro field leaves the row complete, with only that field unmarked.
    const std::vector<Case> cases = {
        {"main numbers sorted, euros left as they are", {"40", "3", "25", "12", "49", "5", "2"},
         {"3", "12", "25", "40", "49", "5", "2"}, {1, 1, 0, 1, 0, 1, 0}, "3 + S1", true, "129", 301},
        {"no hit", {"1", "2", "4", "5", "6", "8", "9"}, {"1", "2", "4", "5", "6", "8", "9"}, {}, "0", false, "18", 0},
        {"two hits second euro", {"6", "3", "2", "12", "1", "9", "7"}, {"1", "2", "3", "6", "12", "9", "7"},
         {0, 0, 1, 0, 1, 0, 1}, "2 + S2", true, "24", 210},
        {"three hits both euros", {"3", "12", "40", "1", "2", "5", "7"}, {"1", "2", "3", "12", "40", "5", "7"},
         {0, 0, 1, 1, 1, 1, 1}, "3 + S1 + S2", true, "58", 311},
        {"one hit both euros", {"8", "6", "3", "2", "1", "7", "5"}, {"1", "2", "3", "6", "8", "7", "5"},
         {0, 0, 1, 0, 0, 1, 1}, "1 + S1 + S2", true, "20", 111},
        {"one hit one euro is black", {"8", "6", "3", "2", "1", "5", "9"}, {"1", "2", "3", "6", "8", "5", "9"},
         {0, 0, 1, 0, 0, 1, 0}, "1 + S1", false, "20", 101},
        {"empty euro fields: mains only", {"44", "40", "17", "12", "3", "", ""}, {"3", "12", "17", "40", "44", "", ""},
         {1, 1, 1, 1, 1, 0, 0}, "5", true, "116", 500},
        {"numbers written back in plain form", {"+40", "012", "-1", "3", "17", "x", "7"},
         {"-1", "3", "12", "17", "40", "x", "7"}, {0, 1, 1, 1, 1, 0, 0}, "4", true, "71", 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SlateEvaluation e = Komplettcheck(slateOf({c.input}), draw, true);
        ASSERT_TRUE(e.ran);
        const RowEvaluation& r = e.rows[0];
        EXPECT_TRUE(r.complete);
        EXPECT_EQ(r.fields, c.shown);
        EXPECT_EQ(r.lime, c.lime);
        EXPECT_EQ(r.hitsText, c.hitsText);
        EXPECT_EQ(r.red, c.red);
        EXPECT_EQ(r.crossSum, std::optional<std::string>(c.crossSum));
        EXPECT_EQ(r.code, c.code);
        EXPECT_EQ(e.bestCode, c.code);
        // A single row on the slate decides the best code alone, and it counts as winning exactly
        // when it is shown red.
        EXPECT_EQ(e.winningRows, c.red ? 1 : 0);
    }
}

TEST_F(SlateEvaluationTest, IncompleteRowsAreLeftAlone) {
    // Unlike the "x" in a Euro field above, a non-numeric main field makes the row incomplete.
    const std::vector<Row> rows = {
        {"3", "12", "17", "40", "", "5", "7"},      // four main numbers
        {"40", "3", "x", "12", "17", "5", "7"},     // non-numeric field
        {"", "", "", "", "", "", ""},               // empty row
    };
    for (const Row& input : rows) {
        const SlateEvaluation e = Komplettcheck(slateOf({input}), draw, true);
        const RowEvaluation& r = e.rows[0];
        EXPECT_FALSE(r.complete);
        EXPECT_EQ(r.fields, input);  // not sorted
        EXPECT_EQ(r.lime, (std::array<bool, 7>{}));
        EXPECT_EQ(r.hitsText, "");
        EXPECT_FALSE(r.red);
        EXPECT_FALSE(r.crossSum.has_value());  // the shown cross sum stays
        EXPECT_EQ(e.bestCode, 0);
        // An incomplete row is not even counted in the zero-hit cell.
        EXPECT_EQ(e.counts.at(0, 0), 0);
    }
}

TEST_F(SlateEvaluationTest, BestCodeCountsAndWinningRows) {
    struct Case {
        const char* name;
        std::vector<Row> rows;
        int bestCode;
        int winningRows;
    };
    // The best code is the highest row code, whether or not that row wins: 210 and 300 give 300.
    // Rows with "1 + S1" (101) and no hit (0) give 101 with no winning row.
    const std::vector<Case> cases = {
        {"2 + S2 then three hits", {{"3", "12", "1", "2", "6", "9", "7"}, {"3", "12", "17", "1", "2", "8", "9"}}, 300, 2},
        {"only winner is 1 + S1 + S2",
         {{"1", "2", "4", "5", "6", "8", "9"}, {"3", "1", "2", "6", "8", "5", "7"}, {"3", "1", "2", "6", "8", "5", "9"}},
         111, 1},
        {"best code of non-winning rows", {{"3", "1", "2", "6", "8", "5", "9"}, {"1", "2", "4", "5", "6", "8", "9"}}, 101, 0},
        {"empty slate", {}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SlateEvaluation e = Komplettcheck(slateOf(c.rows), draw, true);
        EXPECT_TRUE(e.ran);
        EXPECT_EQ(e.bestCode, c.bestCode);
        EXPECT_EQ(e.winningRows, c.winningRows);
    }
}

// Rows are taken from anywhere on the slate, including index 11, the last row.
TEST_F(SlateEvaluationTest, CountsEveryCompleteRowIncludingLastRow) {
    SlateTexts slate{};
    slate[0] = {"3", "12", "1", "2", "6", "9", "7"};    // 2 + 1
    slate[3] = {"1", "2", "4", "5", "6", "8", "9"};     // 0 + 0
    slate[5] = {"3", "12", "17", "40", "", "5", "7"};   // incomplete: not counted
    slate[7] = {"6", "3", "2", "12", "1", "7", "5"};    // 2 + 2
    slate[11] = {"3", "12", "1", "2", "6", "5", "8"};   // 2 + 1
    const SlateEvaluation e = Komplettcheck(slate, draw, true);
    // The counts are indexed by main hits, then Euro hits, for example (2, 1) for the rows at
    // indices 0 and 11.
    EXPECT_EQ(e.counts.at(2, 1), 2);
    EXPECT_EQ(e.counts.at(0, 0), 1);
    EXPECT_EQ(e.counts.at(2, 2), 1);
    int total = 0;
    for (const auto& row : e.counts.cells)
        for (const int c : row) total += c;
    EXPECT_EQ(total, 4);
    EXPECT_EQ(e.completeRows, 4);
    EXPECT_EQ(e.winningRows, 3);
    // The row at index 7 has two main hits and both Euro numbers, which gives 211.
    EXPECT_EQ(e.bestCode, 211);
    EXPECT_EQ(e.rows[11].hitsText, "2 + S1");
}

TEST_F(SlateEvaluationTest, InactiveEvaluatesNothing) {
    SlateTexts slate{};
    slate[0] = {"40", "3", "25", "12", "49", "5", "2"};
    slate[1] = {"3", "12", "17", "40", "44", "5", "7"};
    // With the last argument false, nothing is evaluated and every result keeps its empty value.
    const SlateEvaluation e = Komplettcheck(slate, draw, false);
    EXPECT_FALSE(e.ran);
    EXPECT_EQ(e.bestCode, 0);
    EXPECT_EQ(e.winningRows, 0);
    for (const auto& row : e.counts.cells)
        for (const int c : row) EXPECT_EQ(c, 0);
    for (const RowEvaluation& r : e.rows) {
        EXPECT_FALSE(r.complete);
        EXPECT_FALSE(r.crossSum.has_value());
    }
}

}  // namespace
}  // namespace tombolix
