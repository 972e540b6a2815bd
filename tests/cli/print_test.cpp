// "tombolix-cli print": the bytes of Tipp.txt for a slate or list file, to the output or a file.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "cli/cli.h"
#include "folder_test.h"
#include "run_cli.h"
#include "core/draws/draw_file.h"
#include "../support/draws.h"

namespace {

namespace fs = std::filesystem;
using tombolix::DrawFile;
using tombolix::Ziehung;

using Result = tombolix::test::CliResult;

// The underline printed below the heading.
const std::string kRule = "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~";

// The heading uses the single byte 0xFC rather than a multi-byte sequence, CRLF line ends, and an
// empty line after the rule.
std::string heading(const std::string& date) { return "Varnholts Zavez-Tipp f\xFCr " + date + "\r\n" + kRule + "\r\n\r\n"; }

// The draw file holds three weekly draws with the same numbers. In every case shown, the heading
// date is seven days after the stored draw the date picks: 29.05 gives 05.06, 05.06 gives 12.06,
// and 12.06 gives 19.06.
class CliPrintTest : public tombolix::test::FolderTest {
protected:
    CliPrintTest() : FolderTest("print") {}
    void SetUp() override {
        FolderTest::SetUp();
        const DrawFile file(folder_);
        file.createEmpty();
        file.append({draw(2015, 5, 29), draw(2015, 6, 5), draw(2015, 6, 12)});
    }

    static Ziehung draw(int y, int m, int d) {
        return tombolix::test::drawOf(tombolix::dayNumber(y, m, d), std::array<int, 5>{1, 2, 3, 4, 5}, 1, 2);
    }

    std::string file(const std::string& name, const std::string& bytes) const {
        std::ofstream(folder_ / name, std::ios::binary) << bytes;
        return (folder_ / name).string();
    }

    static std::string bytesOf(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    // Puts "print" and the fixture's folder in front of the test's arguments.
    Result print(std::vector<std::string> args) const {
        args.insert(args.begin(), {"print", "--folder", folder_.string()});
        return tombolix::test::runCli(args, folder_.string());
    }

};

// Slate rows are comma-separated, five main numbers then two Euro numbers, and their printed lines
// start with one space.
TEST_F(CliPrintTest, SlateFilePrintsAsTheSlateView) {
    // Row 2 is empty and keeps its number free; "07" is loaded as the slate loads it, and the evaluation
    // that ends the load puts the row's numbers in order.
    const std::string slate = file("tipps.vlt", "3,17,22,38,49,2,10\r\n\r\n07,1,12,33,40,4,9\r\n");
    const Result r = print({"--slate", slate});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, heading("19.06.2015") +
                         " 1. Tipp:  3   17   22   38   49   Eurozahl:  2   10\r\n"
                         " 3. Tipp:  1    7   12   33   40   Eurozahl:  4    9\r\n");
    EXPECT_EQ(r.err, "");
}

// List lines are tab-separated and print with two leading spaces. Unlike the slate, the numbers
// keep their order, so 7 stays before 1. The second line's extra tabs still give the same tip, and
// the last line is read without a line end.
TEST_F(CliPrintTest, ListFilePrintsAsTheListView) {
    const std::string list = file("tipps.txt", "3\t17\t22\t38\t49\t2\t10\r\n3\t17\t22\t38\t49\t\t\t2\t10\n07\t1\t12\t33\t40\t4\t9");
    const Result r = print({"--list", list});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, heading("19.06.2015") +
                         "  1. Tipp:  3   17   22   38   49   Eurozahl:  2   10\r\n"
                         "  2. Tipp:  3   17   22   38   49   Eurozahl:  2   10\r\n"
                         "  3. Tipp:  7    1   12   33   40   Eurozahl:  4    9\r\n");
}

// The slate is empty, so only the heading is printed and only its date is compared.
TEST_F(CliPrintTest, DateChoosesTheCurrentDrawAsThePickerDoes) {
    const std::string slate = file("tipps.vlt", "");
    struct Case {
        std::vector<std::string> dateArgs;
        std::string heading;
    };
    const Case cases[] = {
        {{}, "19.06.2015"},                         // the last draw
        {{"--date", "05.06.2015"}, "12.06.2015"},   // that day's draw
        {{"--date", "1.6.2015"}, "12.06.2015"},     // the next draw on or after it
        {{"--date", "01.01.2000"}, "05.06.2015"},   // before the first: the first
        {{"--date", "01.01.2030"}, "19.06.2015"},   // after the last: the last
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"--slate", slate};
        args.insert(args.end(), c.dateArgs.begin(), c.dateArgs.end());
        const Result r = print(args);
        EXPECT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(r.out, heading(c.heading)) << c.heading;
    }
}

