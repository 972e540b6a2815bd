// The printout of the tips ("Tipp.txt"): heading, tip lines from the slate or the list, conversion errors
// and the bytes of the written file.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/base/dates.h"
#include "core/settings/message_table.h"
#include "core/print/printout.h"

namespace tombolix {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;
using Row = std::array<std::string, 7>;

// Second line of every heading; the file tests compare it byte for byte with what is written, so
// it must match the rule printoutLines produces exactly.
const std::string kRule = "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~";

// Builds a current draw for the given calendar day with fixed numbers. The tests below vary only
// the date, which sets the heading.
AktuelleZiehung drawOn(int year, int month, int day) {
    AktuelleZiehung draw;
    draw.date = dayNumber(year, month, day);
    draw.numbers = {3, 17, 22, 38, 49, 0, 2, 10};
    return draw;
}

// The three lines every printout starts with: the title with the date, the rule and a blank line.
// An empty slate or an empty list prints exactly these.
Lines headingFor(const std::string& date) { return {"Varnholts Zavez-Tipp für " + date, kRule, ""}; }

// Puts the heading for 12.06.2015 before the given tip lines; that is the date drawOn(2015, 6, 5)
// leads to, seven days later.
Lines withHeading(const Lines& tips) {
    Lines lines = headingFor("12.06.2015");
    lines.insert(lines.end(), tips.begin(), tips.end());
    return lines;
}

// The error a printout gives, or nullopt when it printed.
template <class Source>
std::optional<TipConversionError> conversionError(const Source& source) {
    // Runs printoutLines with the 05.06.2015 draw and the default texts, and hands back the caught
    // error so a test can check its text() and tip().
    try {
        printoutLines(source, drawOn(2015, 6, 5), MessageTable());
    } catch (const TipConversionError& e) {
        return e;
    }
    return std::nullopt;
}

// The heading date is the current draw's date plus seven days: 05.06.2015 gives 12.06.2015,
// 25.12.2015 crosses the year to 01.01.2016, and 26.02.2016 passes 29 February to 04.03.2016. The
// slate overload and the list overload are both checked with no tips at all.
TEST(Printout, HeadingNamesTheDrawAWeekAfterTheCurrentOne) {
    struct Case {
        AktuelleZiehung draw;
        std::string date;
    };
    const Case cases[] = {
        {drawOn(2015, 6, 5), "12.06.2015"},
        {drawOn(2015, 12, 25), "01.01.2016"},
        {drawOn(2016, 2, 26), "04.03.2016"},  // over a leap day
    };
    // Value-initialised, so every field is an empty string and no row prints.
    const SlateTexts emptySlate{};
    const std::vector<std::string> emptyList;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date);
        EXPECT_EQ(printoutLines(emptySlate, c.draw, MessageTable()), headingFor(c.date));
        EXPECT_EQ(printoutLines(emptyList, c.draw, MessageTable()), headingFor(c.date));
    }
}

