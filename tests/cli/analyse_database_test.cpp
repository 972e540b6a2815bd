// "analyse database": the database analysis with every question answered Yes, the report on standard
// output and the finds on standard error. The draws are the short history in tests/data (23.03.2012 to
// 10.05.2013).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "core/draws/draw_file.h"
#include "core/eval/database_analysis.h"
#include "run_cli.h"

namespace {

namespace fs = std::filesystem;
using namespace tombolix;

using tombolix::test::kHistory;
using tombolix::test::kNoSettings;

// Prepends the subcommand, the history folder and the settings path, so each test passes only its
// own options.
test::CliResult run(std::vector<std::string> args) {
    args.insert(args.begin(), {"analyse", "database", "--folder", kHistory, "--settings", kNoSettings});
    return test::runCli(args, kHistory);
}

// Answers every question of the analysis with yes, matching the command line.
class YesHost : public AnalysisHost {
public:
    bool confirm(const std::string&, const std::string&) override { return true; }
};

// Each report line followed by a newline, the way the command prints it.
std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + '\n';
    return text;
}

TEST(CliAnalyseDatabaseTest, PrintsTheCoreReportAndListsTheFinds) {
    const std::vector<Ziehung> draws = DrawFile(kHistory).read().draws;
    // Runs the same comparison for three stop values; SCOPED_TRACE labels any failure with the
    // stop value in use.
    for (const int stop : {6, 3, 2}) {
        SCOPED_TRACE(stop);
        YesHost host;
        // Matches the command-line options: --from as a day number, --start as the first draw day,
        // and --stop.
        const DatabaseAnalysisInput input{dayNumber(2012, 6, 1), kFirstDrawDay, stop};
        const DatabaseAnalysisResult expected = runDatabaseAnalysis(input, draws, MessageTable(), host);
        const auto r = run({"--from", "01.06.2012", "--start", "23.03.2012", "--stop", std::to_string(stop)});
        ASSERT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(r.out, joined(expected.report));
        // Standard error holds one line per find.
        EXPECT_EQ(static_cast<std::size_t>(std::count(r.err.begin(), r.err.end(), '\n')), expected.finds.size());
        if (!expected.finds.empty()) {
            const DatabaseFind& f = expected.finds.front();
            // rfind(…, 0) == 0 checks that standard error begins with the first find: found date,
            // tip date and hits, separated by tabs.
            EXPECT_EQ(r.err.rfind("found " + formatDate(f.foundDate) + "\ttip " + formatDate(f.tipDate) + '\t' +
                                      std::to_string(f.hits) + '\n', 0),
                      0u);
        }
    }
}

// Both tables and what chance gives: each count times the odds of that many hits, and for the following
// draw the binomial tail of three or more hits, computed here from the odds alone.
TEST(CliAnalyseDatabaseTest, JsonComparesBothTablesWithChance) {
    const std::vector<Ziehung> draws = DrawFile(kHistory).read().draws;
    YesHost host;
    const DatabaseAnalysisResult expected =
        runDatabaseAnalysis({dayNumber(2012, 6, 1), kFirstDrawDay, 6}, draws, MessageTable(), host);
    const auto r = run({"--from", "01.06.2012", "--start", "23.03.2012", "--stop", "6", "--json"});
    ASSERT_EQ(r.code, 0) << r.err;
    std::string next = "[";
    // Builds the text of the JSON "next" array from the core's counts for 0 to 5 hits, such as
    // "[4,9,3,0,0,0]".
    for (int h = 0; h <= 5; ++h) next += (h ? "," : "") + std::to_string(expected.next[static_cast<std::size_t>(h)]);
    EXPECT_NE(r.out.find("\"next\":" + next + "]"), std::string::npos) << r.out;

    // Binomial coefficient as a running product, which avoids large factorials. choose(5, 2) goes
    // 4/1 = 4, then 4 × 5 / 2 = 10.
    auto choose = [](int n, int k) {
        double c = 1;
        for (int i = 1; i <= k; ++i) c = c * (n - k + i) / i;
        return c;
    };
    double pairs = 0, threeOrMore = 0, p3 = 0;
    for (int h = 0; h <= 5; ++h) {
        pairs += static_cast<double>(expected.next[static_cast<std::size_t>(h)]);
        if (h >= 3) {
            threeOrMore += static_cast<double>(expected.next[static_cast<std::size_t>(h)]);
            // p3 is the hypergeometric chance that five numbers out of 50 share three or more with
            // another five.
            p3 += choose(5, h) * choose(45, 5 - h) / choose(50, 5);
        }
    }
    const std::string& json = r.out;
    // The offset 30 is the length of the key, including its quotes and colon. The value is checked
    // as a ratio to pairs × p3, within 1e-9.
    EXPECT_NEAR(std::strtod(json.c_str() + json.find("\"next_three_or_more_expected\":") + 30, nullptr) / (pairs * p3), 1.0, 1e-9);
    double tail = 0;
    // tail is P(X ≥ threeOrMore) for X binomial with pairs trials and chance p3.
    for (int k = static_cast<int>(threeOrMore); k <= static_cast<int>(pairs); ++k)
        tail += choose(static_cast<int>(pairs), k) * std::pow(p3, k) * std::pow(1 - p3, pairs - k);
    // The offset 10 skips the key text, including its quotes and colon.
    EXPECT_NEAR(std::strtod(json.c_str() + json.find("\"p_value\":") + 10, nullptr), tail, 1e-9);
}

TEST(CliAnalyseDatabaseTest, FromTheLastDrawEveryCountIsZero) {
    // Starting from the last draw of the history leaves no later draw, so every count is 0 and no
    // find is reported.
    const auto r = run({"--from", "10.05.2013", "--start", "23.03.2012"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out,
              "Treffer von Ziehungen in der Datenbank\n0x    =>0\n1x    =>0\n2x    =>0\n3x    =>0\n4x    =>0\n"
              "5x    =>0\n \nWie oft gab es bei der nächsten Ziehung ähnliche Zahlen\n0x    =>0\n1x    =>0\n"
              "2x    =>0\n3x    =>0\n4x    =>0\n5x    =>0\n");
    EXPECT_EQ(r.err, "");
}

// Code 2 means refused arguments and code 1 a file problem. Each error must contain the given
// text, and nothing may reach standard output.
TEST(CliAnalyseDatabaseTest, BadInputAndFileProblems) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        int code;
        std::string err;
    };
    const std::vector<Case> cases = {
        {"no first draw", {}, 2, "--from"},
        {"stop value no whole number", {"--from", "01.06.2012", "--stop", "5x"}, 2, "'5x' ist keine gültige ganze Zahl."},
        {"bad date", {"--from", "1.13.2012"}, 2, "--from"},
        {"no end date here", {"--from", "01.06.2012", "--end", "01.07.2012"}, 2, "--end"},
        {"folder missing", {"--from", "01.06.2012", "--folder", kHistory + "/missing"}, 1, "missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = run(c.args);
        EXPECT_EQ(r.code, c.code);
        EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
    }
    // An unknown analyse subcommand is refused, and the message names both valid ones.
    const auto unknown = test::runCli({"analyse", "tables", "--folder", kHistory}, kHistory);
    EXPECT_EQ(unknown.code, 2);
    EXPECT_NE(unknown.err.find("analyse params or analyse database"), std::string::npos);
}

}  // namespace
