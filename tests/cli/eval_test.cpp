// "eval": a tip file evaluated as the list view does it, against the draw chosen by date; and "calc --list",
// a run that starts in the list view. The draws are the short history in tests/data (last draw
// 10.05.2013: 1 15 17 20 27, Euro 8 7).
#include <gtest/gtest.h>

#include <cstdlib>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/cli.h"
#include "folder_test.h"
#include "run_cli.h"
#include "core/draws/draw_file.h"

namespace {

namespace fs = std::filesystem;

using Result = tombolix::test::CliResult;

using tombolix::test::kHistory;
using tombolix::test::kNoSettings;

class CliEvalTest : public tombolix::test::FolderTest {
protected:
    CliEvalTest() : FolderTest("eval") {}
    static Result run(const std::string& command, std::vector<std::string> args) {
        args.insert(args.begin(), {command, "--folder", kHistory, "--settings", kNoSettings});
        return tombolix::test::runCli(args, kHistory);
    }

};

TEST_F(CliEvalTest, PrintsOneResultPerLineAndTheBestCode) {
    // CR LF line ends and a Windows-1252 text line ("für"), as the window's files are written.
    const std::string list = file("liste.txt",
                                  "1\t15\t17\t20\t27\t\t\t8\t7\r\n"  // every number of 10.05.2013
                                  "Tipps f\xfcr Freitag\r\n"
                                  "\r\n"
                                  "3\t12\t25\t40\t49\t7\t5\r\n"
                                  "1\t15\t33\t20\t44\t\t\t7\t2\r\n"
                                  "1\t15\t17\t20\t27\r\n");  // stops at the empty fifth field
    struct Case {
        std::vector<std::string> args;
        std::string out;
    };
    const std::vector<Case> cases = {
        {{"--list", list}, "5+2\n0\n0\n0+1\n3+1\n1\nbest: 511\n"},
        {{"--list", list, "--date", "10.05.2013"}, "5+2\n0\n0\n0+1\n3+1\n1\nbest: 511\n"},
        {{"--list", list, "--date", "31.12.2030"}, "5+2\n0\n0\n0+1\n3+1\n1\nbest: 511\n"},
        // 03.05.2013 (4 19 28 39 41, Euro 6 5) is the first draw on or after 01.05.2013.
        {{"--list", list, "--date", "01.05.2013"}, "0\n0\n0\n0+1\n0\n0\nbest: 10\n"},
        // The first draw of the file: 23.03.2012, 2 4 26 40 41, Euro 2 1.
        {{"--list", list, "--date", "23.03.2012"}, "0\n0\n0\n1\n0+1\n0\nbest: 100\n"},
        {{"--list", list, "--date", "01.01.2010"}, "0\n0\n0\n1\n0+1\n0\nbest: 100\n"},
        // The slate form: commas become tabs. 3 12 25 40 49 / 2 5 and 1 7 12 33 40 / 4 9.
        {{"--slate", kHistory + "/tipps.vlt"}, "0\n1\nbest: 100\n"},
        // 30.03.2012: 3 8 13 44 45, Euro 2 8.
        {{"--slate", kHistory + "/tipps.vlt", "--date", "29.03.2012"}, "1+1\n0\nbest: 101\n"},
        {{"--slate", file("leer.vlt", "")}, "best: 0\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.back());
        const Result r = run("eval", c.args);
        EXPECT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(r.out, c.out);
        EXPECT_EQ(r.err, "");
    }
}

// A slate-form file goes onto the slate as the window loads it: line n into row n (an empty line leaves
// its row empty, lines after the twelfth are not read), every field normalised (51 and Euro 11 cleared),
// each complete row sorted and evaluated; a row without five numbers shows no result and counts nowhere.
TEST_F(CliEvalTest, ASlateFileIsEvaluatedAsTheWindowPutsItOnTheSlate) {
    std::string text = "\r\n"                       // row 1 empty
                       "27,20,17,15,1,8,7\r\n"       // every number of 10.05.2013, unsorted
                       "51,15,17,20,27,8,7\r\n"      // 51 is cleared: no result
                       "1,15,17,20,27,11,7\r\n"      // Euro 11 is cleared, which leaves five main hits
                       "3,12,7\r\n";                 // 3 and 12, the 7 in the second Euro field
    for (int row = 6; row <= 12; ++row) text += "1,2,3,4,5,6,9\r\n";
    text += "1,15,17,20,27,8,7\r\n";               // a thirteenth line
    const std::string slate = file("schein.vlt", text);

    const Result plain = run("eval", {"--slate", slate});
    EXPECT_EQ(plain.code, 0) << plain.err;
    EXPECT_EQ(plain.out, "-\n5+2\n-\n5\n-\n1\n1\n1\n1\n1\n1\n1\nbest: 511\n");
    const Result json = run("eval", {"--slate", slate, "--json"});
    EXPECT_EQ(json.code, 0) << json.err;
    EXPECT_EQ(json.out.rfind(
                  "{\"draw_date\":\"10.05.2013\",\"results\":[null,\"5+2\",null,\"5\",null,\"1\",\"1\",\"1\",\"1\",\"1\","
                  "\"1\",\"1\"],\"best_code\":511,"
                  "\"klassenzaehler\":[[0,0,0],[7,0,0],[0,0,0],[0,0,0],[0,0,0],[1,0,1],[0,0,0]],\"tips\":9,\"chance\":{",
                  0),
              0u)
        << json.out;

    // The winnings count the same rows: the two winning ones, in classes 3 and 1 (the last two lines).
    const Result winnings = run("winnings", {"--slate", slate});
    EXPECT_EQ(winnings.code, 0) << winnings.err;
    std::vector<int> counts;
    std::istringstream lines(winnings.out);
    for (std::string line; std::getline(lines, line) && line.rfind("Summe", 0) != 0;)
        counts.push_back(std::stoi(line.substr(line.find('\t') + 1)));
    EXPECT_EQ(counts, (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1})) << winnings.out;
}

// The list view takes a tip file in with its commas turned into tabs; --list reads it the same way.
TEST_F(CliEvalTest, AListFileIsReadAsTheListViewTakesItIn) {
    const std::string commas = file("komma.vlt", "1,15,17,20,27,8,7\r\n3,12,25,40,49,7,5\r\n\r\n");
    const std::string tabs = file("tabs.txt", "1\t15\t17\t20\t27\t8\t7\r\n3\t12\t25\t40\t49\t7\t5\r\n\r\n");
    for (const std::string& list : {commas, tabs}) {
        SCOPED_TRACE(list);
        const Result r = run("eval", {"--list", list});
        EXPECT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(r.out, "5+2\n0+1\n0\nbest: 511\n");
    }
}

TEST_F(CliEvalTest, JsonNamesTheDrawTheResultsAndTheClassCounts) {
    const std::string list = file("liste.txt",
                                  "1\t15\t17\t20\t27\t\t\t8\t7\n"
                                  "1\t15\t33\t20\t44\t\t\t7\t2\n"
                                  "1\t15\t33\t20\t44\t\t\t2\t7\n"
                                  "\n");
    const Result r = run("eval", {"--list", list, "--json"});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out.rfind("{\"draw_date\":\"10.05.2013\",\"results\":[\"5+2\",\"3+1\",\"3+1\",\"0\"],\"best_code\":511,"
                          "\"klassenzaehler\":[[1,0,0],[0,0,0],[0,0,0],[0,2,0],[0,0,0],[0,0,1],[0,0,0]],\"tips\":3,\"chance\":{",
                          0),
              0u)
        << r.out;
    EXPECT_EQ(r.err, "");
    // Three random tips against a draw of eight Euro numbers (the empty line is no tip): three wins, from the
    // odds alone.
    auto choose = [](int n, int k) {
        double c = 1;
        for (int i = 1; i <= k; ++i) c = c * (n - k + i) / i;
        return c;
    };
    double p = 0;
    for (int h = 0; h <= 5; ++h)
        for (int e = 0; e <= 2; ++e)
            if (h > 2 || (h == 2 && e >= 1) || (h == 1 && e == 2))
                p += choose(5, h) * choose(45, 5 - h) / choose(50, 5) * choose(2, e) * choose(6, 2 - e) / choose(8, 2);
    EXPECT_NE(r.out.find("\"winning_observed\":3,"), std::string::npos);
    EXPECT_NEAR(std::strtod(r.out.c_str() + r.out.find("\"winning_expected\":") + 19, nullptr) / (3 * p), 1.0, 1e-9);
    EXPECT_NEAR(std::strtod(r.out.c_str() + r.out.find("\"p_value\":") + 10, nullptr), p * p * p, 1e-12);
}