// The file written with --out must hold exactly the bytes the same command prints without it, with
// the old content gone. A target in a missing folder exits 1 with an error naming --out.
TEST_F(CliPrintTest, OutReplacesTheFileAndPrintsNothing) {
    const std::string list = file("tipps.txt", "3\t17\t22\t38\t49\t2\t10\r\n");
    const std::string target = file("Ausdruck.txt", "old printout\r\n");
    const Result toOutput = print({"--list", list});
    const Result r = print({"--list", list, "--out", target});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(bytesOf(target), toOutput.out);

    const Result missingFolder = print({"--list", list, "--out", (folder_ / "missing" / "x.txt").string()});
    EXPECT_EQ(missingFolder.code, 1);
    EXPECT_NE(missingFolder.err.find("--out"), std::string::npos) << missingFolder.err;
}

// Neither target may be replaced: the FIFO must still be a FIFO and the read-only file must keep
// its content, with exit 1 and the path plus reason in the error.
TEST_F(CliPrintTest, OutNeverReplacesAFifoOrAReadOnlyFile) {
    const std::string list = file("tipps.txt", "3\t17\t22\t38\t49\t2\t10\r\n");
    const fs::path fifo = folder_ / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string readOnly = file("Ausdruck.txt", "old printout\r\n");
    ::chmod(readOnly.c_str(), 0444);
    const std::pair<std::string, std::string> cases[] = {
        {fifo.string(), "ist keine gewöhnliche Datei"},
        {readOnly, "ist schreibgeschützt und wird nicht ersetzt"},
    };
    for (const auto& [target, reason] : cases) {
        SCOPED_TRACE(target);
        const Result r = print({"--list", list, "--out", target});
        EXPECT_EQ(r.code, 1);
        EXPECT_NE(r.err.find(target + ": " + reason), std::string::npos) << r.err;
    }
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_EQ(bytesOf(readOnly), "old printout\r\n");
}

// An unreadable tip stops the whole printout, whether output goes to stdout, a new file or an
// existing file. The error names the option, the file, and a row for slates or a line for lists. A
// Euro number above the highest allowed is reported in the same form, with '' quoted.
TEST_F(CliPrintTest, ATipThatIsNoNumberPrintsNothing) {
    struct Case {
        std::string option;
        std::string content;
        std::string message;
    };
    const Case cases[] = {
        {"--slate", "3,17,22,38,49,2,10\r\n3,17,22,38,49,2\r\n", ", row 2: '' ist keine gültige ganze Zahl."},
        {"--slate", "3,17,22,38,49,2,11\r\n", ", row 1: '' ist keine gültige ganze Zahl."},  // beyond the highest Euro number
        {"--list", "3\t17\t22\t38\t49\t2\t10\r\n3\t17\tzz\t38\t49\t2\t10\r\n", ", line 2: 'zz' ist keine gültige ganze Zahl."},
        {"--list", "3\t17\t22\t38\t49\t2\r\n", ", line 1: '' ist keine gültige ganze Zahl."},
        {"--list", "3\t17\t22\t38\t49\t2\t10\r\n\r\n3\t17\t22\t38\t49\t2\t10\r\n",
         ", line 2: '' ist keine gültige ganze Zahl."},  // an empty line is an entry without its tabs
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        // The file has no extension, so only the option decides how it is read.
        const std::string tips = file("tipps", c.content);
        const fs::path newTarget = folder_ / "new.txt";
        const std::string oldTarget = file("old.txt", "old\r\n");

        // The three outputs: stdout, a file that does not exist yet, and a file that already
        // exists.
        for (const auto& outArgs : {std::vector<std::string>{}, {"--out", newTarget.string()}, {"--out", oldTarget}}) {
            std::vector<std::string> args = {c.option, tips};
            args.insert(args.end(), outArgs.begin(), outArgs.end());
            const Result r = print(args);
            EXPECT_EQ(r.code, 1);
            EXPECT_EQ(r.out, "");
            EXPECT_EQ(r.err, "tombolix-cli: " + c.option + " " + tips + c.message + "\n");
        }
        // After all three runs, the new target was never created and the old one still holds its
        // bytes.
        EXPECT_FALSE(fs::exists(newTarget));
        EXPECT_EQ(bytesOf(oldTarget), "old\r\n");
    }
}