// Slate rows print with their own 1-based row number, not a running count, so a gap stays a gap
// (1, 2, 4). The label is right-aligned in two characters. Each field is converted to an int
// first, so "07" prints as 7 and "+8" as 8. Each number takes at least two characters with three
// blanks between, so 123 and 100 push the columns along.
TEST(Printout, SlateRowsKeepTheirNumbersAndSkipEmptyRows) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::size_t, Row>> rows;  // 0-based row, its texts
        Lines tips;
    };
    const Row tip = {"3", "17", "22", "38", "49", "2", "10"};
    const Case cases[] = {
        {"one row", {{0, tip}}, {" 1. Tipp:  3   17   22   38   49   Eurozahl:  2   10"}},
        {"row 3 empty",
         {{0, tip}, {1, tip}, {3, tip}},
         {" 1. Tipp:  3   17   22   38   49   Eurozahl:  2   10", " 2. Tipp:  3   17   22   38   49   Eurozahl:  2   10",
          " 4. Tipp:  3   17   22   38   49   Eurozahl:  2   10"}},
        {"two-digit labels", {{9, tip}, {11, tip}},
         {"10. Tipp:  3   17   22   38   49   Eurozahl:  2   10", "12. Tipp:  3   17   22   38   49   Eurozahl:  2   10"}},
        {"leading zeros and a sign go", {{4, {"07", "+8", "010", "40", "50", "01", "9"}}},
         {" 5. Tipp:  7    8   10   40   50   Eurozahl:  1    9"}},
        {"a row without its first number is not printed, whatever else it holds",
         {{0, {"", "x", "", "4", "", "", "?"}}, {2, tip}},
         {" 3. Tipp:  3   17   22   38   49   Eurozahl:  2   10"}},
        {"wide numbers take their room", {{0, {"123", "-4", "5", "6", "7", "100", "8"}}},
         {" 1. Tipp: 123   -4    5    6    7   Eurozahl: 100    8"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SlateTexts slate{};
        // The row index in a Case is 0-based, so slate[9] prints as "10.".
        for (const auto& [row, texts] : c.rows) slate[row] = texts;
        EXPECT_EQ(printoutLines(slate, drawOn(2015, 6, 5), MessageTable()), withHeading(c.tips));
    }
}

// List entries are numbered by their position from 1, with the label right-aligned in three
// characters ("  1.", " 10.", "100."). A fourth digit widens the label to "1000.". Single tabs,
// three-tab runs and a mixture of the two all split into the same seven fields.
TEST(Printout, ListEntriesAreNumberedByPosition) {
    struct Case {
        const char* what;
        std::string entry;
    };
    // The form a slate row takes in the list (three tabs before the Euro numbers), the form of a tip file
    // line and a mixture all give the same line.
    const Case cases[] = {
        {"single tabs", "3\t17\t22\t38\t49\t2\t10"},
        {"three tabs before the Euro numbers", "3\t17\t22\t38\t49\t\t\t2\t10"},
        {"three tabs everywhere", "3\t\t\t17\t\t\t22\t\t\t38\t\t\t49\t\t\t2\t\t\t10"},
        {"leading zeros", "03\t17\t22\t38\t49\t\t\t02\t10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(printoutLines(Lines{c.entry}, drawOn(2015, 6, 5), MessageTable()),
                  withHeading({"  1. Tipp:  3   17   22   38   49   Eurozahl:  2   10"}));
    }

    // 1000 equal entries give 3 heading lines plus 1000 tip lines, 1003 in all. lines[3] is tip 1,
    // lines[12] is tip 10, lines[102] is tip 100 and lines[1002] is tip 1000.
    const Lines entries(1000, "1\t2\t3\t4\t5\t\t\t6\t7");
    const Lines lines = printoutLines(entries, drawOn(2015, 6, 5), MessageTable());
    ASSERT_EQ(lines.size(), 1003u);
    EXPECT_EQ(lines[3], "  1. Tipp:  1    2    3    4    5   Eurozahl:  6    7");
    EXPECT_EQ(lines[11].substr(0, 5), "  9. ");
    EXPECT_EQ(lines[12].substr(0, 5), " 10. ");
    EXPECT_EQ(lines[102].substr(0, 5), "100. ");
    EXPECT_EQ(lines[1002], "1000. Tipp:  1    2    3    4    5   Eurozahl:  6    7");
}

// Message-table entries 28 (the tip word), 32 (the heading text before the date) and 33 (the Euro
// label) supply the words. Replacing them changes both the slate printout and the list printout,
// while the layout stays the same.
TEST(Printout, TextsComeFromTheMessageTable) {
    MessageTable messages;
    std::vector<std::string> texts = MessageTable::defaults();
    texts[28] = "Tip";
    texts[32] = "Tips for ";
    texts[33] = "Euro number";
    messages.replace(texts);
    SlateTexts slate{};
    slate[1] = {"3", "17", "22", "38", "49", "2", "10"};
    EXPECT_EQ(printoutLines(slate, drawOn(2015, 6, 5), messages),
              (Lines{"Tips for 12.06.2015", kRule, "", " 2. Tip:  3   17   22   38   49   Euro number:  2   10"}));
    EXPECT_EQ(printoutLines(Lines{"3\t17\t22\t38\t49\t2\t10"}, drawOn(2015, 6, 5), messages).back(),
              "  1. Tip:  3   17   22   38   49   Euro number:  2   10");
}

// Any field that is not a whole number throws TipConversionError. The error names the faulty text
// and the tip: the 1-based slate row, or the position in the list. Only the first faulty field is
// named. A list entry with fewer than six separators reports an empty text. A seventh tab stays
// inside the last field ("10\t4"). Two tabs leave an empty field between them. An empty entry is
// not skipped and fails with its own position.
TEST(Printout, AFieldThatIsNoWholeNumberStopsThePrintout) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::size_t, Row>> slateRows;  // used when entries is empty
        Lines entries;
        std::string text;  // the text the error names
        int tip;
    };
    const Row good = {"3", "17", "22", "38", "49", "2", "10"};
    const Case cases[] = {
        {"slate: empty Euro field", {{0, good}, {4, {"3", "17", "22", "38", "49", "2", ""}}}, {}, "", 5},
        {"slate: letters", {{11, {"3", "17", "x", "38", "49", "2", "10"}}}, {}, "x", 12},
        {"slate: a blank is no digit", {{0, {"3", " 17", "22", "38", "49", "2", "10"}}}, {}, " 17", 1},
        {"slate: decimal comma", {{0, {"3", "17", "22", "38", "49", "2,5", "10"}}}, {}, "2,5", 1},
        {"slate: beyond 32 bits", {{2, {"3", "17", "22", "38", "49", "2", "2147483648"}}}, {}, "2147483648", 3},
        {"slate: the first faulty field is named", {{0, {"3", "a", "b", "38", "49", "2", "10"}}}, {}, "a", 1},
        {"list: five tabs only", {}, {"3\t17\t22\t38\t49\t2"}, "", 1},
        {"list: five tabs with a three-tab gap", {}, {"3\t17\t22\t38\t49\t\t\t2"}, "", 1},
        {"list: junk field", {}, {"3\t17\t22\t38\t49\t2\t10", "3\t17\tzz\t38\t49\t2\t10"}, "zz", 2},
        {"list: a seventh tab stays in the last field", {}, {"3\t17\t22\t38\t49\t2\t10\t4"}, "10\t4", 1},
        {"list: two tabs are two tabs", {}, {"3\t17\t22\t38\t49\t\t2\t10"}, "", 1},
        {"list: empty entry", {}, {"3\t17\t22\t38\t49\t2\t10", "", "3\t17\t22\t38\t49\t2\t10"}, "", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::optional<TipConversionError> error;
        if (c.entries.empty()) {
            SlateTexts slate{};
            for (const auto& [row, texts] : c.slateRows) slate[row] = texts;
            error = conversionError(slate);
        } else {
            error = conversionError(c.entries);
        }
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->text(), c.text);
        EXPECT_EQ(error->tip(), c.tip);
        // The message quotes the faulty text in single quotes; for an empty field it reads '' ist
        // keine ….
        EXPECT_EQ(std::string(error->what()), "'" + c.text + "' ist keine gültige ganze Zahl.");
    }
}

