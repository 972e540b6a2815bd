// The language files and the rule that gives each window component its texts.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/settings/language_cursor.h"
#include "core/settings/language_files.h"
#include "core/settings/message_table.h"
#include "core/base/text_codec.h"

namespace tombolix {

// Lets gtest print ComponentTexts in failed comparisons; an unset caption or character set shows
// as kept, meaning the component keeps its own.
void PrintTo(const ComponentTexts& texts, std::ostream* out) {
    *out << "{caption " << (texts.caption ? "\"" + *texts.caption + "\"" : "kept") << ", hint \"" << texts.hint
         << "\", charset " << (texts.charset ? std::to_string(*texts.charset) : "kept") << "}";
}

namespace {

namespace fs = std::filesystem;

// Records C0 … C<n-1> of the window "Main": caption "Base i", hint "Tip i", character set i.
std::vector<std::string> baseLines(std::size_t count) {
    // Five lines per record (window, component, caption, hint, character set), so baseLines(3)
    // gives 15 lines and record k's character set sits at index 5k+4.
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < count; ++i) {
        const std::string n = std::to_string(i);
        lines.insert(lines.end(), {"Main", "C" + n, "Base " + n, "Tip " + n, n});
    }
    return lines;
}

// Two lines per record, caption then hint, in the same order as the base records they translate.
std::vector<std::string> languageLines(std::size_t count) {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < count; ++i) {
        const std::string n = std::to_string(i);
        lines.insert(lines.end(), {"Cap " + n, "Hint " + n});
    }
    return lines;
}

// What record i yields when a language file is loaded: its two translated lines and no character
// set.
ComponentTexts translated(int i) { return {"Cap " + std::to_string(i), "Hint " + std::to_string(i), std::nullopt}; }
// What record i yields from the base file alone: its caption, hint and character set i.
ComponentTexts own(int i) { return {"Base " + std::to_string(i), "Tip " + std::to_string(i), i}; }

// One component shown to the cursor, the texts expected back (none when the component keeps
// everything it has) and the position the cursor must stand at afterwards.
struct Step {
    std::string window;
    std::string name;
    ComponentKind kind;
    int tag;
    std::optional<ComponentTexts> expected;
    std::size_t position;  // cursor afterwards
};

Step step(std::string name, std::optional<ComponentTexts> expected, std::size_t position,
          ComponentKind kind = ComponentKind::Other, int tag = 0) {
    return {"Main", std::move(name), kind, tag, std::move(expected), position};
}

struct Scenario {
    const char* title;
    std::vector<std::string> base;
    // Unset means no language file was loaded.
    std::optional<std::vector<std::string>> language;
    std::vector<Step> steps;
};

// Builds the loaded files in memory from the scenario's lines and runs every step through one
// cursor, so each step starts where the previous one left the position.
void runScenario(const Scenario& scenario) {
    SCOPED_TRACE(scenario.title);
    LanguageFiles files;
    files.records = parseBaseRecords(scenario.base);
    files.languageLines = scenario.language;
    LanguageCursor cursor(files);
    for (std::size_t i = 0; i < scenario.steps.size(); ++i) {
        const Step& s = scenario.steps[i];
        SCOPED_TRACE("step " + std::to_string(i) + ": " + s.window + "/" + s.name);
        EXPECT_EQ(cursor.next({s.window, s.name, s.kind, s.tag}), s.expected);
        EXPECT_EQ(cursor.position(), s.position);
    }
}

