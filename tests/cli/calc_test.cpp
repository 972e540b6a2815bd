/*
 * Runs the calc command through runCli with the kHistory folder and a settings path that is not
 * there, so the design defaults apply. One pinned case is checked against its known output, both
 * as text and as JSON. The pinned case fixes the seed, the dates, the Euro maximum, four --set
 * overrides, a slate file and a locked row. Further tests check that the same seed repeats its
 * output and that the order of --set overrides makes no difference. Malformed values must exit
 * with 2 and print nothing on standard output. File problems must exit with 1 and name the problem
 * on the error output.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "cli/cli.h"
#include "run_cli.h"

namespace {

namespace fs = std::filesystem;

using Result = tombolix::test::CliResult;

using tombolix::test::kHistory;

// A settings file that does not exist: the design defaults.
Result calc(std::vector<std::string> args) {
    // Puts the command and the fixed --folder and --settings options before the caller's
    // arguments, so each test passes only what it varies; the settings file named here is the
    // missing one the comment above relies on.
    args.insert(args.begin(), {"calc", "--folder", kHistory, "--settings",
                               (fs::temp_directory_path() / "tombolix-no-settings.conf").string()});
    return tombolix::test::runCli(args, kHistory);
}

// Both the text test and the JSON test expect the output of exactly this run, so changing any
// value here changes both expectations; --lock 2 keeps row 2 of the given slate.
const std::vector<std::string> kPinnedCase = {
    "--seed", "4711", "--end", "17.05.2013", "--start", "23.03.2012", "--euromax", "10", "--set", "UpDown8=6",
    "--set", "CheckBox2=1", "--set", "RadioGroup1=1", "--set", "RadioGroup2=2",
    "--slate", kHistory + "/tipps.vlt", "--lock", "2"};

TEST(CliCalc, PinnedCaseGivesItsKnownSlate) {
    const Result r = calc(kPinnedCase);
    ASSERT_EQ(r.code, 0) << r.err;
    // Twelve lines of seven comma-separated fields, six filled and six empty, then the closing
    // status line.
    EXPECT_EQ(r.out,
              "2,14,25,31,32,9,10\n"
              "1,7,12,33,40,4,9\n"
              "3,28,32,36,40,9,10\n"
              "5,12,19,31,36,9,10\n"
              "3,7,28,31,47,9,10\n"
              "7,12,14,32,38,9,10\n"
              ",,,,,,\n,,,,,,\n,,,,,,\n,,,,,,\n,,,,,,\n,,,,,,\n"
              "Tipps wurden neu berechnet\n");
}

TEST(CliCalc, JsonCarriesTheWholeRun) {
    std::vector<std::string> args = kPinnedCase;
    args.push_back("--json");
    const Result r = calc(args);
    ASSERT_EQ(r.code, 0) << r.err;
    const std::string& j = r.out;
    // rfind at position 0 is a prefix test: the object must open with the rows array and its first
    // two rows.
    EXPECT_EQ(j.rfind("{\"rows\":[[2,14,25,31,32,9,10],[1,7,12,33,40,4,9],", 0), 0u) << j;
    // Each fragment is searched anywhere in the text, so its value and its neighbouring keys are
    // fixed, but not the order of the fragments within the object.
    for (const char* part :
         {"\"laufzaehler\":198,", "\"closing\":\"Tipps wurden neu berechnet\",",
          "\"statuses\":[\"Berechnung der Zahlenverteilung\",\"Min: 7  Max: 10  0\",",
          "\"Berechnung der aussehenden Zahlen\",\"Min: 23 Max: 33  59\",\"Min: 28  Max: 33  65\","
          "\"Beginn der Tippberechnung\"]",
          "\"best_code\":100,", "\"klassenzaehler\":[[5,0,0],[1,0,0],[0,0,0],", "\"end_date\":\"10.05.2013\"}"})
        EXPECT_NE(j.find(part), std::string::npos) << part;
    EXPECT_NE(j.find("\"pool\":[3,3,6,6,9,9,"), std::string::npos);
    // Brackets and quotes balance: the object is well formed.
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < j.size(); ++i) {
        // A quote toggles the string state unless a backslash stands before it, so brackets inside
        // texts such as the status messages are not counted.
        if (j[i] == '"' && (i == 0 || j[i - 1] != '\\')) inString = !inString;
        if (inString) continue;
        if (j[i] == '{' || j[i] == '[') ++depth;
        if (j[i] == '}' || j[i] == ']') --depth;
        // A negative depth means a closer came before its opener; ASSERT stops at the first one.
        ASSERT_GE(depth, 0);
    }
    // Zero depth and no open string at the end mean every opener found its closer.
    EXPECT_EQ(depth, 0);
    EXPECT_FALSE(inString);
}

TEST(CliCalc, SameSeedAndOptionsGiveTheSameOutput) {
    const std::vector<std::string> args = {"--seed", "99", "--end", "10.05.2013", "--set", "UpDown8=12", "--json"};
    const Result first = calc(args);
    ASSERT_EQ(first.code, 0) << first.err;
    EXPECT_EQ(calc(args).out, first.out);
    // Seed 100 with everything else unchanged must differ, so the equality above comes from the
    // seed and not from output that ignores it.
    EXPECT_NE(calc({"--seed", "100", "--end", "10.05.2013", "--set", "UpDown8=12", "--json"}).out, first.out);
}

TEST(CliCalc, OverridesFollowTheRestoreOrder) {
    // UpDown6 = 7 needs CheckBox31, whatever the order on the command line.
    const Result a = calc({"--seed", "5", "--end", "10.05.2013", "--set", "UpDown6=7", "--set", "CheckBox31=1"});
    const Result b = calc({"--seed", "5", "--end", "10.05.2013", "--set", "CheckBox31=1", "--set", "UpDown6=7"});
    ASSERT_EQ(a.code, 0) << a.err;
    // Both runs use seed 5 and differ only in where the two --set options stand, so equal standard
    // output shows the overrides are applied in one order regardless of how they are given.
    EXPECT_EQ(a.out, b.out);
}

TEST(CliCalc, BadInputExitsWithTwoAndWritesNothing) {
    // One malformed value per case: unknown option names, values out of range or not 0 or 1,
    // missing or non-numeric values, impossible or rejected dates, a date in another format, a
    // Euro maximum calc refuses, a non-numeric seed, a lock row out of range or with an empty
    // item, and a start after the end.
    const std::vector<std::vector<std::string>> cases = {
        {"--set", "CheckBox99=1"},  {"--set", "Bogus=1"},       {"--set", "UpDown7=0"},
        {"--set", "UpDown7=30001"}, {"--set", "CheckBox2=2"},   {"--set", "RadioGroup1=3"},
        {"--set", "UpDown7"},       {"--set", "UpDown7=abc"},   {"--end", "31.02.2013"},
        {"--end", "01.01.2010"},    {"--start", "2013-01-01"},  {"--euromax", "9"},
        {"--seed", "x1"},           {"--lock", "13"},           {"--lock", "1,,2"},
        {"--start", "01.06.2013", "--end", "31.05.2013"},
    };
    for (const auto& args : cases) {
        const Result r = calc(args);
        // Only the first two arguments are printed to name a failing case; the last case has four.
        EXPECT_EQ(r.code, 2) << args[0] << " " << args[1];
        EXPECT_EQ(r.out, "");
        EXPECT_FALSE(r.err.empty());
    }
}

TEST(CliCalc, FileProblemsExitWithOne) {
    // The process id keeps this folder apart from the folders of other test processes running at
    // the same time.
    const fs::path empty = fs::temp_directory_path() / ("tombolix-calc-empty-" + std::to_string(::getpid()));
    fs::create_directories(empty);
    const std::string noSettings = "/nonexistent.conf";
    struct Case {
        std::vector<std::string> args;
        std::string errorPart;
    };
    // These call cli::run directly with the whole argument list instead of calc above, so the
    // folder differs from case to case.
    const std::vector<Case> cases = {
        {{"calc", "--folder", kHistory, "--settings", noSettings, "--slate", "/nonexistent/tipps.vlt"}, "--slate"},
        {{"calc", "--folder", kHistory, "--settings", noSettings, "--slate", kHistory}, "ist ein Ordner"},
        {{"calc", "--folder", empty.string(), "--settings", noSettings}, "kann nicht geöffnet werden"},
        {{"calc", "--folder", (empty / "missing").string(), "--settings", noSettings}, "ist nicht erreichbar"},
        // A locked row with nothing in it: the row and its field are named, not just an empty number.
        {{"calc", "--folder", kHistory, "--settings", noSettings, "--slate", kHistory + "/tipps.vlt", "--lock", "3"},
         "Tippreihe 3 ist gesperrt, aber ihr Feld 1 hält keine Zahl: '' ist keine gültige ganze Zahl."},
    };
    for (const Case& c : cases) {
        std::ostringstream out, err;
        // Exit code 1 marks a file or folder problem, unlike the 2 of a malformed command line;
        // errorPart names the failing case.
        EXPECT_EQ(tombolix::cli::run(c.args, "", out, err), 1) << c.errorPart;
        EXPECT_NE(err.str().find(c.errorPart), std::string::npos) << err.str();
        EXPECT_EQ(out.str(), "");
    }
    // Removes the folder made above, so a later run starts without it.
    fs::remove_all(empty);
}

}  // namespace