TEST_F(CliEvalTest, BadInputExitsNonZeroAndPrintsNothing) {
    const std::string list = file("liste.txt", "1\t2\t3\t4\t5\t6\t7\n");
    const fs::path emptyFolder = folder_ / "leer";
    fs::create_directories(emptyFolder);
    const fs::path noDraws = folder_ / "ohne";
    fs::create_directories(noDraws);
    tombolix::DrawFile(noDraws).createEmpty();
    struct Case {
        std::vector<std::string> args;
        int code;
        std::string errorPart;
    };
    const std::vector<Case> cases = {
        {{}, 2, "needs a tip file"},
        {{"--list", list, "--slate", list}, 2, "not both"},
        {{"--list", list, "--date", "31.02.2013"}, 2, "--date needs a date"},
        {{"--list", list, "--date", "2013-05-10"}, 2, "--date needs a date"},
        {{"--list", list, "--date"}, 2, "--date needs a value"},
        {{"--list", list, "--seed", "1"}, 2, "belong to calc only"},
        {{"--list", list, "--end", "10.05.2013"}, 2, "belong to stats and calc only"},
        {{"--list", list, "extra"}, 2, "unexpected argument extra"},
        {{"--list", (folder_ / "fehlt.txt").string()}, 1, "--list"},
        {{"--slate", (folder_ / "fehlt.vlt").string()}, 1, "--slate"},
        {{"--list", folder_.string()}, 1, "ist ein Ordner"},
        {{"--list", list, "--folder", (folder_ / "fehlt").string()}, 1, "ist nicht erreichbar"},
        {{"--list", list, "--folder", emptyFolder.string()}, 1, "kann nicht geöffnet werden"},
        {{"--list", list, "--folder", noDraws.string()}, 1, "enthält keine Ziehung"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.errorPart);
        const Result r = run("eval", c.args);
        EXPECT_EQ(r.code, c.code);
        EXPECT_NE(r.err.find(c.errorPart), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
    }
}

TEST_F(CliEvalTest, OptionsBelongToTheirCommands) {
    const std::string list = file("liste.txt", "1\t2\t3\t4\t5\t6\t7\n");
    struct Case {
        std::string command;
        std::vector<std::string> args;
        std::string errorPart;
    };
    const std::vector<Case> cases = {
        {"draws", {"--list", list}, "--list belongs to calc, print, eval, winnings and analyse params only"},
        {"stats", {"frequency", "--slate", list},
         "--slate belongs to calc, print, eval, winnings, search and analyse params only"},
        {"calc", {"--date", "10.05.2013"}, "--date belongs to print, eval and winnings only"},
        {"print", {"--list", list, "--json"}, "--json belongs to calc, eval, stats, fairness, search, wheel and analyse only"},
        {"eval", {"--list", list, "--out", list}, "--out belongs to print only"},
        {"eval", {"--list", list, "--lock", "1"}, "belong to calc only"},
    };
    for (const Case& c : cases) {
        const Result r = run(c.command, c.args);
        EXPECT_EQ(r.code, 2) << c.errorPart;
        EXPECT_NE(r.err.find(c.errorPart), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
    }
}

// Three rows; from the second on, every row shares no main number with any earlier tip, list tips
// included (CheckBox3 and CheckBox27 with overlap 0 … 0; the first row is compared with nothing).
const std::vector<std::string> kRun = {"--seed", "4711", "--end", "17.05.2013", "--start", "23.03.2012",
                                       "--euromax", "10", "--set", "UpDown8=3", "--set", "CheckBox3=1",
                                       "--set", "CheckBox27=1", "--set", "UpDown9=0", "--set", "UpDown3=0"};

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::vector<int> numbersOf(const std::string& text, char separator) {
    std::vector<int> numbers;
    std::istringstream in(text);
    for (std::string field; std::getline(in, field, separator);)
        if (!field.empty()) numbers.push_back(std::stoi(field));
    return numbers;
}

bool shareAMainNumber(const std::vector<int>& a, const std::vector<int>& b) {
    for (std::size_t i = 0; i < 5; ++i)
        if (std::find(b.begin(), b.begin() + 5, a[i]) != b.begin() + 5) return true;
    return false;
}

TEST_F(CliEvalTest, CalcWithAListPrintsTheListWithTheNewRowsAndTheirResults) {
    const std::string list = file("liste.txt", "1\t15\t17\t20\t27\t\t\t8\t7\r\n3\t12\t25\t40\t49\t7\t5\r\n");
    std::vector<std::string> args = kRun;
    args.insert(args.end(), {"--list", list});
    const Result r = run("calc", args);
    ASSERT_EQ(r.code, 0) << r.err;

    // Twelve rows, the closing text, then the list: its two lines and the three new rows, result first.
    const std::vector<std::string> lines = linesOf(r.out);
    ASSERT_EQ(lines.size(), 18u) << r.out;
    EXPECT_EQ(lines[3], ",,,,,,");
    EXPECT_EQ(lines[12], "Tipps wurden neu berechnet");
    EXPECT_EQ(lines[13], "5+2\t1\t15\t17\t20\t27\t\t\t8\t7");  // against 10.05.2013, the draw at the end date
    EXPECT_EQ(lines[14], "0+1\t3\t12\t25\t40\t49\t7\t5");
    for (std::size_t row = 0; row < 3; ++row) {
        SCOPED_TRACE(lines[row]);
        // As the window appends a row: m1 … m5, three tabs, the Euro numbers.
        std::string asLine;
        int commas = 0;
        for (const char c : lines[row]) {
            if (c != ',') asLine += c;
            else asLine += ++commas == 5 ? "\t\t\t" : "\t";
        }
        const std::string& listed = lines[13 + 2 + row];
        EXPECT_EQ(listed.substr(listed.find('\t') + 1), asLine);
        const std::vector<int> numbers = numbersOf(lines[row], ',');
        ASSERT_EQ(numbers.size(), 7u);
        if (row == 0) continue;
        EXPECT_FALSE(shareAMainNumber(numbers, {1, 15, 17, 20, 27}));
        EXPECT_FALSE(shareAMainNumber(numbers, {3, 12, 25, 40, 49}));
    }

    args.push_back("--json");
    const Result json = run("calc", args);
    ASSERT_EQ(json.code, 0) << json.err;
    EXPECT_NE(json.out.find("\"end_date\":\"10.05.2013\",\"list\":[\"1\\t15\\t17\\t20\\t27\\t\\t\\t8\\t7\","
                            "\"3\\t12\\t25\\t40\\t49\\t7\\t5\",\""),
              std::string::npos)
        << json.out;
    EXPECT_NE(json.out.find("],\"list_results\":[\"5+2\",\"0+1\",\""), std::string::npos) << json.out;
    EXPECT_EQ(json.out.substr(json.out.size() - 4), "\"]}\n");
}

TEST_F(CliEvalTest, CalcListTipsReachTheOverlapRule) {
    // The second row of the run without a list becomes the list: the same run then avoids its numbers.
    const Result plain = run("calc", kRun);
    ASSERT_EQ(plain.code, 0) << plain.err;
    const std::vector<int> listed = numbersOf(linesOf(plain.out).at(1), ',');
    ASSERT_EQ(listed.size(), 7u);
    std::string line;
    for (std::size_t i = 0; i < 7; ++i) line += (i ? "\t" : "") + std::to_string(listed[i]);

    std::vector<std::string> args = kRun;
    args.insert(args.end(), {"--list", file("liste.txt", line + "\n")});
    const Result r = run("calc", args);
    ASSERT_EQ(r.code, 0) << r.err;
    const std::vector<std::string> lines = linesOf(r.out);
    ASSERT_EQ(lines.size(), 17u) << r.out;
    EXPECT_EQ(lines[0], linesOf(plain.out).at(0));
    for (std::size_t row = 1; row < 3; ++row) {
        const std::vector<int> numbers = numbersOf(lines[row], ',');
        ASSERT_EQ(numbers.size(), 7u) << lines[row];
        EXPECT_FALSE(shareAMainNumber(numbers, listed)) << lines[row];
    }
}

TEST_F(CliEvalTest, CalcWithABadListFailsAndPrintsNothing) {
    struct Case {
        std::vector<std::string> args;
        int code;
        std::string errorPart;
    };
    const std::vector<Case> cases = {
        {{"--list", (folder_ / "fehlt.txt").string()}, 1, "--list"},
        {{"--list", file("text.txt", "1\t2\t3\t4\t5\t\t\t6\t7\nTipps\n")}, 1, "'' ist keine g"},
        {{"--list"}, 2, "--list needs a value"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = kRun;
        args.insert(args.end(), c.args.begin(), c.args.end());
        const Result r = run("calc", args);
        EXPECT_EQ(r.code, c.code) << c.errorPart;
        EXPECT_NE(r.err.find(c.errorPart), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
    }
}

}  // namespace
