// "tombolix-cli script": the click script of a template and a tip file, as bytes on the output.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/base/text_codec.h"
#include "core/draws/draw_file.h"
#include "folder_test.h"
#include "run_cli.h"

namespace {

using tombolix::test::CliResult;

// Test fixture on its own folder from FolderTest. Each test starts with a template and a two-row
// slate already written there.
class CliScriptTest : public tombolix::test::FolderTest {
protected:
    CliScriptTest() : FolderTest("script") {}
    void SetUp() override {
        FolderTest::SetUp();
        // [Z1_1] and [S2_1] read row 1 of the slate (1 and its second Euro number 7), and [Z1_2]
        // reads row 2 (11). [Z1_3] names a third row the slate lacks, so it prints nothing and
        // leaves the double space seen in the expected output.
        templateFile_ = file("t.vks", "[Z1_1] [S2_1] [Z1_2] [Z1_3] [DI] [FR] [DIFR] [DAUER]\r\n[TIPPDATEI]\r\n");
        slate_ = file("s.vlt", "1,2,3,4,5,6,7\r\n11,12,13,14,15,1,2\r\n");
    }

    // Puts "script --folder <folder>" in front of the test's own arguments and uses the same
    // folder as the program folder, so every run reads and writes only the fixture's folder.
    CliResult script(std::vector<std::string> args) const {
        args.insert(args.begin(), {"script", "--folder", folder_.string()});
        return tombolix::test::runCli(args, folder_.string());
    }
    // Path under which the script is expected to name a tip file; the script only prints this path
    // and does not create the file.
    std::string tipFile(const std::string& name) const { return (folder_ / "Tipps" / name).string(); }

    // Appends one draw dated y-m-d to the folder's draw file, creating an empty file first if
    // there is none. It sets main numbers 1 to 5 in slots 0 to 4 and Euro numbers 1 and 2 in slots
    // 6 and 7; slot 5 keeps its default value.
    void addDraw(int y, int m, int d) const {
        const tombolix::DrawFile draws(folder_);
        if (!draws.exists()) draws.createEmpty();
        tombolix::Ziehung z;
        z.date = tombolix::dayNumber(y, m, d);
        for (int i = 0; i < 5; ++i) z.numbers[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i + 1);
        z.numbers[6] = 1;
        z.numbers[7] = 2;
        draws.append({z});
    }

