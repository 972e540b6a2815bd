// "analyse params": the report of the core's analysis on the output or as Test.txt's bytes, the same for
// every --jobs, message 46 for a failing analysis, and the arguments it refuses.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "core/base/dates.h"
#include "core/settings/message_table.h"
#include "core/base/random.h"
#include "core/base/text_codec.h"
#include "core/calc/history_source.h"
#include "core/calc/options.h"
#include "core/draws/draw_file.h"
#include "core/eval/parameter_analysis.h"
#include "run_cli.h"
#include "core/slate/tip_file.h"

namespace {

namespace fs = std::filesystem;
using namespace tombolix;
using Result = test::CliResult;

using tombolix::test::kHistory;

// A settings file that does not exist: the design defaults.
Result analyse(std::vector<std::string> args) {
    // Placed first, so each test's own options follow the fixed ones.
    args.insert(args.begin(), {"analyse", "params", "--folder", kHistory, "--settings",
                               (fs::temp_directory_path() / "tombolix-no-settings.conf").string()});
    return test::runCli(args, kHistory);
}

// Options shared by most tests. coreReport() sets the same values: UpDown8=6 matches Spin::Rows 6,
// CheckBox2=1 matches FrequentNumbers, and --lock 2 matches locked[1], since locks count from 1
// here and from 0 in the input.
const std::vector<std::string> kCase = {"--from", "04.01.2013", "--seed", "4711", "--start", "23.03.2012",
                                        "--euromax", "10", "--set", "UpDown8=6", "--set", "CheckBox2=1",
                                        "--slate", kHistory + "/tipps.vlt", "--lock", "2"};

// The same analysis through the core, as the window would call it; with a list, in the list view.
std::vector<std::string> coreReport(const std::vector<std::string>& list = {}) {
    Berechnungsoptionen options;
    options.setPosition(Spin::Rows, 6);
    options.setChecked(Check::FrequentNumbers, true);
    options.startDate = dayNumber(2012, 3, 23);
    options.eurozahlMax = 10;
    // The history is read from the same draw file the command is given.
    CachedHistory history{DrawFile(kHistory)};
    Zufall random;
    ParameterAnalysisInput input;
    // The seed goes in as text, the same as --seed.
    input.seedText = "4711";
    input.pickerDate = dayNumber(2013, 1, 4);
    input.slate = loadSlateTipFile(kHistory + "/tipps.vlt", 10);
    input.locked[1] = true;
    input.listView = !list.empty();
    input.list = list;
    const ParameterAnalysisResult r = analyseParameters(options, history, MessageTable(), random, input);
    // A non-report outcome fails the calling test, though the report is still returned.
    EXPECT_EQ(r.outcome, ParameterAnalysisResult::Outcome::Report);
    return r.report;
}

TEST(CliAnalyseParams, PrintsTheCoresReportTheSameForEveryJobCount) {
    std::string expected;
    for (const std::string& line : coreReport()) expected += line + "\n";
    // 18 draws × 6 rows = 108 rows, the tip count the JSON test relies on.
    EXPECT_NE(expected.find("Ziehungen : 18      Tipp: 6 => 108Reihen"), std::string::npos) << expected;
    // Job counts 1, 2 and 5 must each give the core's report byte for byte, with nothing on
    // standard error.
    for (const char* jobs : {"1", "2", "5"}) {
        SCOPED_TRACE(jobs);
        std::vector<std::string> args = kCase;
        args.insert(args.end(), {"--jobs", jobs});
        const Result r = analyse(args);
        ASSERT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(r.out, expected);
        EXPECT_EQ(r.err, "");
    }
}

// The counts by hits, the draws evaluated and what random tips would have scored on them; the draws of
// 2013 have eight Euro numbers. The expected figures and the tail are computed here from the odds alone.
TEST(CliAnalyseParams, JsonComparesTheCountsWithChance) {
    std::vector<std::string> args = kCase;
    args.push_back("--json");
    const Result r = analyse(args);
    ASSERT_EQ(r.code, 0) << r.err;
    const std::string& json = r.out;
    // The JSON must begin with the counts table, an array of arrays.
    EXPECT_EQ(json.rfind("{\"counts\":[[", 0), 0u) << json;
    EXPECT_NE(json.find("\"rows\":6,\"evaluated\":[\"11.01.2013\",\"18.01.2013\","), std::string::npos) << json;

    auto choose = [](int n, int k) {
        double c = 1;
        for (int i = 1; i <= k; ++i) c = c * (n - k + i) / i;
        return c;
    };
    // The chance that one tip wins: 3 or more main numbers, 2 main numbers with at least 1 Euro
    // number, or 1 main number with both Euro numbers.
    double winning = 0;  // one tip against a draw of eight Euro numbers
    for (int h = 0; h <= 5; ++h)
        for (int e = 0; e <= 2; ++e)
            if (h > 2 || (h == 2 && e >= 1) || (h == 1 && e == 2))
                winning += choose(5, h) * choose(45, 5 - h) / choose(50, 5) * choose(2, e) * choose(6, 2 - e) / choose(8, 2);
    const double tips = 18 * 6;
    const double expected = std::strtod(json.c_str() + json.find("\"winning_expected\":") + 19, nullptr);
    EXPECT_NEAR(expected / (tips * winning), 1.0, 1e-9);
    const long long observed = std::atoll(json.c_str() + json.find("\"winning_observed\":") + 19);
    double tail = 0;  // P(X ≥ observed) for X binomial (108, winning)
    // Sums the binomial tail from the observed count up to all 108 tips.
    for (long long k = observed; k <= 108; ++k)
        tail += choose(108, static_cast<int>(k)) * std::pow(winning, static_cast<double>(k)) * std::pow(1 - winning, 108.0 - static_cast<double>(k));
    EXPECT_NEAR(std::strtod(json.c_str() + json.find("\"p_value\":") + 10, nullptr), tail, 1e-9);
    // The 0-hit cell of the expected table: 108 tips, no main and no Euro hit.
    const double none = tips * choose(45, 5) / choose(50, 5) * choose(6, 2) / choose(8, 2);
    // The offset 13 skips the key and both opening brackets, landing on the first number of the
    // first row.
    const std::size_t table = json.find("\"expected\":[[") + 13;
    EXPECT_NEAR(std::strtod(json.c_str() + table, nullptr) / none, 1.0, 1e-9);
}

TEST(CliAnalyseParams, WithAListEveryRunStartsInTheListView) {
    // Two tab-separated lines, some with empty fields, written with CRLF endings.
    const std::vector<std::string> list = {"3\t12\t17\t40\t44\t\t\t5\t7", "8\t9\t21\t33\t50\t1\t2"};
    // The process id in the name keeps runs that happen at the same time from sharing the file.
    const fs::path file = fs::temp_directory_path() / ("tombolix-analyse-list-" + std::to_string(::getpid()) + ".txt");
    {
        std::ofstream out(file, std::ios::binary);
        for (const std::string& line : list) out << line << "\r\n";
    }
    std::string expected;
    for (const std::string& line : coreReport(list)) expected += line + "\n";
    std::string slateOnly;
    for (const std::string& line : coreReport()) slateOnly += line + "\n";
    // Checks that the list really changes the report, so passing it is visible in the output.
    EXPECT_NE(expected, slateOnly) << "the list's growing number of lines is what is counted";
    std::vector<std::string> args = kCase;
    args.insert(args.end(), {"--list", file.string()});
    const Result r = analyse(args);
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, expected);

