// "search": the tip search for the rows of a tip file, every question answered Yes. The draws are the short
// history in tests/data (06.04.2012: 7 8 25 27 47, Euro 4 3).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "folder_test.h"
#include "run_cli.h"

namespace {

namespace fs = std::filesystem;

using tombolix::test::kHistory;
using tombolix::test::kNoSettings;

// Fixture that writes a tip file with three rows into its folder; the draws come from the shared
// short history.
class CliSearchTest : public tombolix::test::FolderTest {
protected:
    CliSearchTest() : FolderTest("search") {}
    void SetUp() override {
        FolderTest::SetUp();
        // Row 1: the draw of 06.04.2012 complete; row 2: nothing of it; row 3: its main numbers and the
        // first Euro number.
        std::ofstream(folder_ / "rows.vlt", std::ios::binary) << "7,8,25,27,47,4,3\r\n1,2,3,4,5,6,7\r\n47,27,25,8,7,3,9\r\n";
    }

    // Puts the search command, the short history as folder and program folder, and the absent
    // settings file in front of the test's arguments. Without a settings file the search runs on
    // its defaults.
    tombolix::test::CliResult run(std::vector<std::string> args) const {
        args.insert(args.begin(), {"search", "--folder", kHistory, "--settings", kNoSettings});
        return tombolix::test::runCli(args, kHistory);
    }
    std::string rows() const { return (folder_ / "rows.vlt").string(); }

};

TEST_F(CliSearchTest, QuestionsThenTheRowsOfTheLastDraw) {
    // One result line for each of twelve rows for the draw of 06.04.2012. Rows 4 to 12 are not in
    // the file and show 0; row 2 shares no number with the draw.
    const std::string lastRows = "5 + S1 + S2\n0\n5 + Z\n0\n0\n0\n0\n0\n0\n0\n0\n0\n";
    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::string out;
    };
    // Question lines are "date<TAB>row<TAB>hits". By default rows 1 and 3 each have five main hits
    // and ask. With --combined only row 1, which also has both Euro numbers, asks, unless --stop
    // is raised to 6. With --stop 6 alone no row asks.
    const std::vector<Case> cases = {
        {"stop 5: five main numbers ask, Euro numbers do not count", {},
         "06.04.2012\t1\t5 + S1 + S2\n06.04.2012\t3\t5 + Z\n" + lastRows},
        {"combined: the proposal 7 needs both Euro numbers", {"--combined"}, "06.04.2012\t1\t5 + S1 + S2\n" + lastRows},
        {"combined with stop 6", {"--combined", "--stop", "6"},
         "06.04.2012\t1\t5 + S1 + S2\n06.04.2012\t3\t5 + Z\n" + lastRows},
        {"stop 6 without combined never asks", {"--stop", "6"}, lastRows},
        {"a range without a draw changes nothing", {"--start", "07.04.2012", "--end", "12.04.2012"},
         "0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // --end 06.04.2012 makes that the last draw of the range in every case; the case's own
        // arguments follow it.
        std::vector<std::string> args = {"--slate", rows(), "--end", "06.04.2012"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const auto r = run(args);
        EXPECT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(r.out, c.out);
    }
}

// The questions and rows as JSON, and what three random tips (the rows with five numbers) would have done
// on the same three draws: the chance of two or more main hits from the odds alone, its binomial tail.
TEST_F(CliSearchTest, JsonAddsWhatRandomTipsWouldHaveFound) {
    // --stop 2 over the three draws from 23.03 to 06.04.2012, asked for as JSON.
    const auto r = run({"--slate", rows(), "--stop", "2", "--start", "23.03.2012", "--end", "06.04.2012", "--json"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out.rfind("{\"questions\":[[", 0), 0u) << r.out;
    EXPECT_NE(r.out.find("[\"06.04.2012\",1,\"5 + S1 + S2\"]"), std::string::npos) << r.out;
    // 11 is the length of "\"observed\":"; atoll reads the number that follows it.
    const long long asked = std::atoll(r.out.c_str() + r.out.find("\"observed\":") + 11);
    // Rows 1 and 3 alone hit five main numbers on 06.04.2012, so at least two questions are
    // counted.
    EXPECT_GE(asked, 2);
    // Binomial coefficient built up as a double, one factor at a time: choose(5, 2) goes 1*4/1 =
    // 4, then 4*5/2 = 10.
    auto choose = [](int n, int k) {
        double c = 1;
        for (int i = 1; i <= k; ++i) c = c * (n - k + i) / i;
        return c;
    };
    double q = 0;
    // Chance that one random tip of five from 50 hits two or more of the five drawn numbers,
    // summed over exact hit counts h: C(5,h)*C(45,5-h)/C(50,5).
    for (int h = 2; h <= 5; ++h) q += choose(5, h) * choose(45, 5 - h) / choose(50, 5);
    const int tips = 3 * 3;  // three rows, three draws (23.03., 30.03., 06.04.2012)
    // "expected" must be tips times q, compared as a ratio so the check does not depend on the
    // size of the value.
    EXPECT_NEAR(std::strtod(r.out.c_str() + r.out.find("\"expected\":") + 11, nullptr) / (tips * q), 1.0, 1e-9);
    double tail = 0;
    // Upper tail of Binomial(9, q) from the observed count up to 9; "p_value" must match it to
    // 1e-12.
    for (long long k = asked; k <= tips; ++k)
        tail += choose(tips, static_cast<int>(k)) * std::pow(q, static_cast<double>(k)) * std::pow(1 - q, static_cast<double>(tips - k));
    EXPECT_NEAR(std::strtod(r.out.c_str() + r.out.find("\"p_value\":") + 10, nullptr), tail, 1e-12);
}

// --stop 0 lets every row ask for each draw in the range. There are two draws, 30.03 and
// 06.04.2012.
TEST_F(CliSearchTest, StopZeroAsksForEveryRowOfEveryDraw) {
    const auto r = run({"--slate", rows(), "--stop", "0", "--start", "30.03.2012", "--end", "06.04.2012"});
    ASSERT_EQ(r.code, 0) << r.err;
    const std::string firstLines = "30.03.2012\t1\t";
    EXPECT_EQ(r.out.rfind(firstLines, 0), 0u);
    // 24 question lines (twelve rows times two draws, empty rows included) plus the 12 result
    // lines of the last draw.
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 24 + 12);
    // Row 12 has no numbers, yet it still gets a question line with 0 hits.
    EXPECT_NE(r.out.find("06.04.2012\t12\t0\n"), std::string::npos);
}

TEST_F(CliSearchTest, BadInputAndFileProblems) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        int code;
        std::string err;
    };
    const std::string missing = (folder_ / "missing.vlt").string();
    // The stop value is refused with code 2 although the slate file is missing, which would give
    // code 1. This shows arguments are checked before any file is read. A bad date or --euromax 8
    // is also code 2; a missing tip file is code 1.
    const std::vector<Case> cases = {
        {"stop value no whole number, checked before the file", {"--slate", missing, "--stop", "x"}, 2,
         "'x' ist keine gültige ganze Zahl."},
        {"no rows", {}, 2, "--slate"},
        {"bad date", {"--slate", rows(), "--end", "31.02.2012"}, 2, "--end"},
        {"no Euro range here", {"--slate", rows(), "--euromax", "8"}, 2, "--euromax"},
        {"missing tip file", {"--slate", missing}, 1, "--slate"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = run(c.args);
        EXPECT_EQ(r.code, c.code);
        EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
    }
    // --combined with eval is a usage error with code 2.
    const auto other = tombolix::test::runCli({"eval", "--folder", kHistory, "--slate", rows(), "--combined"}, kHistory);
    EXPECT_EQ(other.code, 2);
    EXPECT_NE(other.err.find("--combined belongs to search only"), std::string::npos);
}

}  // namespace