    std::string templateFile_;
    std::string slate_;
};

// Each case fills the same template and slate and compares the exact output bytes, CRLF line ends
// included. The tip file is dated seven days after the picker date: --date 05.06.2015 names
// 20150612.vlt. Only --today changes the four day placeholders: Sunday 07.06.2015 gives JA NEIN
// NEIN NEIN, Wednesday 10.06.2015 gives NEIN JA NEIN NEIN.
TEST_F(CliScriptTest, PrintsTheFilledScriptAndWritesNoFile) {
    const struct {
        const char* name;
        std::vector<std::string> args;
        std::string expected;
    } cases[] = {
        {"picker and today given (Sunday)", {"--date", "05.06.2015", "--today", "07.06.2015"},
         "1 7 11  JA NEIN NEIN NEIN\r\n" + tipFile("20150612.vlt") + "\r\n"},
        {"Wednesday", {"--date", "05.06.2015", "--today", "10.06.2015"},
         "1 7 11  NEIN JA NEIN NEIN\r\n" + tipFile("20150612.vlt") + "\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args{"--template", templateFile_, "--slate", slate_};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const CliResult r = script(args);
        EXPECT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(r.out, c.expected);
    }
    // Printing the script must not create the Tipps folder, and so no tip file either.
    EXPECT_FALSE(std::filesystem::exists(folder_ / "Tipps"));
}

// The tips reach the script only through the slate, as in the window: an empty line leaves its row empty
// and the hand-over's tip file closes the gap; what is no number in range never reaches the script.
TEST_F(CliScriptTest, TheTipsPassThroughTheSlate) {
    // Only the second line (40,3,25,12,49,5,2) and the last line (1,7,12,33,40,4,9) are valid
    // tips. They become rows 1 and 2 in slate order, with their main numbers sorted, so row 1's
    // [Z5_1] is 49. The empty line, the line with text in its first field and the line with Euro
    // number 99 leave no row behind.
    const std::string slate = file("roh.vlt",
                                   "\r\n"
                                   "40,3,25,12,49,5,2\r\n"
                                   "3 ;$(touch x),12,17,40,44,5,7\r\n"
                                   "[[Z4_11]Z1_1],2,3,4,5,6,99\r\n"
                                   "1,7,12,33,40,4,9\r\n");
    // Four row groups separated by '|'. Rows 3 and 4 have no tip, so their placeholders print
    // empty: "  " and "".
    const std::string rows = file("r.vks", "[Z1_1] [Z2_1] [Z5_1] [S1_1] [S2_1]|[Z1_2] [Z2_2] [S2_2]|[Z1_3] [Z2_3] [S2_3]|[Z1_4]\r\n");
    const CliResult r = script({"--template", rows, "--slate", slate, "--date", "05.06.2015", "--today", "07.06.2015"});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "3 12 49 5 2|1 7 9|  |\r\n");
}

// The script names the tip file in Windows-1252: a folder name with a line break (which would start a
// new script line) or a character the code page lacks is refused; Umlauts read back as the real path.
TEST_F(CliScriptTest, AFolderTheScriptCannotNameIsRefused) {
    // A template holding only the tip file placeholder, so the output is just the path and CRLF.
    const std::string pathTemplate = file("p.vks", "[TIPPDATEI]");
    for (const std::string name : {"a\r\nSTART evil.exe", "\xE6\x95\xB0", "J\xC3\xBCrgen"}) {
        SCOPED_TRACE(name);
        const std::filesystem::path folder = folder_ / name;
        std::filesystem::create_directories(folder);
        // Calls runCli directly rather than script(), because each name needs its own folder as
        // both --folder and the program folder.
        const CliResult r = tombolix::test::runCli({"script", "--folder", folder.string(), "--template", pathTemplate,
                                                    "--slate", slate_, "--date", "05.06.2015", "--today", "07.06.2015"},
                                                   folder.string());
        // Only the name beginning with 'J' is expected to pass. The other two must be refused.
        if (name[0] == 'J') {
            EXPECT_EQ(r.code, 0) << r.err;
            // The output is in Windows-1252; converted back to UTF-8, it must be exactly the real
            // path of the tip file in that folder.
            EXPECT_EQ(tombolix::cp1252ToUtf8(r.out), (folder / "Tipps" / "20150612.vlt").string() + "\r\n");
        } else {
            // A refusal ends with exit code 1 and prints no partial script.
            EXPECT_EQ(r.code, 1);
            EXPECT_EQ(r.out, "");
            EXPECT_NE(r.err.find("Das Click-Script kann die Tippdatei"), std::string::npos) << r.err;
        }
    }
}

TEST_F(CliScriptTest, ThePickerDefaultsToTheLastDrawElseToday) {
    // Runs the script with a template holding only the tip file placeholder and today fixed at
    // 07.06.2015, then returns what it printed. Extra arguments are added after the fixed ones.
    const auto tipFileLine = [&](const std::vector<std::string>& extra) {
        std::vector<std::string> args{"--template", file("p.vks", "[TIPPDATEI]"), "--slate", slate_, "--today", "07.06.2015"};
        args.insert(args.end(), extra.begin(), extra.end());
        const CliResult r = script(args);
        EXPECT_EQ(r.code, 0) << r.err;
        return r.out;
    };
    // Without a draw file the picker is today, 07.06.2015, so the tip file is dated seven days
    // later: 20150614.vlt.
    EXPECT_EQ(tipFileLine({}), tipFile("20150614.vlt") + "\r\n") << "no draw file: today";
    addDraw(2015, 5, 29);
    addDraw(2015, 6, 5);
    // With draws on 29.05 and 05.06 the picker defaults to the newest one, 05.06.2015, which gives
    // 20150612.vlt.
    EXPECT_EQ(tipFileLine({}), tipFile("20150612.vlt") + "\r\n");
    // An explicit --date overrides the newest draw: 29.05.2015 gives 20150605.vlt.
    EXPECT_EQ(tipFileLine({"--date", "29.05.2015"}), tipFile("20150605.vlt") + "\r\n");
}

// Argument errors end with code 2: a missing --template or --slate, the impossible day 31.02.2015,
// or an unreadable date. A file that cannot be read ends with code 1. In each case the message
// names the option, and nothing is printed on the output.
TEST_F(CliScriptTest, BadArgumentsAndUnreadableFiles) {
    const std::string missing = (folder_ / "missing").string();
    const struct {
        std::vector<std::string> args;
        int code;
        std::string message;
    } cases[] = {
        {{"--slate", slate_}, 2, "script needs --template FILE and --slate FILE.vlt"},
        {{"--template", templateFile_}, 2, "script needs --template FILE and --slate FILE.vlt"},
        {{"--template", templateFile_, "--slate", slate_, "--today", "31.02.2015"}, 2, "--today"},
        {{"--template", templateFile_, "--slate", slate_, "--date", "x"}, 2, "--date"},
        {{"--template", missing, "--slate", slate_}, 1, "--template: "},
        {{"--template", templateFile_, "--slate", missing}, 1, "--slate: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const CliResult r = script(c.args);
        EXPECT_EQ(r.code, c.code);
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
    }
    // --template given to another command is also a usage error with code 2.
    const CliResult other = tombolix::test::runCli({"draws", "--template", templateFile_}, folder_.string());
    EXPECT_EQ(other.code, 2);
    EXPECT_NE(other.err.find("--template belongs to script only"), std::string::npos);
}

}  // namespace