// A deliberately literal reading of how a list entry is split: the three-tab runs replaced from the left,
// then six fields taken off before the first tab each; fewer than six tabs is an error (nullopt).
std::optional<std::array<std::string, 7>> literalListFields(std::string entry) {
    // The search goes on from at + 1, so the tab just inserted can join the next two. Four tabs
    // become two, five become three, and six become two.
    for (std::size_t at = entry.find("\t\t\t"); at != std::string::npos; at = entry.find("\t\t\t", at + 1))
        entry.replace(at, 3, "\t");
    std::array<std::string, 7> fields;
    // Each of the first six fields ends at the next tab. If a tab is missing, the entry has fewer
    // than seven fields and the result is nullopt.
    for (std::size_t f = 0; f < 6; ++f) {
        const std::size_t tab = entry.find('\t');
        if (tab == std::string::npos) return std::nullopt;
        fields[f] = entry.substr(0, tab);
        entry.erase(0, tab + 1);
    }
    // Whatever remains, tabs included, is the seventh field.
    fields[6] = entry;
    return fields;
}

// For 3000 random entries from the fixed seed 4711, the list printout must equal the literal split
// printed as a slate row, or both must fail. The labels are cut off before comparing: substr(4)
// drops " 1. " and substr(5) drops "  1. ".
TEST(Printout, ListEntriesSplitAsTheLiteralReadingOnRandomEntries) {
    std::mt19937 random(4711);
    // Mostly numbers and single or triple tabs, so many entries print; the rest fail in every way there is.
    const std::string goodFields[] = {"7", "12", "07", "50", "+3"};
    const std::string badFields[] = {"x", "", "1\t", " 5"};
    const std::string goodGaps[] = {"\t", "\t\t\t"};
    const std::string badGaps[] = {"\t\t", "\t\t\t\t", "\t\t\t\t\t\t", "\t\t\t\t\t"};
    auto pick = [&](const auto& good, const auto& bad) {
        // Nine picks in ten take a good element (random() % 10 is nonzero), the tenth takes a bad
        // one.
        return random() % 10 ? good[random() % std::size(good)] : bad[random() % std::size(bad)];
    };
    const MessageTable messages;
    int printed = 0;
    for (int run = 0; run < 3000; ++run) {
        std::string entry = pick(goodFields, badFields);
        // Four entries in five get six gaps, which makes seven fields. The rest get four to eight
        // gaps.
        const int gaps = random() % 5 ? 6 : 4 + static_cast<int>(random() % 5);
        for (int i = 0; i < gaps; ++i) entry += pick(goodGaps, badGaps) + pick(goodFields, badFields);
        SCOPED_TRACE(testing::Message() << "entry \"" << entry << "\"");

        std::optional<std::string> expected;
        if (const auto fields = literalListFields(entry)) {
            SlateTexts slate{};
            slate[0] = *fields;
            // A slate row with an empty first field is skipped rather than rejected, and back()
            // would then be the blank heading line. Putting "?" there makes the slate fail as the
            // list does, so expected stays nullopt.
            slate[0][0] = fields->at(0).empty() ? "?" : fields->at(0);  // the slate skips an empty first field
            try {
                expected = printoutLines(slate, drawOn(2015, 6, 5), messages).back().substr(4);
            } catch (const TipConversionError&) {
            }
        }
        std::optional<std::string> actual;
        try {
            actual = printoutLines(Lines{entry}, drawOn(2015, 6, 5), messages).back().substr(5);
            ++printed;
        } catch (const TipConversionError& e) {
            // An entry is a single tip, so every error must name tip 1.
            EXPECT_EQ(e.tip(), 1);
        }
        EXPECT_EQ(actual, expected);
    }
    // Both ways were taken often enough to mean something.
    EXPECT_GT(printed, 300);
    EXPECT_LT(printed, 2700);
}