TEST(LanguageCursorTest, FindsRecordsWithinElevenOfTheCursor) {
    // From position p only records p to p+10 are looked at: at 0, C11 is out of reach and C10
    // moves the cursor to 10, from where C11 is found but C0 behind it is not; a miss leaves the
    // position unchanged, and tag 8 moves the cursor yet returns nothing.
    const Scenario scenarios[] = {
        {"a component without a record changes nothing",
         baseLines(14), languageLines(14),
         {step("C0", translated(0), 0), step("Unknown", std::nullopt, 0), step("C3", translated(3), 3),
          step("C13", translated(13), 13)}},
        {"a record more than ten ahead is out of reach, one behind the cursor too",
         baseLines(14), languageLines(14),
         {step("C0", translated(0), 0), step("C11", std::nullopt, 0), step("C10", translated(10), 10),
          step("C11", translated(11), 11), step("C0", std::nullopt, 11)}},
        {"the first match within reach wins",
         {"Main", "OK", "first", "", "0", "Main", "OK", "second", "", "0"}, std::nullopt,
         {step("OK", ComponentTexts{"first", "", 0}, 0), step("OK", ComponentTexts{"first", "", 0}, 0)}},
        {"the window's name tells components of the same name apart",
         {"Main", "OK", "main ok", "", "0", "Options", "OK", "options ok", "", "0"}, std::nullopt,
         {{"Options", "OK", ComponentKind::Other, 0, ComponentTexts{"options ok", "", 0}, 1}}},
        {"tag 8 keeps its texts but moves the cursor",
         baseLines(14), languageLines(14),
         {step("C5", std::nullopt, 5, ComponentKind::Other, 8), step("C12", translated(12), 12)}},
        {"near the end fewer records are looked at",
         baseLines(3), languageLines(3),
         {step("C2", translated(2), 2), step("C3", std::nullopt, 2)}},
        {"without a base file nothing applies",
         {}, languageLines(3),
         {step("C0", std::nullopt, 0)}},
    };
    for (const Scenario& scenario : scenarios) runScenario(scenario);
}

TEST(LanguageCursorTest, TextsByKindAndSource) {
    std::vector<std::string> badCharsets = baseLines(4);
    // Indices 4, 9 and 14 are the character set lines of C0, C1 and C2, each made no integer in a
    // different way, while C3 keeps its valid one.
    badCharsets[4] = "x1";
    badCharsets[9] = " 5";  // no blanks in a number
    badCharsets[14] = "";
    // Edit fields get no caption and menu items no character set; lines missing at the end of
    // either file read as empty texts, and a record without its character set line leaves the set
    // unset.
    const Scenario scenarios[] = {
        {"edit fields keep their caption",
         baseLines(2), languageLines(2),
         {step("C0", ComponentTexts{std::nullopt, "Hint 0", std::nullopt}, 0, ComponentKind::EditField)}},
        {"without a language file: the base file's texts and character sets",
         baseLines(4), std::nullopt,
         {step("C0", own(0), 0), step("C1", ComponentTexts{std::nullopt, "Tip 1", 1}, 1, ComponentKind::EditField),
          step("C2", ComponentTexts{"Base 2", "Tip 2", std::nullopt}, 2, ComponentKind::MenuItem),
          step("C3", own(3), 3)}},
        {"a fifth line that is no integer leaves the character set",
         badCharsets, std::nullopt,
         {step("C0", ComponentTexts{"Base 0", "Tip 0", std::nullopt}, 0),
          step("C1", ComponentTexts{"Base 1", "Tip 1", std::nullopt}, 1),
          step("C2", ComponentTexts{"Base 2", "Tip 2", std::nullopt}, 2), step("C3", own(3), 3)}},
        {"records beyond the end of the language file get empty texts",
         baseLines(4), std::vector<std::string>{"Cap 0", "Hint 0", "Cap 1"},
         {step("C0", translated(0), 0), step("C1", ComponentTexts{"Cap 1", "", std::nullopt}, 1),
          step("C3", ComponentTexts{"", "", std::nullopt}, 3)}},
        {"a short last record of the base file",
         {"Main", "C0", "Base 0"}, std::nullopt,
         {step("C0", ComponentTexts{"Base 0", "", std::nullopt}, 0)}},
    };
    for (const Scenario& scenario : scenarios) runScenario(scenario);
}

TEST(LanguageCursorTest, NamesMatchAfterTrimming) {
    // The first record's window and component carry blanks and control characters around them,
    // which matching ignores; its hint keeps its blanks, since only names are trimmed.
    const std::vector<std::string> base{" \tMain\x1f", "\x01OK  ", "caption", " hint ", "0",
                                        "Main", "Two Words", "two", "", "0"};
    // TwoWords and Two  Words miss because only the ends of a name are trimmed, and ok misses OK
    // because matching respects case.
    const Scenario scenarios[] = {
        {"blanks and control characters around the file's names", base, std::nullopt,
         {step("OK", ComponentTexts{"caption", " hint ", 0}, 0)}},
        {"and around the component's names", base, std::nullopt,
         {{"\x7fMain ", "\tOK\x02", ComponentKind::Other, 0, ComponentTexts{"caption", " hint ", 0}, 0}}},
        {"blanks inside a name count", base, std::nullopt,
         {step("TwoWords", std::nullopt, 0), step("Two  Words", std::nullopt, 0),
          step("Two Words", ComponentTexts{"two", "", 0}, 1)}},
        {"case counts", base, std::nullopt,
         {step("ok", std::nullopt, 0)}},
    };
    for (const Scenario& scenario : scenarios) runScenario(scenario);
}

