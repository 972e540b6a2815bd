// "winnings": a tip file's class counts with the winnings dialog's quotes, sums and total. The draws are the
// short history in tests/data (last draw 10.05.2013: 1 15 17 20 27, Euro 8 7, before the classes 8 and 9
// exchanged their hits).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "folder_test.h"
#include "run_cli.h"

namespace {

namespace fs = std::filesystem;

using Result = tombolix::test::CliResult;

using tombolix::test::kHistory;
using tombolix::test::kNoSettings;

// One (2, 1) and one (3, 0) result, and a line that wins nothing.
const std::string kTips =
    "1\t15\t33\t44\t45\t\t\t8\t2\r\n"
    "1\t15\t17\t44\t45\t\t\t3\t2\r\n"
    "2\t3\t4\t5\t6\t\t\t1\t2\r\n";

class CliWinningsTest : public tombolix::test::FolderTest {
protected:
    CliWinningsTest() : FolderTest("winnings") {}
    static Result run(std::vector<std::string> args) {
        args.insert(args.begin(), {"winnings", "--folder", kHistory, "--settings", kNoSettings});
        return tombolix::test::runCli(args, kHistory);
    }

};

TEST_F(CliWinningsTest, AverageQuotesGiveTheRowsAndTheTotal) {
    const Result r = run({"--list", file("tips.txt", kTips)});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out,
              "2 + S\t1\t8\t8,00\n"
              "1 + S + S\t0\t10\t0,00\n"
              "3\t1\t15\t15,00\n"
              "2 + S + S\t0\t15\t0,00\n"
              "3 + S\t0\t20\t0,00\n"
              "3 + S + S\t0\t50\t0,00\n"
              "4\t0\t100\t0,00\n"
              "4 + S\t0\t200\t0,00\n"
              "4 + S + S\t0\t5000\t0,00\n"
              "5\t0\t50000\t0,00\n"
              "5 + S\t0\t250000\t0,00\n"
              "5 + S + S\t0\t10000000\t0,00\n"
              "Summe\t23,00\n"
              // Each class's chance against a draw of eight Euro numbers times its quote.
              "Bei diesen Quoten bringt ein Tipp für 2,00\u00A0€ im Mittel 0,74\u00A0€ zurück, 37\u00A0% des Einsatzes.\n");

    // The same tips in slate form count the same.
    const Result slate = run({"--slate", file("tips.vlt", "1,15,33,44,45,8,2\r\n1,15,17,44,45,3,2\r\n")});
    ASSERT_EQ(slate.code, 0) << slate.err;
    EXPECT_EQ(slate.out, r.out);
}

TEST_F(CliWinningsTest, QuotesFromAServerAnswer) {
    // Class 5 unreadable: every recompute after it stops there, so the total stays at the one before.
    const std::string answer =
        "Quoten,10.05.2013;1.234.567,00;unbesetzt;500.000,00;40.000,00;3.000,00;n.v.;90,00;45,00;18,00;14,00;"
        "12,50;9,00;8,60 EUR;";
    const Result r = run({"--list", file("tips.txt", kTips), "--quotes", file("quoten.txt", answer)});
    ASSERT_EQ(r.code, 0) << r.err;
    std::string stops;
    for (int i = 0; i < 8; ++i) stops += "'-' ist kein gültiger Gleitkommawert.\n";
    EXPECT_EQ(r.err, stops);
    EXPECT_EQ(r.out,
              "Spieleinsatz: 1234567 EUR\n"
              "2 + S\t1\t8,60\t8,60\n"
              "1 + S + S\t0\t9,00\t0,00\n"
              "3\t1\t12,50\t12,50\n"
              "2 + S + S\t0\t14,00\t0,00\n"
              "3 + S\t0\t18,00\t0,00\n"
              "3 + S + S\t0\t45,00\t0,00\n"
              "4\t0\t90,00\t0,00\n"
              "4 + S\t0\t-\t0,00\n"
              "4 + S + S\t0\t3000,00\t0,00\n"
              "5\t0\t40000,00\t0,00\n"
              "5 + S\t0\t500000,00\t0,00\n"
              "5 + S + S\t0\t0,00\t0,00\n"
              "Summe\t23,00\n"
              "Bei diesen Quoten bringt ein Tipp für 2,00\u00A0€ im Mittel 0,60\u00A0€ zurück, 30\u00A0% des Einsatzes. Ohne Quote, "
              "nicht mitgerechnet: Klasse 5.\n");

    const std::string readable = answer.substr(0, answer.find("n.v.")) + "200,00" +
                                 answer.substr(answer.find("n.v.") + 4);
    const Result fixed = run({"--list", file("tips.txt", kTips), "--quotes", file("quoten2.txt", readable)});
    ASSERT_EQ(fixed.code, 0) << fixed.err;
    EXPECT_EQ(fixed.err, "");
    EXPECT_NE(fixed.out.find("\n4 + S\t0\t200,00\t0,00\n"), std::string::npos);
    EXPECT_NE(fixed.out.find("Summe\t21,10\n"), std::string::npos);
}

// The sheet and what a tip returns as JSON: the same figures as the text, as numbers; a quote that is no
// number is null, and its class is named as unknown.
TEST_F(CliWinningsTest, JsonGivesTheSheetAndTheReturn) {
    const std::string answer =
        "Quoten,10.05.2013;1.234.567,00;unbesetzt;500.000,00;40.000,00;3.000,00;n.v.;90,00;45,00;18,00;14,00;"
        "12,50;9,00;8,60 EUR;";
    const Result r = run({"--list", file("tips.txt", kTips), "--quotes", file("quoten.txt", answer), "--json"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out.rfind("{\"draw_date\":\"10.05.2013\",\"stake_caption\":\"Spieleinsatz: 1234567 EUR\",\"rows\":["
                          "{\"class\":12,\"label\":\"2 + S\",\"count\":1,\"quote\":8.6,\"sum\":8.6},", 0),
              0u)
        << r.out;
    EXPECT_NE(r.out.find("{\"class\":5,\"label\":\"4 + S\",\"count\":0,\"quote\":null,\"sum\":0}"), std::string::npos)
        << r.out;
    const std::string key = "\"expected_return\":{\"per_tip\":";
    const std::size_t at = r.out.find(key);
    ASSERT_NE(at, std::string::npos) << r.out;
    EXPECT_NEAR(std::strtod(r.out.c_str() + at + key.size(), nullptr), 0.595940802976404, 1e-12);
    EXPECT_NE(r.out.find(",\"stake\":2,\"share\":0.29797"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\"unknown_classes\":[5]}}\n"), std::string::npos) << r.out;
}

TEST_F(CliWinningsTest, RefusedInput) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        int code;
    };
    const std::string tips = file("tips.txt", kTips);
    const std::vector<Case> cases = {
        {"answer without a semicolon", {"--list", tips, "--quotes", file("leer.txt", "keine Quoten")}, 1},
        {"missing quotes file", {"--list", tips, "--quotes", (folder_ / "none.txt").string()}, 1},
        {"no tip file", {}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Result r = run(c.args);
        EXPECT_EQ(r.code, c.code) << r.err;
        EXPECT_EQ(r.out, "");
    }
    const Result quotesOnEval = tombolix::test::runCli(
        {"eval", "--folder", kHistory, "--settings", kNoSettings, "--list", tips, "--quotes", tips}, kHistory);
    EXPECT_EQ(quotesOnEval.code, 2);
}

}  // namespace