    // A line that is no tip fails as any later run does.
    {
        std::ofstream out(file, std::ios::binary);
        // A field that is not a number makes the line no tip.
        out << "1\t2\tdrei\t4\t5\t6\t7\r\n";
    }
    const Result bad = analyse(args);
    EXPECT_EQ(bad.code, 1);
    // Exit code 1 and the same single message a bad seed gives.
    EXPECT_EQ(bad.err, "Fehler bei Eingabe der Zufallszahl\n");
    fs::remove(file);
}

// With --out, the report goes to the file and standard output stays empty. The bytes must equal
// the core's lines as encodeAnsiLines gives them, and the check on "Reihen\r\n" shows the CRLF
// endings.
TEST(CliAnalyseParams, OutReceivesTheBytesOfTestTxt) {
    const fs::path file = fs::temp_directory_path() / ("tombolix-analyse-" + std::to_string(::getpid()) + ".txt");
    std::vector<std::string> args = kCase;
    args.insert(args.end(), {"--out", file.string()});
    const Result r = analyse(args);
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "");
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    EXPECT_EQ(bytes.str(), encodeAnsiLines(coreReport()));
    EXPECT_NE(bytes.str().find("Reihen\r\n"), std::string::npos);
    fs::remove(file);
}

TEST(CliAnalyseParams, FromTheLastDrawOnNothingIsCounted) {
    // From the last draw nothing follows, so 0 draws are counted and 8 rows give 0 rows in all.
    const Result r = analyse({"--from", "10.05.2013", "--seed", "1", "--set", "UpDown8=8"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("5x\t=> 0\t\t=> 0\t\t=> 0\n\nZiehungen : 0      Tipp: 8 => 0Reihen\n"), std::string::npos)
        << r.out;
}

TEST(CliAnalyseParams, FailingAnalysisGivesMessage46AndWritesNothing) {
    // Used as --out; on failure it must not be created.
    const fs::path file = fs::temp_directory_path() / ("tombolix-analyse-fail-" + std::to_string(::getpid()));
    const fs::path slate = fs::temp_directory_path() / ("tombolix-analyse-fail-" + std::to_string(::getpid()) + ".vlt");
    // Row 1 locked with a Euro number above --euromax 8: the first run writes it back empty, the second fails.
    {
        std::ofstream out(slate, std::ios::binary);
        // Value-initialised, so every row except the first stays empty.
        SlateFieldTexts texts{};
        texts[0] = {"1", "2", "3", "4", "5", "1", "10"};
        for (const std::string& line : slateTipFileLines(texts)) out << line << "\r\n";
    }
    struct Case {
        const char* name;
        std::vector<std::string> args;
    };
    // A seed that is not a whole number, an empty seed, and a later run that fails each give code
    // 1, the message on standard error, and no output file.
    const std::vector<Case> cases = {
        {"seed no whole number", {"--from", "04.01.2013", "--seed", "47x1"}},
        {"empty seed", {"--from", "04.01.2013", "--seed", ""}},
        {"a later run fails", {"--from", "04.01.2013", "--seed", "3", "--euromax", "8", "--slate", slate.string(),
                               "--lock", "1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"--out", file.string()});
        const Result r = analyse(args);
        EXPECT_EQ(r.code, 1);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, "Fehler bei Eingabe der Zufallszahl\n");
        EXPECT_FALSE(fs::exists(file));
    }
    fs::remove(slate);
}

TEST(CliAnalyseParams, RefusedArguments) {
    const std::string settings = (fs::temp_directory_path() / "tombolix-no-settings.conf").string();
    // Each line must be refused with code 2 and no output. The cases include a missing --from or
    // --seed, a bad date or job count, values or options the command does not accept, an extra
    // word, a missing or unknown analyse subcommand, and calc given these options.
    const std::vector<std::vector<std::string>> cases = {
        {"analyse", "params", "--seed", "1"},
        {"analyse", "params", "--from", "04.01.2013"},
        {"analyse", "params", "--from", "4.1.13x", "--seed", "1"},
        {"analyse", "params", "--from", "04.01.2013", "--seed", "1", "--jobs", "0"},
        {"analyse", "params", "--from", "04.01.2013", "--seed", "1", "--jobs", "two"},
        {"analyse", "params", "--from", "04.01.2013", "--seed", "1", "--end", "10.05.2013"},
        {"analyse", "params", "--from", "04.01.2013", "--seed", "1", "--date", "10.05.2013"},
        {"analyse", "params", "--from", "04.01.2013", "--seed", "1", "--euromax", "9"},
        {"analyse", "params", "--from", "04.01.2013", "--seed", "1", "--set", "UpDown99=1"},
        {"analyse", "params", "--from", "04.01.2013", "--seed", "1", "--lock", "13"},
        {"analyse", "params", "extra", "--from", "04.01.2013", "--seed", "1"},
        {"analyse", "--from", "04.01.2013", "--seed", "1"},
        {"analyse", "tips", "--from", "04.01.2013", "--seed", "1"},
        {"calc", "--from", "04.01.2013"},
        {"calc", "--jobs", "2"},
    };
    // Taken by value, so the folder and settings options can be appended to each case.
    for (std::vector<std::string> args : cases) {
        std::string line;
        for (const std::string& a : args) line += a + " ";
        SCOPED_TRACE(line);
        args.insert(args.end(), {"--folder", kHistory, "--settings", settings});
        const Result r = test::runCli(args, kHistory);
        EXPECT_EQ(r.code, 2) << r.err;
        EXPECT_EQ(r.out, "");
    }
}

}  // namespace
