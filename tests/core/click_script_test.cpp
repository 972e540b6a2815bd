// The hand-over to the form filler: the click script filled from a template and a tip file, the files of a
// hand-over, where the form filler is found, the stored values and newer templates.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/settings/message_table.h"
#include "core/settings/settings_store.h"
#include "core/base/text_codec.h"
#include "core/handover/click_script.h"
#include "core/handover/click_script_files.h"
#include "core/handover/click_script_update.h"
#include "core/handover/form_filler.h"
#include "core/handover/script_settings.h"
#include "core/slate/tip_file.h"

namespace tombolix {
namespace {

namespace fs = std::filesystem;

// One line per row 1…13, each row's seven placeholders separated by "|", then the other placeholders.
std::string fullTemplate() {
    std::string text;
    // Row 13 is one past the twelve rows the form filler fills, so the template can show that
    // placeholders of rows out of range are left alone.
    for (int row = 1; row <= 13; ++row) {
        std::string line;
        for (const char* name : {"Z1", "Z2", "Z3", "Z4", "Z5", "S1", "S2"})
            line += "[" + std::string(name) + "_" + std::to_string(row) + "]|";
        text += line + "\r\n";
    }
    // The last line gets no line end, so filledLines yields 14 pieces: 13 row lines plus this one
    // with the flags, the ready message and the tip file path.
    return text + "[DAUER] [FR] [DI] [DIFR] [MELDUNGFERTIG] [TIPPDATEI]";
}

// The filled template's lines, as fillClickScript returns them.
std::vector<std::string> filledLines(const std::vector<std::string>& tips, const HandoverFlags& flags) {
    std::vector<std::string> lines;
    // The tip file path is fixed here, so each expected last line ends with
    // "/p/Tipps/20150612.vlt".
    const std::string text = fillClickScript(fullTemplate(), tips, flags, "/p/Tipps/20150612.vlt");
    std::size_t from = 0;
    // The text is split at each "\r\n" and the search resumes two bytes further on. Text with n
    // separators gives n+1 pieces; a trailing separator would leave an empty last piece.
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", from)) {
        lines.push_back(text.substr(from, at - from));
        from = at + 2;
    }
    lines.push_back(text.substr(from));
    return lines;
}

// Field i of slate row r (1-based, stored at index r-1) gets r*10+i. For example, row 5 holds "50"
// to "56", so every filled value shows which row and column it came from. Rows not listed keep
// their default-constructed texts.
SlateFieldTexts slateWithRows(const std::vector<int>& rows) {
    SlateFieldTexts slate;
    for (int r : rows)
        for (int i = 0; i < 7; ++i)
            slate[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(i)] = std::to_string(r * 10 + i);
    return slate;
}

// This is the script line expected for one slate row, with each value followed by the template's
// "|". For example, row 2 gives "20|21|22|23|24|25|26|".
std::string expectedRow(int slateRow) {
    std::string line;
    for (int i = 0; i < 7; ++i) line += std::to_string(slateRow * 10 + i) + "|";
    return line;
}

TEST(ClickScript, RowsFollowTheTipFileLinesAndTheRestIsEmptied) {
    // These are seven empty values, each still followed by its separator. A script row with no tip
    // line is emptied, not left with its placeholders.
    const std::string emptyRow = "|||||||";
    const struct {
        const char* name;
        std::vector<int> slateRows;
        // Index i names the slate row expected on script row i+1. With rows 1, 2 and 5 the tip
        // file has three lines, so script row 3 takes slate row 5: the rows are packed together
        // rather than kept in their slate positions.
        std::vector<int> expectedLines;  // the slate row behind script rows 1, 2, …
    } cases[] = {
        {"empty slate", {}, {}},
        {"rows 1, 2 and 5", {1, 2, 5}, {1, 2, 5}},
        {"all twelve rows", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // slateTipFileLines gives one line per filled slate row, so the count must match before
        // the rows are compared.
        const std::vector<std::string> tips = slateTipFileLines(slateWithRows(c.slateRows));
        ASSERT_EQ(tips.size(), c.expectedLines.size());
        // Only the Tuesday flag is set, which the last line shows as "NEIN NEIN JA NEIN".
        const std::vector<std::string> lines = filledLines(tips, {.tuesday = true});
        ASSERT_EQ(lines.size(), 14u);
        for (int row = 1; row <= 12; ++row) {
            const std::size_t i = static_cast<std::size_t>(row - 1);
            EXPECT_EQ(lines[i], i < c.expectedLines.size() ? expectedRow(c.expectedLines[i]) : emptyRow) << "row " << row;
        }
        // Row 13 is no row of the form filler: its placeholders stay.
        EXPECT_EQ(lines[12], "[Z1_13]|[Z2_13]|[Z3_13]|[Z4_13]|[Z5_13]|[S1_13]|[S2_13]|");
        // With no message table installed, the ready message is the default German text.
        EXPECT_EQ(lines[13], "NEIN NEIN JA NEIN Bitte prüfen Sie die Zahlen, dann können Sie spielen. /p/Tipps/20150612.vlt");
    }
}

TEST(ClickScript, TheReadyMessageSpeaksTheChosenLanguage) {
    MessageTable english;
    // The table starts from the defaults and replaces only the ready message, so every other
    // message keeps its default text.
    std::vector<std::string> lines = MessageTable::defaults();
    lines[static_cast<std::size_t>(Msg::ClickScriptReady)] = "Please check the numbers, then you are ready to play.";
    english.replace(lines);
    // The installed table is global for fillClickScript. It is reset to nullptr right after
    // filling, so later tests again see the default messages that their expected lines depend on.
    setCurrentMessages(&english);
    const std::string filled = fillClickScript("[MELDUNGFERTIG]", {}, {}, "");
    setCurrentMessages(nullptr);
    EXPECT_EQ(filled, "Please check the numbers, then you are ready to play.");
}

// From Saturday to Monday only the Tuesday flag is set; from Tuesday to Friday only the Friday
// flag. [DAUER] and [DIFR] stay "NEIN" on every weekday.
TEST(ClickScript, DayFlagsFollowTheWeekday) {
    const struct {
        DayNumber today;
        const char* expected;  // [DAUER] [FR] [DI] [DIFR]
    } cases[] = {
        {dayNumber(2015, 6, 6), "NEIN NEIN JA NEIN"},   // Saturday
        {dayNumber(2015, 6, 7), "NEIN NEIN JA NEIN"},   // Sunday
        {dayNumber(2015, 6, 8), "NEIN NEIN JA NEIN"},   // Monday
        {dayNumber(2015, 6, 9), "NEIN JA NEIN NEIN"},   // Tuesday
        {dayNumber(2015, 6, 10), "NEIN JA NEIN NEIN"},  // Wednesday
        {dayNumber(2015, 6, 11), "NEIN JA NEIN NEIN"},  // Thursday
        {dayNumber(2015, 6, 12), "NEIN JA NEIN NEIN"},  // Friday
    };
    for (const auto& c : cases) {
        // Each case is traced by its formatted date, so a failure names the weekday that broke.
        SCOPED_TRACE(formatDate(c.today));
        EXPECT_EQ(fillClickScript("[DAUER] [FR] [DI] [DIFR]", {}, handoverFlagsOn(c.today), ""), c.expected);
    }
    // Both days at once would be "JA"; the weekday rule never sets both.
    EXPECT_EQ(fillClickScript("[DIFR] [DAUER]", {}, {.permanentPlay = true, .tuesday = true, .friday = true}, ""), "JA JA");
}

TEST(ClickScript, EachReplacementScansTheTextOnce) {
    // Only the Tuesday flag is set, the same flags the weekday rule gives a Saturday.
    const HandoverFlags saturday{.tuesday = true};
    const struct {
        const char* name;
        std::string text;
        std::vector<std::string> tips;
        std::string expected;
    } cases[] = {
        {"a value holding its own placeholder stays", "<[Z1_1]>", {"[Z1_1],2,3,4,5,6,7"}, "<[Z1_1]>"},
        {"a value holding a later placeholder is filled by it", "[Z1_1] [Z2_1]", {"[Z2_1],[DI],3,4,5,6,7"},
         "JA JA"},
        {"a value holding an earlier placeholder stays", "[Z2_1]", {"1,[Z1_1],3,4,5,6,7"}, "[Z1_1]"},
        {"every occurrence", "[S2_2][S2_2]-[S2_2]", {"1,2,3,4,5,6,7", "1,2,3,4,5,6,E"}, "EE-E"},
        {"two-digit rows", "[Z1_1] [Z1_10] [S2_12]",
         {"a,,,,,,", ",,,,,,", ",,,,,,", ",,,,,,", ",,,,,,", ",,,,,,", ",,,,,,", ",,,,,,", ",,,,,,", "j,,,,,,", ",,,,,,",
          ",,,,,,l"},
         "a j l"},
        {"case matters", "[z1_1] [di] [Dauer]", {"1,2,3,4,5,6,7"}, "[z1_1] [di] [Dauer]"},
        {"leading zeros are no row", "[Z1_01]", {"1,2,3,4,5,6,7"}, "[Z1_01]"},
        {"values go in as they are", "[Z1_1]|[S2_1]", {" 07 ,2,3,4,5,6,ü x"}, " 07 |ü x"},
        {"a line without seven fields", "[Z1_1]|[Z5_1]|[S1_1]|[S2_1]", {"1,2,3"}, "1|||3"},
        {"the second Euro number ends at a comma", "[S1_1]|[S2_1]", {"1,2,3,4,5,6,7,8"}, "6|7"},
        {"no placeholders", "plain\r\ntext", {"1,2,3,4,5,6,7"}, "plain\r\ntext"},
    };
    // The placeholders are replaced one after another, and each replacement scans the whole
    // current text once. A value that brings in a later placeholder is filled in its turn. For
    // example, "[Z1_1] [Z2_1]" becomes "[Z2_1] [Z2_1]", then "[DI] [DI]", then "JA JA". A value
    // holding its own or an earlier placeholder stays as it is. With three fields, the first goes
    // to Z1 and the last to S2. With eight fields, the eighth is dropped.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fillClickScript(c.text, c.tips, saturday, "/t.vlt"), c.expected);
    }
}

TEST(ClickScript, ReplaceAllDoesNotOverlap) {
    // Matches do not overlap, and the output is never rescanned. "aaaa" matches at 0 and 2, giving
    // "a" + "a"; "aaa" matches once, leaving the final "a".
    EXPECT_EQ(replaceAll("aaaa", "aa", "a"), "aa");
    EXPECT_EQ(replaceAll("aaa", "aa", "b"), "ba");
    // An empty search string leaves the text unchanged.
    EXPECT_EQ(replaceAll("xyz", "", "b"), "xyz");
    EXPECT_EQ(replaceAll("", "a", "b"), "");
}

// Each 16-bit unit is written low byte first, so U+FEFF becomes the byte-order mark FF FE. Only
// single-unit characters are covered.
std::string utf16le(std::u16string_view text) {
    std::string bytes;
    for (const char16_t c : text) {
        bytes += static_cast<char>(c & 0xFF);
        bytes += static_cast<char>(c >> 8);
    }
    return bytes;
}

// The template's encoding is taken from its byte-order mark: UTF-8 or UTF-16 LE, otherwise
// Windows-1252. The output is always Windows-1252, with CR LF after every line, the last one
// included. An empty template gets no line end at all.
TEST(ClickScript, BytesAreWindows1252WithCrLfAfterEveryLine) {
    const std::vector<std::string> tips{"1,2,3,4,5,6,7"};
    const struct {
        const char* name;
        std::string templateBytes;
        std::string expected;
    } cases[] = {
        {"Windows-1252 template without placeholders stays as it is",
         "Gr\xFC\xDF" "e\r\n\r\nstart \"x\"\r\n", "Gr\xFC\xDF" "e\r\n\r\nstart \"x\"\r\n"},
        {"LF and a missing last line end become CR LF", "a [Z1_1]\nb [S2_1]", "a 1\r\nb 7\r\n"},
        {"UTF-8 with byte-order mark", "\xEF\xBB\xBF" "\xC3\xBC [Z2_1]\r\n", "\xFC 2\r\n"},
        {"UTF-16 LE with byte-order mark", utf16le(u"\uFEFF\u00FC [Z3_1]\r\n"), "\xFC 3\r\n"},
        {"empty template", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // No flags are set, since none of these templates names a flag placeholder.
        EXPECT_EQ(clickScriptBytes(c.templateBytes, tips, {}, "/t.vlt"), c.expected);
    }
}

// The script names the tip file in Windows-1252: a path that holds a character the code page lacks, or a
// line break that would start a new script line, is refused; any other path reads back as itself.
TEST(ClickScript, TheTipFilePathIsNamedExactlyOrRefused) {
    const struct {
        const char* name;
        std::string path;
        // This is a piece of text that the runtime_error's message must contain.
        std::string causePart;  // empty: accepted
    } cases[] = {
        {"plain", "/home/anna/Tipps/20150612.vlt", ""},
        {"Umlauts and the euro sign", "/home/J\xC3\xBCrgen/\xE2\x82\xAC/Tipps/20150612.vlt", ""},
        {"CR LF and a command", "/home/a\r\nSTART evil.exe\r\n/Tipps/20150612.vlt", "Zeilenumbruch"},
        {"LF alone", "/home/a\nb/Tipps/20150612.vlt", "Zeilenumbruch"},
        {"tab", "/home/a\tb/Tipps/20150612.vlt", "Steuerzeichen"},
        {"C1 control", "/home/a\xC2\x85" "b/Tipps/20150612.vlt", "Steuerzeichen"},
        {"CJK", "/home/\xE6\x95\xB0/Tipps/20150612.vlt", "\xE6\x95\xB0"},
        {"check mark", "/home/\xE2\x9C\x93/Tipps/20150612.vlt", "Windows-1252"},
        {"no UTF-8", "/home/\xFF/Tipps/20150612.vlt", "UTF-8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.causePart.empty()) {
            const std::string bytes = clickScriptBytes("[TIPPDATEI]", {}, {}, c.path);
            // An accepted path must come back unchanged: decoding the Windows-1252 bytes back to
            // UTF-8 gives the path plus the CR LF that ends its line.
            EXPECT_EQ(cp1252ToUtf8(bytes), c.path + "\r\n");
            continue;
        }
        // A refused path must throw runtime_error naming the cause. Any other exception type
        // escapes the catch and fails the test.
        try {
            clickScriptBytes("[TIPPDATEI]", {}, {}, c.path);
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.causePart), std::string::npos) << e.what();
        }
    }
}

class HandoverFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder name holds the process id and the test name, so concurrent runs and the
        // fixture's tests never share files.
        folder_ = fs::temp_directory_path() /
                  ("tombolix-handover-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Leftovers from an earlier run with the same name are removed first, so each test starts
        // from an empty folder.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override {
        // Owner rights are added back to the folder before it is removed.
        fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(folder_);
    }

    static std::string bytesOf(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        // The whole file is read as raw bytes; a missing file gives an empty string.
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // Parent folders are made, the bytes written, then the rights are set to exactly perms. The
    // default has no execute right.
    void write(const fs::path& path, const std::string& bytes, fs::perms perms = fs::perms::owner_read | fs::perms::owner_write) {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
        fs::permissions(path, perms);
    }

    fs::path folder_;
};

TEST_F(HandoverFolderTest, TipFileAndScriptAreNamedAfterTheNextDrawAndToday) {
    // Picker on Friday 05.06.2015, today Sunday 07.06.2015.
    EXPECT_EQ(handoverTipFile(folder_, dayNumber(2015, 6, 5)), folder_ / "Tipps" / "20150612.vlt");
    // Adding 0.75 day to the same Friday moves the tip file's name to the next day, 20150613.
    EXPECT_EQ(handoverTipFile(folder_, dayNumber(2015, 6, 5) + 0.75), folder_ / "Tipps" / "20150613.vlt");
    // The click script is named after today, not after the draw, and gets the extension .vks.
    EXPECT_EQ(clickScriptFile(folder_, dayNumber(2015, 6, 7)), folder_ / "Tipps" / "20150607.vks");
}