// Each test gets a fresh temp folder named from the steady clock. The destructor removes it
// through an error_code, so a failed cleanup does not throw.
class PrintoutFileTest : public testing::Test {
protected:
    PrintoutFileTest() {
        const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
        dir_ = fs::temp_directory_path() / ("tombolix_printout_" + std::to_string(stamp));
        fs::create_directories(dir_);
    }
    ~PrintoutFileTest() override {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    // Read in binary mode, so CR LF and the single byte for ü come back unchanged. A missing file
    // reads as an empty string.
    std::string fileBytes() const {
        std::ifstream in(dir_ / "Tipp.txt", std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    fs::path dir_;
};

// Text is written in Windows-1252, so ü is the single byte 0xFC, and every line ends in CR LF, the
// last one included. writePrintout returns the path of Tipp.txt in the folder. The second, shorter
// write proves the old content is replaced entirely, not overwritten in place.
TEST_F(PrintoutFileTest, WritesWindows1252WithCrLfAfterEveryLine) {
    SlateTexts slate{};
    slate[0] = {"3", "17", "22", "38", "49", "2", "10"};
    const fs::path file = writePrintout(dir_, printoutLines(slate, drawOn(2015, 6, 5), MessageTable()));
    EXPECT_EQ(file, dir_ / "Tipp.txt");
    EXPECT_EQ(fileBytes(), "Varnholts Zavez-Tipp f\xFCr 12.06.2015\r\n" + kRule +
                               "\r\n"
                               "\r\n"
                               " 1. Tipp:  3   17   22   38   49   Eurozahl:  2   10\r\n");

    // A new printout replaces the old one completely.
    writePrintout(dir_, printoutLines(SlateTexts{}, drawOn(2015, 6, 5), MessageTable()));
    EXPECT_EQ(fileBytes(), "Varnholts Zavez-Tipp f\xFCr 12.06.2015\r\n" + kRule + "\r\n\r\n");
}

// The error is thrown by printoutLines while the argument is being evaluated, so writePrintout is
// never entered. The old file keeps its bytes, and it stays the only entry in the folder.
TEST_F(PrintoutFileTest, AConversionErrorLeavesTheOldFile) {
    std::ofstream(dir_ / "Tipp.txt", std::ios::binary) << "old printout\r\n";
    SlateTexts slate{};
    slate[0] = {"3", "17", "22", "38", "49", "2", "10"};
    // The empty sixth field makes tip 2 fail, even though row 1 is fine.
    slate[1] = {"3", "17", "22", "38", "49", "", "10"};
    const Lines shortEntry = {"3\t17\t22\t38\t49\t2"};
    const Lines junkEntry = {"3\t17\t22\t38\t49\t2\t10", "3\t17\t22\t38\t49\t2\tzehn"};

    EXPECT_THROW(writePrintout(dir_, printoutLines(slate, drawOn(2015, 6, 5), MessageTable())), TipConversionError);
    EXPECT_THROW(writePrintout(dir_, printoutLines(shortEntry, drawOn(2015, 6, 5), MessageTable())),
                 TipConversionError);
    EXPECT_THROW(writePrintout(dir_, printoutLines(junkEntry, drawOn(2015, 6, 5), MessageTable())),
                 TipConversionError);
    EXPECT_EQ(fileBytes(), "old printout\r\n");
    // Nothing was left beside it either.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

// A folder that does not exist must throw std::runtime_error and leave no Tipp.txt behind.
TEST_F(PrintoutFileTest, AFolderThatCannotBeWrittenThrows) {
    EXPECT_THROW(writePrintout(dir_ / "missing", Lines{"x"}), std::runtime_error);
    EXPECT_FALSE(fs::exists(dir_ / "missing" / "Tipp.txt"));
}

}  // namespace
}  // namespace tombolix