// Each test works in its own folder named after the steady clock's count, with a land subfolder
// where the files go.
class LanguageFilesTest : public testing::Test {
protected:
    LanguageFilesTest() {
        const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
        folder_ = fs::temp_directory_path() / ("tombolix_language_" + std::to_string(stamp));
        fs::create_directories(folder_ / "land");
    }
    ~LanguageFilesTest() override {
        std::error_code ec;
        // The error_code form keeps a failed removal from throwing out of the destructor.
        fs::remove_all(folder_, ec);
    }

    void write(const std::string& name, const std::string& bytes) {
        // Binary mode keeps the encoded bytes, marks and CRLF line ends exactly as built.
        std::ofstream(folder_ / "land" / name, std::ios::binary) << bytes;
    }

    fs::path folder_;
};

// Every line, the last one too, ends in CRLF.
std::string crlf(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

// UTF-8 → UTF-16 with its byte-order mark; the test texts stay within the basic plane.
std::string utf16(const std::string& utf8, bool bigEndian) {
    // The byte-order mark comes first: FE FF for big-endian, FF FE for little-endian.
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (std::size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        unsigned unit = c;
        std::size_t length = 1;
        // A lead byte from E0 starts three bytes whose 4, 6 and 6 payload bits form one unit, so
        // E2 82 AC, the euro sign, becomes 20AC.
        if (c >= 0xE0) {
            unit = (c & 0x0Fu) << 12 | (utf8[i + 1] & 0x3Fu) << 6 | (utf8[i + 2] & 0x3Fu);
            length = 3;
        } else if (c >= 0xC0) {
            unit = (c & 0x1Fu) << 6 | (utf8[i + 1] & 0x3Fu);
            length = 2;
        }
        // Each unit becomes two bytes, high first for big-endian and low first otherwise.
        const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
        bytes += bigEndian ? std::string{high, low} : std::string{low, high};
        i += length;
    }
    return bytes;
}

TEST_F(LanguageFilesTest, ReadsEveryEncoding) {
    // The component name is padded with blanks, which the reader trims, so the record reads Zahl.
    const std::vector<std::string> base{"Main", " Zahl ", "Zahl wählen", "Übersicht €", "0"};
    const std::vector<std::string> language{"Choisir un numéro", "Aperçu €"};
    const std::vector<std::string> options{"Eurozahl 1–8", "Eurozahl 1–10"};
    const std::vector<std::string> messages{"", "Réessayer"};
    struct Encoding {
        const char* name;
        std::function<std::string(const std::string&)> encode;
    };
    // Only the Windows-1252 form carries no byte-order mark, yet the same texts must come back
    // from it.
    const Encoding encodings[] = {
        {"UTF-8 with byte-order mark", [](const std::string& t) { return "\xEF\xBB\xBF" + t; }},
        {"UTF-16 little-endian", [](const std::string& t) { return utf16(t, false); }},
        {"UTF-16 big-endian", [](const std::string& t) { return utf16(t, true); }},
        {"Windows-1252", [](const std::string& t) { return utf8ToCp1252(t); }},
    };
    for (const Encoding& encoding : encodings) {
        SCOPED_TRACE(encoding.name);
        // Each round overwrites all four files, so nothing of the previous encoding stays in the
        // folder.
        write("Tombolix.txt", encoding.encode(crlf(base)));
        write("Tombolix.txt.fr", encoding.encode(crlf(language)));
        write("Radio.txt.fr", encoding.encode(crlf(options)));
        write("meldungen.txt.fr", encoding.encode(crlf(messages)));

        const LanguageFiles files = loadLanguageFiles(folder_, "fr");
        ASSERT_EQ(files.records.size(), 1u);
        EXPECT_EQ(files.records[0].component, "Zahl");
        EXPECT_EQ(files.records[0].caption, "Zahl wählen");
        EXPECT_EQ(files.records[0].hint, "Übersicht €");
        EXPECT_EQ(files.languageLines, language);
        EXPECT_EQ(files.optionLines, options);
        EXPECT_EQ(files.messageLines, messages);
        LanguageCursor cursor(files);
        // With a language file loaded, the translated lines replace the base texts and the
        // character set is left unset.
        EXPECT_EQ(cursor.next({"Main", "Zahl"}), (ComponentTexts{"Choisir un numéro", "Aperçu €", std::nullopt}));
    }
}

TEST_F(LanguageFilesTest, MissingOrUnreadableFilesAreNotUsed) {
    // The land folder exists but is empty, so every part is absent.
    LanguageFiles files = loadLanguageFiles(folder_, "en");
    EXPECT_FALSE(files.baseFound);
    EXPECT_TRUE(files.records.empty());
    EXPECT_FALSE(files.languageLines);
    EXPECT_FALSE(files.optionLines);
    EXPECT_FALSE(files.messageLines);

    write("Tombolix.txt", crlf(baseLines(2)));
    // An empty file still counts as present, with no lines, as the check on optionLines below
    // shows.
    write("Radio.txt.en", "");
    // A folder under the language file's name counts as missing, so languageLines stays unset.
    fs::create_directory(folder_ / "land" / "Tombolix.txt.en");  // exists, but no regular file
    files = loadLanguageFiles(folder_, "en");
    EXPECT_TRUE(files.baseFound);
    EXPECT_EQ(files.records.size(), 2u);
    EXPECT_FALSE(files.languageLines);
    EXPECT_EQ(files.optionLines, std::vector<std::string>{});  // empty, but there
    EXPECT_FALSE(files.messageLines);
    LanguageCursor cursor(files);
    // Without a language file, C1 gets its base texts and character set.
    EXPECT_EQ(cursor.next({"Main", "C1"}), own(1));
    // Named for the user, who is told the language cannot be loaded.
    EXPECT_EQ(missingLanguageFiles(files, "en"), (std::vector<std::string>{"Tombolix.txt.en", "meldungen.txt.en"}));
    // For fr all three language-specific files are missing, listed in the order language, options,
    // messages.
    EXPECT_EQ(missingLanguageFiles(loadLanguageFiles(folder_, "fr"), "fr"),
              (std::vector<std::string>{"Tombolix.txt.fr", "Radio.txt.fr", "meldungen.txt.fr"}));
}

// A language is there when each of its four files is, in the program folder or among the shipped ones.
TEST_F(LanguageFilesTest, ALanguageIsThereWithAllItsFilesInEitherFolder) {
    const fs::path shipped = folder_ / "shipped";
    fs::create_directories(shipped / "land");
    // The base and option files live only in the shipped folder; the language and message files
    // live only in the program folder.
    std::ofstream(shipped / "land" / "Tombolix.txt") << "";
    std::ofstream(shipped / "land" / "Radio.txt.fr") << "";
    write("Tombolix.txt.fr", "");
    EXPECT_FALSE(languageFilesPresent(folder_, "fr", shipped));
    write("meldungen.txt.fr", "");
    EXPECT_TRUE(languageFilesPresent(folder_, "fr", shipped));
    // Without the shipped folder, the base and option files cannot be found.
    EXPECT_FALSE(languageFilesPresent(folder_, "fr"));  // without the shipped ones
    EXPECT_FALSE(languageFilesPresent(folder_, "en", shipped));
}

// A message file older than the program (fewer lines than it has messages) keeps the built-in texts of
// the messages it lacks, instead of blanking them; its own lines, empty ones too, stand as they are.
TEST_F(LanguageFilesTest, ShortMessageFileKeepsTheBuiltInTextsItLacks) {
    // Three lines, the second empty: they replace the first three built-in messages, and the empty
    // one stays empty.
    write("meldungen.txt.en", "zero\r\n\r\nNo guarantee\r\n");
    const LanguageFiles files = loadLanguageFiles(folder_, "en");
    ASSERT_TRUE(files.messageLines);
    const std::size_t tableSize = MessageTable::defaults().size();
    // The result has as many entries as the table, with every line past the file's end taken from
    // the defaults.
    const std::vector<std::string> table = withDefaultsAfter(*files.messageLines);
    ASSERT_EQ(table.size(), tableSize);
    EXPECT_EQ(table[0], "zero");
    EXPECT_EQ(table[1], "");
    EXPECT_EQ(table[2], "No guarantee");
    for (std::size_t i = 3; i < tableSize; ++i) EXPECT_EQ(table[i], MessageTable::defaults()[i]) << i;
    // fitLines cuts a list down to the given count and keeps its head.
    EXPECT_EQ(fitLines({"a", "b", "c"}, 2), (std::vector<std::string>{"a", "b"}));
}

TEST_F(LanguageFilesTest, WrittenFilesReadBackAsWritten) {
    const std::vector<BaseRecord> records{{"Form1", "Label1", "Zahl wählen", "Übersicht €", std::nullopt},
                                          {"Form3", "BitBtn1", "", "", 204}};
    writeUtf8Lines(folder_ / "land" / "Tombolix.txt", baseFileLines(records));
    // The language file gets two lines per record, caption and hint, and reads back exactly as
    // written.
    writeUtf8Lines(folder_ / "land" / "Tombolix.txt.ru", languageFileLines({{"Form1", "Label1", "Выбор", "", {}}}));
    const LanguageFiles files = loadLanguageFiles(folder_, "ru");
    ASSERT_EQ(files.records.size(), 2u);
    EXPECT_EQ(files.records[0].caption, "Zahl wählen");
    EXPECT_EQ(files.records[0].charset, 0);  // none is written as the code page's own
    EXPECT_EQ(files.records[1].charset, 204);
    EXPECT_EQ(files.languageLines, (std::vector<std::string>{"Выбор", ""}));

    // Each field takes exactly one line of the file, so a caption with a line feed or a hint with
    // a carriage return is refused with invalid_argument.
    EXPECT_THROW(baseFileLines({{"Form1", "Label1", "two\nlines", "", {}}}), std::invalid_argument);
    EXPECT_THROW(languageFileLines({{"Form1", "Label1", "", "hint\r", {}}}), std::invalid_argument);
}

TEST(LanguageFilesRealignTest, TranslationsFollowTheirComponents) {
    const std::vector<BaseRecord> before{{"F", "A", "a", "", {}}, {"F", "B", "b", "hb", {}},
                                         {"F", "OK", "ok1", "", {}}, {"G", "OK", "ok2", "", {}},
                                         {"F", "Gone", "g", "", {}}};
    // Lines for four records only: the old file ends before the fifth record, Gone.
    const std::vector<std::string> english{"A!", "", "B!", "hint B", "OK1", "", "OK2", ""};
    const std::vector<BaseRecord> after{{"F", "New", "neu", "Hinweis", {}}, {"F", "B", "b", "hb", {}},
                                        {"F", "A", "a", "", {}}, {"F", "OK", "ok1", "", {}},
                                        {"G", "OK", "ok2", "", {}}, {"F", "Gone", "g", "", {}}};
    std::vector<std::size_t> untranslated;
    // Translations move with their component, matched by window and name: A! follows A to the
    // third place, and the two OK records stay apart by window; New and Gone have no old lines and
    // get their base texts.
    EXPECT_EQ(realignLanguageLines(before, english, after, &untranslated),
              (std::vector<std::string>{"neu", "Hinweis", "B!", "hint B", "A!", "", "OK1", "", "OK2", "", "g", ""}));
    // "Gone" had a record, but the old language file ended before it: it counts as new.
    EXPECT_EQ(untranslated, (std::vector<std::size_t>{0, 5}));
}

TEST(LanguageCursorTest, AWindowMadeLaterStartsAtItsOwnRecords) {
    LanguageFiles files;
    // Thirty Main records fill positions 0 to 29, so the Dialog record at 30 lies beyond the reach
    // of position 0.
    std::vector<std::string> base = baseLines(30);
    base.insert(base.end(), {"Dialog", "OK", "Weiter", "", "0"});
    files.records = parseBaseRecords(base);
    LanguageCursor cursor(files);
    // seekWindow trims the name and puts the cursor on the window's first record.
    cursor.seekWindow(" Dialog ");
    EXPECT_EQ(cursor.position(), 30u);
    EXPECT_EQ(cursor.next({"Dialog", "OK"}), (ComponentTexts{"Weiter", "", 0}));
    // An unknown window leaves the position where it was.
    cursor.seekWindow("Missing");
    EXPECT_EQ(cursor.position(), 30u);
}

TEST(LanguageFilesPathsTest, NamesForACode) {
    // All four files live in the land subfolder; only the base file has no language code appended.
    const LanguageFilePaths paths = languageFilePaths("/opt/tombolix", "nor");
    EXPECT_EQ(paths.base, fs::path("/opt/tombolix/land/Tombolix.txt"));
    EXPECT_EQ(paths.language, fs::path("/opt/tombolix/land/Tombolix.txt.nor"));
    EXPECT_EQ(paths.options, fs::path("/opt/tombolix/land/Radio.txt.nor"));
    EXPECT_EQ(paths.messages, fs::path("/opt/tombolix/land/meldungen.txt.nor"));
}

}  // namespace
}  // namespace tombolix