TEST_F(HandoverFolderTest, TipFileIsWrittenIntoANewTipsFolder) {
    const struct {
        const char* name;
        std::vector<int> rows;
        std::string expected;
    } cases[] = {
        {"empty slate", {}, ""},
        {"rows 1, 2 and 5", {1, 2, 5}, "10,11,12,13,14,15,16\r\n20,21,22,23,24,25,26\r\n50,51,52,53,54,55,56\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The tips folder is removed before each case, so writeHandoverTipFile has to create it
        // again.
        fs::remove_all(folder_ / "Tipps");
        const fs::path file = handoverTipFile(folder_, dayNumber(2015, 6, 5));
        writeHandoverTipFile(folder_, file, slateTipFileLines(slateWithRows(c.rows)));
        // Each tip line is written with CR LF. An empty slate gives an empty file, not a missing
        // one.
        EXPECT_EQ(bytesOf(file), c.expected);
    }
    // The script's bytes are written exactly as passed.
    saveClickScript(folder_, clickScriptFile(folder_, dayNumber(2015, 6, 7)), "x\r\n");
    EXPECT_EQ(bytesOf(folder_ / "Tipps" / "20150607.vks"), "x\r\n");
}

TEST_F(HandoverFolderTest, AFolderOrFileThatCannotBeWrittenThrows) {
    // "Tipps" is a file: the folder cannot be made.
    write(folder_ / "Tipps", "");
    EXPECT_THROW(writeHandoverTipFile(folder_, folder_ / "Tipps" / "x.vlt", {"1"}), std::runtime_error);
    fs::remove(folder_ / "Tipps");
    // A folder where the file should be cannot be replaced.
    fs::create_directories(folder_ / "Tipps" / "x.vlt");
    fs::create_directories(folder_ / "Tipps" / "x.vks");
    EXPECT_THROW(writeHandoverTipFile(folder_, folder_ / "Tipps" / "x.vlt", {"1"}), std::runtime_error);
    EXPECT_THROW(saveClickScript(folder_, folder_ / "Tipps" / "x.vks", "x"), std::runtime_error);
}

TEST(FormFiller, VendorRuleKeepsThePathsSpelling) {
    const struct {
        const char* folder;
        const char* expected;
    } cases[] = {
        {"/opt/Varnholt/Zavez/", "/opt/Varnholt/Tastler/tastler.exe"},
        {"/opt/VARNHOLT/Zavez/", "/opt/VARNHOLT/Tastler/tastler.exe"},
        {"/home/u/varnholtsoft/x/", "/home/u/varnholts" "Tastler/tastler.exe"},
        {"/a/Varnholt/b/Varnholt/c/", "/a/Varnholt/Tastler/tastler.exe"},
        {"/a/Varnholt", "/a/VarnholtTastler/tastler.exe"},
        {"/opt/Varnhol/Zavez/", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        // The vendor name is found case-insensitively at its first occurrence, and the folder text
        // is cut one character after it. That character is kept whatever it is: a following slash,
        // or the next letter of a longer word. The file's relative path is then appended. A name
        // at the very end keeps nothing more, and a folder without the name gives an empty result.
        EXPECT_EQ(vendorFormFiller(c.folder), c.expected);
    }
}

TEST_F(HandoverFolderTest, FormFillerIsFoundInTheFirstPlaceThatNamesIt) {
    // owner_all includes the execute right, which a match found through the search path needs.
    const fs::perms executable = fs::perms::owner_all;
    // The mixed-case spelling still matches the vendor rule, and the trailing slash ends the
    // program folder.
    const std::string vendorProgramFolder = (folder_ / "VarnHolt" / "Zavez").string() + "/";
    const fs::path vendorFiller = folder_ / "VarnHolt" / "Tastler" / "tastler.exe";
    const fs::path stored = folder_ / "stored";
    const fs::path onPath = folder_ / "bin" / "tastler";
    fs::create_directories(stored);
    fs::create_directories(folder_ / "empty");

    // Nothing anywhere.
    EXPECT_EQ(findFormFiller({"", vendorProgramFolder, (folder_ / "empty").string()}), fs::path());
    // The vendor rule counts only when the file exists; the search path then names it.
    write(onPath, "#!/bin/sh\n", fs::perms::owner_read);
    EXPECT_EQ(findFormFiller({"", vendorProgramFolder, (folder_ / "bin").string()}), fs::path())
        << "a file that cannot be executed is no program";
    // The colon-separated list below begins with two empty entries, which are skipped.
    fs::permissions(onPath, executable);
    EXPECT_EQ(findFormFiller({"", vendorProgramFolder, "::" + (folder_ / "empty").string() + ":" + (folder_ / "bin").string()}),
              onPath);
    // This file is written without the execute right, yet it is found: the vendor rule asks only
    // that the file exists, and it comes before the search path.
    write(vendorFiller, "");
    EXPECT_EQ(findFormFiller({"", vendorProgramFolder, (folder_ / "bin").string()}), vendorFiller);
    // A program folder spelled otherwise does not find it: the path is taken as it is spelled.
    EXPECT_EQ(findFormFiller({"", (folder_ / "varnholt" / "Zavez").string() + "/", ""}), fs::path());
    // The stored folder wins, even when it holds no form filler: then its "Tastler.exe" is named, missing.
    EXPECT_EQ(findFormFiller({stored.string(), vendorProgramFolder, (folder_ / "bin").string()}), stored / "Tastler.exe");
    // Inside the stored folder, the lower-case name without extension is preferred, then the
    // capitalised one, then the one ending in .exe.
    write(stored / "Tastler.exe", "");
    EXPECT_EQ(findFormFiller({stored.string(), "", ""}), stored / "Tastler.exe");
    write(stored / "Tastler", "", executable);
    EXPECT_EQ(findFormFiller({stored.string(), "", ""}), stored / "Tastler");
    write(stored / "tastler", "", executable);
    EXPECT_EQ(findFormFiller({stored.string(), "", ""}), stored / "tastler");
}

TEST(ScriptSettings, MissingValuesGetTheirDefaultsAndStoredOnesComeBack) {
    MemorySettingsStore store;
    // With an empty store the template defaults to "Script/…" under the given program folder,
    // which is expected to end in a slash.
    const ScriptParameters defaults = readScriptParameters(store, "/p/");
    EXPECT_EQ(defaults.templatePath, "/p/Script/DE_Duzuz_de_Tombolix.vks");
    EXPECT_EQ(defaults.zahl1 + defaults.text1 + defaults.zahl2 + defaults.text2, "");
    const FormFillerSettings filler = readFormFillerSettings(store);
    EXPECT_EQ(filler.folder, "");
    EXPECT_EQ(filler.installerAddress, "https://www.varnholt.example/tastler/");
    EXPECT_EQ(filler.templateUpdateAddress, "");

    // The fields are, in order: template path, zahl1, text1, zahl2, text2.
    writeScriptParameters(store, {"/t.vks", "3", "a b", "0", "\"q\""});
    const ScriptParameters back = readScriptParameters(store, "/p/");
    EXPECT_EQ(back.templatePath, "/t.vks");
    EXPECT_EQ(back.zahl1, "3");
    EXPECT_EQ(back.text1, "a b");
    EXPECT_EQ(back.zahl2, "0");
    EXPECT_EQ(back.text2, "\"q\"");
    // The value is stored under its key as raw text, quotes included.
    EXPECT_EQ(store.readText("TombolixText2").value, "\"q\"");

    // An empty template or a value of another kind is as good as none.
    store.writeText("TombolixScript", "");
    // The value is stored as an integer rather than text, so it reads back as missing.
    store.writeInt("TombolixZahl1", 5);
    const ScriptParameters fallback = readScriptParameters(store, "/p/");
    EXPECT_EQ(fallback.templatePath, "/p/Script/DE_Duzuz_de_Tombolix.vks");
    EXPECT_EQ(fallback.zahl1, "");
}

// The default template is the user's when there is one, else the shipped example, else the user's path
// (which is then reported missing); templates are looked for in both "Script" folders, the user's first.
TEST_F(HandoverFolderTest, DefaultTemplateIsTheUsersElseTheShippedOne) {
    const fs::path user = folder_ / "user", shipped = folder_ / "share";
    const std::string userFolder = user.string() + "/";
    MemorySettingsStore store;
    // Neither template exists yet, so the user's path is named.
    EXPECT_EQ(readScriptParameters(store, userFolder, shipped.string()).templatePath,
              userFolder + "Script/DE_Duzuz_de_Tombolix.vks");
    write(shipped / "Script" / "DE_Duzuz_de_Tombolix.vks", "x");
    EXPECT_EQ(readScriptParameters(store, userFolder, shipped.string()).templatePath,
              (shipped / "Script" / "DE_Duzuz_de_Tombolix.vks").string());
    write(user / "Script" / "DE_Duzuz_de_Tombolix.vks", "mine");
    EXPECT_EQ(readScriptParameters(store, userFolder, shipped.string()).templatePath,
              userFolder + "Script/DE_Duzuz_de_Tombolix.vks");
    EXPECT_EQ(templateFolders(userFolder, shipped.string()),
              (std::vector<fs::path>{user / "Script", shipped / "Script"}));
    // An empty shipped folder adds no second folder to look in.
    EXPECT_EQ(templateFolders(userFolder, ""), std::vector<fs::path>{user / "Script"});
}

TEST(TemplateUpdate, OnlyHttpsAddressesAreAsked) {
    const struct {
        const char* base;
        bool plainHttp;
        const char* expected;  // empty: no request
    } cases[] = {
        {"https://v.example", false, "https://v.example/scripts/DE_x.vks.txt"},
        {"https://v.example:8443/base", false, "https://v.example:8443/base/scripts/DE_x.vks.txt"},
        {"http://v.example", false, ""},
        {"http://127.0.0.1:8080", true, "http://127.0.0.1:8080/scripts/DE_x.vks.txt"},
        {"ftp://v.example", true, ""},
        {"HTTPS://v.example", false, ""},
        {"v.example", false, ""},
        {"", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.base);
        // The address is the base, then "/scripts/", then the template's file name with ".txt"
        // appended; any port and path in the base are kept. The scheme is compared
        // case-sensitively. Plain http is allowed only when plainHttp is set, and any other scheme
        // never is.
        const auto address = templateUpdateAddress(c.base, "/p/Script/DE_x.vks", c.plainHttp);
        EXPECT_EQ(address.value_or(""), c.expected);
    }
}

TEST_F(HandoverFolderTest, ANewerTemplateReplacesTheOldOneWhichIsKept) {
    const fs::path file = folder_ / "Script" / "DE_x.vks";
    // A missing template is never counted as older, so an update cannot create one.
    EXPECT_FALSE(isNewerTemplate(2'000'000'000, file)) << "a missing template is never created";
    write(file, "old\r\n");
    // The file has just been written, so its write time is present.
    const long long written = *templateWriteTime(file);
    // Only a time strictly after the file's write time counts as newer; an equal time does not.
    EXPECT_TRUE(isNewerTemplate(written + 1, file));
    EXPECT_FALSE(isNewerTemplate(written, file));
    EXPECT_FALSE(isNewerTemplate(0, file)) << "an answer without Last-Modified is not newer";

    // The old contents are kept beside the template with ".bak" appended.
    replaceTemplate(folder_, file, "new\r\n");
    EXPECT_EQ(bytesOf(file), "new\r\n");
    EXPECT_EQ(bytesOf(folder_ / "Script" / "DE_x.vks.bak"), "old\r\n");

    // The old template cannot be kept: it is not replaced either.
    fs::remove(folder_ / "Script" / "DE_x.vks.bak");
    fs::create_directories(folder_ / "Script" / "DE_x.vks.bak");
    // With a folder blocking the backup, replaceTemplate throws and the template keeps its
    // previous contents.
    EXPECT_THROW(replaceTemplate(folder_, file, "newer\r\n"), std::runtime_error);
    EXPECT_EQ(bytesOf(file), "new\r\n");
}

}  // namespace
}  // namespace tombolix