// Calls cli::run directly with string streams instead of going through runCli. Each case must
// return 2 with the message part on the error stream and nothing on the output. Several cases
// check that options belonging to other commands, and print's own options given to other commands,
// are refused with a message naming where they belong.
TEST_F(CliPrintTest, BadArgumentsExitWithTwo) {
    const std::string slate = file("tipps.vlt", "3,17,22,38,49,2,10\r\n");
    struct Case {
        std::vector<std::string> args;
        std::string errorPart;
    };
    const Case cases[] = {
        {{"print", "--folder", folder_.string()}, "either --slate FILE or --list FILE"},
        {{"print", "--folder", folder_.string(), "--slate", slate, "--list", slate}, "either --slate"},
        {{"print", "--folder", folder_.string(), "--slate", slate, "--date", "32.01.2015"}, "needs a date dd.mm.yyyy"},
        {{"print", "--folder", folder_.string(), "--slate", slate, "--date", "yesterday"}, "needs a date dd.mm.yyyy"},
        {{"print", "--folder", folder_.string(), "--slate", slate, "--date"}, "needs a value"},
        {{"print", "--folder", folder_.string(), "--slate", slate, "--end", "01.01.2015"}, "stats and calc only"},
        {{"print", "--folder", folder_.string(), "--slate", slate, "--seed", "1"}, "calc only"},
        {{"print", "--folder", folder_.string(), "--slate", slate, "extra"}, "unexpected argument"},
        {{"draws", "--folder", folder_.string(), "--slate", slate},
         "--slate belongs to calc, print, eval, winnings, search and analyse params only"},
        {{"draws", "--folder", folder_.string(), "--list", slate},
         "--list belongs to calc, print, eval, winnings and analyse params only"},
        {{"calc", "--folder", folder_.string(), "--out", slate}, "--out belongs to print only"},
        {{"stats", "pairs", "--folder", folder_.string(), "--out", slate}, "--out belongs to print only"},
    };
    for (const Case& c : cases) {
        std::ostringstream out, err;
        EXPECT_EQ(tombolix::cli::run(c.args, folder_.string(), out, err), 2) << c.errorPart;
        EXPECT_NE(err.str().find(c.errorPart), std::string::npos) << err.str();
        EXPECT_EQ(out.str(), "");
    }
}

// Problems with files exit 1 and print nothing: a missing slate or list, a list path that is a
// folder, a folder without a draw file, a draw file with no draws, and a folder that does not
// exist. Where --folder is given here it comes after the fixture's, and the messages show that
// this later folder is the one used.
TEST_F(CliPrintTest, FileProblemsExitWithOne) {
    const std::string slate = file("tipps.vlt", "3,17,22,38,49,2,10\r\n");
    const fs::path noDraws = folder_ / "no-draws";
    fs::create_directories(noDraws);
    const fs::path emptyDraws = folder_ / "empty-draws";
    fs::create_directories(emptyDraws);
    DrawFile(emptyDraws).createEmpty();
    struct Case {
        std::vector<std::string> args;
        std::string errorPart;
    };
    const Case cases[] = {
        {{"--slate", (folder_ / "missing.vlt").string()}, "--slate: "},
        {{"--list", (folder_ / "missing.txt").string()}, "--list: "},
        {{"--list", folder_.string()}, "--list: "},
        {{"--slate", slate, "--folder", noDraws.string()}, "kann nicht geöffnet werden"},
        {{"--slate", slate, "--folder", emptyDraws.string()}, "enthält keine Ziehung"},
        {{"--slate", slate, "--folder", (folder_ / "missing").string()}, "ist nicht erreichbar"},
    };
    for (const Case& c : cases) {
        const Result r = print(c.args);
        EXPECT_EQ(r.code, 1) << c.errorPart;
        EXPECT_NE(r.err.find(c.errorPart), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
    }
}

}  // namespace
