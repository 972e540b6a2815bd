/*
 * Tests how results tables are read, merged into stored draws and imported into the draw file.
 * readDrawTable turns bytes into a DrawTable for a given "today": accepted draws with their source
 * line, refused lines with texts, and a count of refusals past the list. mergeDrawTable compares
 * such a table with the stored draws and yields the merged list plus a DrawImportResult.
 * importDraws, importDrawsFromFile and updateFromPublishedResults run both steps against a
 * DrawFile and write only when a draw is taken. The fixture gives each file test its own fresh
 * temporary folder.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "core/base/dates.h"
#include "core/base/file_access.h"
#include "core/base/text_codec.h"
#include "core/draws/draw_csv.h"
#include "core/draws/draw_file.h"
#include "core/draws/draw_import.h"
#include "core/draws/published_results.h"
#include "../support/draws.h"

namespace tombolix {
namespace {

namespace fs = std::filesystem;

// The day the tests take as today: a Friday, the last day of the demo history they use.
const DayNumber kToday = dayNumber(2026, 12, 11);

// Builds a Ziehung for a calendar date through test::drawOf, passing the five main numbers and
// both Euro numbers in the order given, so cases can state the expected order directly.
Ziehung draw(int y, int m, int d, std::array<std::uint8_t, 5> mains, std::uint8_t euro1, std::uint8_t euro2) {
    return test::drawOf(dayNumber(y, m, d), mains, euro1, euro2);
}

// Keeps only each problem's text, in order, so expectations compare the exact messages; the line
// field is checked on its own where it matters.
std::vector<std::string> textsOf(const std::vector<LineProblem>& problems) {
    std::vector<std::string> texts;
    for (const LineProblem& p : problems) texts.push_back(p.text);
    return texts;
}

// Drops the source line of each accepted draw so a table can be compared with a plain list of
// draws.
std::vector<Ziehung> drawsOf(const DrawTable& table) {
    std::vector<Ziehung> draws;
    for (const TableDraw& d : table.draws) draws.push_back(d.draw);
    return draws;
}

// ---------------------------------------------------------------------------------------------
// Reading a results table

struct TableCase {
    const char* name;
    std::string bytes;
    std::vector<Ziehung> draws;
    // The source line of each accepted draw, counted from 1, with header and blank lines included
    // in the count.
    std::vector<std::size_t> drawLines;
    // Full texts of the refused lines, in file order.
    std::vector<std::string> refused;
};

TEST(DrawTable, ReadsTheFormsResultsSitesWrite) {
    const Ziehung first = draw(2012, 3, 23, {3, 14, 15, 26, 35}, 8, 1);
    const Ziehung second = draw(2014, 10, 10, {1, 2, 40, 49, 50}, 9, 10);
    const std::vector<TableCase> cases = {
        {"semicolons, no header", "23.03.2012;3;14;15;26;35;8;1\n10.10.2014;1;2;40;49;50;9;10\n", {first, second},
         {1, 2}, {}},
        {"commas, English header, CR LF", "Date,N1,N2,N3,N4,N5,E1,E2\r\n23.03.2012,3,14,15,26,35,8,1\r\n",
         {first}, {2}, {}},
        {"tabs, German header", "Ziehungsdatum\tZahl 1\tZahl 2\tZahl 3\tZahl 4\tZahl 5\tEurozahl 1\tEurozahl 2\n"
                                "23.03.2012\t3\t14\t15\t26\t35\t8\t1\n", {first}, {2}, {}},
        {"quoted CSV with a separator inside quotes",
         "\"Datum\",\"Zahl 1\",\"Zahl 2\",\"Zahl 3\",\"Zahl 4\",\"Zahl 5\",\"Euro 1\",\"Euro 2\",\"Quote\"\n"
         "\"23.03.2012\",\"3\",\"14\",\"15\",\"26\",\"35\",\"8\",\"1\",\"12,50 \"\"EUR\"\"\"\n", {first}, {2}, {}},
        {"columns found by name in another order",
         "Star 1;Star 2;Ball 5;Ball 4;Ball 3;Ball 2;Ball 1;Draw Date\n8;1;35;26;15;14;3;2012-03-23\n", {first},
         {2}, {}},
        {"grouped header, unnamed columns follow the named one",
         "Nr;Datum;Gewinnzahlen;;;;;Eurozahlen;;Jackpot\n1;23.03.2012;35;26;15;14;3;8;1;10.000.000\n", {first},
         {2}, {}},
        {"a weekday under a date's name gives way to the dates beside it",
         "Ziehungstag;Datum;Zahl 1;Zahl 2;Zahl 3;Zahl 4;Zahl 5;Euro 1;Euro 2\nFreitag;23.03.2012;3;14;15;26;35;8;1\n",
         {first}, {2}, {}},
        {"dates under no date's name win too, the unnamed numbers following them",
         "Ziehungstag;Ziehung vom;;;;;;;\nFr.;23.03.2012;3;14;15;26;35;8;1\n", {first}, {2}, {}},
        {"a header the program does not know: plain layout",
         "a;b;c;d;e;f;g;h\n23.03.2012;3;14;15;26;35;8;1\n", {first}, {2}, {}},
        {"date forms, weekday and time, extra columns ignored",
         "2012-03-23;3;14;15;26;35;8;1;x\n10.10.14;1;2;40;49;50;9;10;y\n"
         "Fr. 23.03.2012 20:00;3;14;15;26;35;8;1\n2014-10-10T21:00:00;1;2;40;49;50;9;10\n",
         {first, second, first, second}, {1, 2, 3, 4}, {}},
        {"runs of spaces, as the draws command prints them", "23.03.2012 3 14 15 26 35 8 1\n", {first}, {1}, {}},
        {"blank lines are skipped but counted",
         "\n23.03.2012;3;14;15;26;35;8;1\n   \n;;;;;;;\n\n31.02.2015;1;2;3;4;5;1;2\n",
         {first}, {2}, {"Zeile 6: Datum 31.02.2015 gibt es nicht"}},
        {"UTF-8 with byte-order mark", "\xEF\xBB\xBF" "Datum;Zahl 1;Zahl 2;Zahl 3;Zahl 4;Zahl 5;Euro 1;Euro 2\n"
                                       "M\xC3\xA4rz;1;2;3;4;5;1;2\n",
         {}, {}, {"Zeile 2: „März“ ist kein Datum"}},
        {"UTF-8 without byte-order mark is not taken for Windows-1252",
         "Datum;Zahl 1;Zahl 2;Zahl 3;Zahl 4;Zahl 5;Euro 1;Euro 2\nM\xC3\xA4rz;1;2;3;4;5;1;2\n", {}, {},
         {"Zeile 2: „März“ ist kein Datum"}},
        {"Windows-1252",
         "Datum;Zahl 1;Zahl 2;Zahl 3;Zahl 4;Zahl 5;Euro 1;Euro 2;Gr\xF6\xDF" "e\nM\xE4rz;1;2;3;4;5;1;2\n",
         {}, {}, {"Zeile 2: „März“ ist kein Datum"}},
        {"main numbers sorted, Euro numbers kept in file order", "23.03.2012;35;3;26;15;14;8;1\n", {first}, {1}, {}},
    };
    for (const TableCase& c : cases) {
        // Names the failing case in gtest's output, since every case runs in this one loop.
        SCOPED_TRACE(c.name);
        // All cases use kToday, so none of their dates lies after "today".
        const DrawTable table = readDrawTable(c.bytes, kToday);
        EXPECT_EQ(drawsOf(table), c.draws);
        std::vector<std::size_t> lines;
        for (const TableDraw& d : table.draws) lines.push_back(d.line);
        EXPECT_EQ(lines, c.drawLines);
        EXPECT_EQ(textsOf(table.refused), c.refused);
    }
}

TEST(DrawTable, RefusesEveryImpossibleLineWithItsReason) {
    // The first line is a draw, so there is no header and the lines count from it.
    const std::string file =
        "10.10.2014;1;2;3;4;5;9;10\n"
        "31.02.2015;1;2;3;4;5;1;2\n"
        "Ostern;1;2;3;4;5;1;2\n"
        "16.03.2012;1;2;3;4;5;1;2\n"
        "17.10.2014;1;2;51;4;5;1;2\n"
        "17.10.2014;0;2;3;4;5;1;2\n"
        "17.10.2014;1;17;3;17;5;1;2\n"
        "03.10.2014;1;2;3;4;5;1;9\n"
        "17.10.2014;1;2;3;4;5;11;2\n"
        "17.10.2014;1;2;3;4;5;4;4\n"
        "17.10.2014;1;2;3;4;5;4\n"
        "17.10.2014;1;2;3;x;5;4;3\n"
        ";1;2;3;4;5;1;2\n"
        "17.10.2014;1;2;3;4;-5;4;3\n"
        "17.10.2014;1;2;3;4;99999999999999999999;4;3\n"
        "29.02.13;1;2;3;4;5;1;2\n"
        "04.06.2021;1;2;3;4;5;11;2\n"
        "02.06.2023;1;2;3;4;5;11;12\n"
        "02.06.2023;1;2;3;4;5;13;12\n"
        "22.03.2022;1;2;3;4;5;1;2\n"
        "29.03.2022;1;2;3;4;5;1;2\n"
        "Mi. 16.12.2026;1;2;3;4;5;1;2\n"
        "15.12.2026;1;2;3;4;5;1;2\n"
        "2035-01-05;1;2;3;4;5;1;2\n"
        "11.12.2026;1;2;3;4;5;1;2\n"
        "17.10.2014;1;2;3;4;5;1;2;" + std::string(kMaxTableLineBytes, 'x') + "\n";
    const DrawTable table = readDrawTable(file, kToday);
    EXPECT_EQ(drawsOf(table), (std::vector<Ziehung>{draw(2014, 10, 10, {1, 2, 3, 4, 5}, 9, 10),
                                                    draw(2023, 6, 2, {1, 2, 3, 4, 5}, 11, 12),
                                                    draw(2022, 3, 29, {1, 2, 3, 4, 5}, 1, 2),
                                                    draw(2026, 12, 11, {1, 2, 3, 4, 5}, 1, 2)}));
    EXPECT_EQ(textsOf(table.refused), (std::vector<std::string>{
                                          "Zeile 2: Datum 31.02.2015 gibt es nicht",
                                          "Zeile 3: „Ostern“ ist kein Datum",
                                          "Zeile 4: Datum 16.03.2012 liegt vor der ersten Ziehung am 23.03.2012",
                                          "Zeile 5: Zahl 3 ist 51, erlaubt sind 1 bis 50",
                                          "Zeile 6: Zahl 1 ist 0, erlaubt sind 1 bis 50",
                                          "Zeile 7: Zahl 17 kommt zweimal vor",
                                          "Zeile 8: Eurozahl 2 ist 9, am 03.10.2014 gab es nur 1 bis 8 (bis 09.10.2014)",
                                          "Zeile 9: Eurozahl 1 ist 11, am 17.10.2014 gab es nur 1 bis 10 (vom 10.10.2014 bis 24.03.2022)",
                                          "Zeile 10: beide Eurozahlen sind 4",
                                          "Zeile 11: Eurozahl 2 fehlt",
                                          "Zeile 12: Zahl 4 „x“ ist keine Zahl",
                                          "Zeile 13: Datum fehlt",
                                          "Zeile 14: Zahl 5 „-5“ ist keine Zahl",
                                          "Zeile 15: Zahl 5 ist 99999999999999999999, erlaubt sind 1 bis 50",
                                          "Zeile 16: Datum 29.02.13 gibt es nicht",
                                          "Zeile 17: Eurozahl 1 ist 11, am 04.06.2021 gab es nur 1 bis 10 "
                                          "(vom 10.10.2014 bis 24.03.2022)",
                                          "Zeile 19: Eurozahl 1 ist 13, am 02.06.2023 gab es nur 1 bis 12 (seit 25.03.2022)",
                                          "Zeile 20: Datum 22.03.2022 ist kein Ziehungstag; bis 24.03.2022 wurde nur "
                                          "freitags gezogen",
                                          "Zeile 22: Datum Mi. 16.12.2026 ist kein Ziehungstag; seit 25.03.2022 wird "
                                          "dienstags und freitags gezogen",
                                          "Zeile 23: Datum 15.12.2026 liegt nach dem heutigen Tag (11.12.2026)",
                                      }));
    // The list stops at kListedProblems; the rest are counted.
    EXPECT_EQ(table.unlisted, 2u);
    // The line field of each listed problem must agree with the number written in its text.
    for (const LineProblem& p : table.refused)
        EXPECT_TRUE(p.text.starts_with("Zeile " + std::to_string(p.line) + ": ")) << p.text;

    // The refusals past the list, each alone.
    const std::vector<std::pair<std::string, std::string>> late = {
        {"2035-01-05;1;2;3;4;5;1;2", "Zeile 1: Datum 2035-01-05 liegt nach dem heutigen Tag (11.12.2026)"},
        {std::string(kMaxTableLineBytes + 1, ' '), "Zeile 1: länger als 4096 Bytes, keine Ziehung"},
    };
    for (const auto& [line, text] : late) {
        SCOPED_TRACE(text);
        const DrawTable alone = readDrawTable(line + "\r\n", kToday);
        EXPECT_TRUE(alone.draws.empty());
        EXPECT_EQ(textsOf(alone.refused), std::vector<std::string>{text});
    }
    // A line of exactly kMaxTableLineBytes spaces is within the limit and, being blank, is skipped
    // without a refusal. The length limit therefore lets a line of that many bytes through.
    EXPECT_EQ(readDrawTable(std::string(kMaxTableLineBytes, ' ') + "\n", kToday).refused.size(), 0u);
}

// The written table always starts with the German header and uses semicolons. The Euro numbers
// keep their stored order: 10;9 stays as it is.
TEST(DrawTable, WrittenTableHasTheHeaderAndReadsBack) {
    const std::vector<Ziehung> two = {draw(2012, 3, 23, {3, 14, 15, 26, 35}, 8, 1),
                                      draw(2014, 10, 10, {1, 2, 40, 49, 50}, 10, 9)};
    EXPECT_EQ(writeDrawTable(two),
              "Datum;Zahl 1;Zahl 2;Zahl 3;Zahl 4;Zahl 5;Euro 1;Euro 2\n"
              "23.03.2012;3;14;15;26;35;8;1\n"
              "10.10.2014;1;2;40;49;50;10;9\n");
    // An empty list still gives the header line.
    EXPECT_EQ(writeDrawTable({}), "Datum;Zahl 1;Zahl 2;Zahl 3;Zahl 4;Zahl 5;Euro 1;Euro 2\n");

    // The demo history ends on kToday. Writing it and reading it back must refuse nothing and give
    // back every draw unchanged.
    const std::vector<Ziehung> history = makeDemoHistory(dayNumber(2026, 12, 11));
    const DrawTable table = readDrawTable(writeDrawTable(history), kToday);
    EXPECT_TRUE(table.refused.empty());
    EXPECT_EQ(drawsOf(table), history);
}

// Writes 100000 weekly draws seven days apart from 02.01.2015. Today is set to 31.12.9999, so none
// of them lies in the future.
TEST(DrawTable, ReadsAHundredThousandLinesAndRefusesWhatIsTooLarge) {
    std::string file = "Datum;Zahl 1;Zahl 2;Zahl 3;Zahl 4;Zahl 5;Euro 1;Euro 2\r\n";
    const DayNumber start = dayNumber(2015, 1, 2);
    for (int i = 0; i < 100000; ++i) file += formatDate(start + 7 * i) + ";1;2;3;4;5;9;10\r\n";
    const DrawTable table = readDrawTable(file, dayNumber(9999, 12, 31));
    ASSERT_EQ(table.draws.size(), 100000u);
    EXPECT_EQ(table.draws.back().line, 100001u);
    EXPECT_EQ(table.draws.back().draw.date, start + 7 * 99999);

    // Text longer than kMaxTextFileBytes raises DrawTableError rather than returning a table, even
    // though every line of it would be blank.
    EXPECT_THROW(readDrawTable(std::string(kMaxTextFileBytes + 1, '\n'), kToday), DrawTableError);
}

// ---------------------------------------------------------------------------------------------
// Merging into the stored draws

DrawTable tableOf(const std::vector<std::pair<std::size_t, Ziehung>>& lines) {
    // Builds a table with chosen line numbers and no refusals. Merge tests can then feed
    // mergeDrawTable directly, without parsing.
    DrawTable table;
    for (const auto& [line, z] : lines) table.draws.push_back({line, z});
    return table;
}

TEST(DrawMerge, NewSameAndConflictingDraws) {
    Ziehung kept = draw(2012, 3, 30, {1, 2, 3, 4, 5}, 1, 2);
    kept.spiel77 = {1, 2, 3, 4, 5, 6, 7};  // nothing of a stored record may change
    const Ziehung later = draw(2012, 4, 13, {10, 20, 30, 40, 50}, 3, 4);
    const std::vector<Ziehung> stored = {kept, later};

    DrawTable table = tableOf({
        {1, draw(2012, 4, 20, {5, 6, 7, 8, 9}, 1, 2)},     // new, after the stored ones
        {2, draw(2012, 3, 30, {5, 4, 3, 2, 1}, 2, 1)},     // the same numbers in another order
        {3, draw(2012, 3, 30, {1, 2, 3, 4, 6}, 1, 2)},     // conflict with the stored draw
        {5, draw(2012, 4, 6, {11, 12, 13, 14, 15}, 5, 6)},  // new, between the stored ones
        {6, draw(2012, 3, 23, {1, 2, 3, 4, 5}, 7, 8)},     // new, before them
        {7, draw(2012, 4, 6, {15, 14, 13, 12, 11}, 6, 5)},  // repeated in the file with the same numbers
        {8, draw(2012, 4, 6, {11, 12, 13, 14, 16}, 5, 6)},  // repeated with other numbers
        {9, draw(2012, 4, 13, {10, 20, 30, 40, 50}, 3, 5)},  // only a Euro number differs: conflict
    });
    // Refusals from reading come in already listed. Merging counts them and sorts them by line
    // among its own conflicts, as the expected problems show.
    table.refused = {{4, "Zeile 4: Datum fehlt"}, {10, "Zeile 10: Datum fehlt"}};

    std::vector<Ziehung> merged;
    const DrawImportResult result = mergeDrawTable(stored, table, merged);
    EXPECT_EQ(result.taken, 3u);
    EXPECT_EQ(result.present, 2u);
    EXPECT_EQ(result.refused, 5u);
    EXPECT_EQ(result.summary(), "3 übernommen, 2 schon vorhanden, 5 abgewiesen");
    EXPECT_EQ(textsOf(result.problems),
              (std::vector<std::string>{
                  "Zeile 3: 30.03.2012 ist mit 1 2 3 4 5 + 1 2 gespeichert, die Datei hat 1 2 3 4 6 + 1 2",
                  "Zeile 4: Datum fehlt",
                  "Zeile 8: 06.04.2012 steht schon in Zeile 5 mit 11 12 13 14 15 + 5 6, hier 11 12 13 14 16 + 5 6",
                  "Zeile 9: 13.04.2012 ist mit 10 20 30 40 50 + 3 4 gespeichert, die Datei hat 10 20 30 40 50 + 3 5",
                  "Zeile 10: Datum fehlt",
              }));
    EXPECT_EQ(merged, (std::vector<Ziehung>{table.draws[4].draw, kept, table.draws[3].draw, later,
                                            table.draws[0].draw}));
}

// A stored record with a NaN date must stay between its neighbours, and the new draw goes after
// all of them.
TEST(DrawMerge, StoredDrawsKeepTheirPlaceEvenWithoutADate) {
    Ziehung undated = draw(2012, 4, 6, {1, 2, 3, 4, 5}, 1, 2);
    undated.date = std::numeric_limits<double>::quiet_NaN();
    const std::vector<Ziehung> stored = {draw(2012, 3, 23, {1, 2, 3, 4, 5}, 1, 2), undated,
                                         draw(2012, 4, 13, {1, 2, 3, 4, 5}, 1, 2)};
    const Ziehung added = draw(2012, 4, 20, {1, 2, 3, 4, 5}, 1, 2);
    std::vector<Ziehung> merged;
    const DrawImportResult result = mergeDrawTable(stored, tableOf({{1, added}}), merged);
    EXPECT_EQ(result.summary(), "1 übernommen, 0 schon vorhanden, 0 abgewiesen");
    ASSERT_EQ(merged.size(), 4u);
    // Compares the stored records through toBytes, so the check covers their stored bytes, the NaN
    // date included.
    EXPECT_TRUE(std::equal(stored.begin(), stored.end(), merged.begin(), [](const Ziehung& a, const Ziehung& b) {
        return a.toBytes() == b.toBytes();
    }));
    EXPECT_EQ(merged.back(), added);
}

// ---------------------------------------------------------------------------------------------
// Importing into the draw file

class DrawImportTest : public ::testing::Test {
protected:
    // Removes any leftover folder first so every test starts empty. The two random numbers in the
    // name keep concurrent test runs apart.
    void SetUp() override {
        std::random_device random;
        dir_ = fs::temp_directory_path() /
               ("tombolix_draw_import_" + std::to_string(random()) + "_" + std::to_string(random()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        // Cleanup errors are swallowed so that a folder that cannot be removed does not fail the
        // test.
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }

    // Reads the whole draw file in binary so a test can compare its bytes before and after a
    // failed import. A file that cannot be opened reads as an empty string.
    std::string drawFileBytes() const {
        std::ifstream in(dir_ / DrawFile::kFileName, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    fs::path dir_;
};

// Encodes UTF-16 with a byte-order mark, splitting each code unit into its two bytes in the chosen
// order. For example, u'ä' (0x00E4) becomes E4 00 in little endian and 00 E4 in big endian. A
// surrogate pair is already two units in the u"" literal, and a lone \xD834 stays a single
// unpaired unit.
std::string utf16(std::u16string_view text, bool bigEndian) {
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (const char16_t unit : text) {
        const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
        bytes += bigEndian ? std::string{high, low} : std::string{low, high};
    }
    return bytes;
}

// Two tables are the same when their draws, source lines, refused problems (line and text) and
// unlisted count all agree.
void expectSameTable(const DrawTable& got, const DrawTable& expected) {
    EXPECT_EQ(drawsOf(got), drawsOf(expected));
    std::vector<std::size_t> gotLines, expectedLines;
    for (const TableDraw& d : got.draws) gotLines.push_back(d.line);
    for (const TableDraw& d : expected.draws) expectedLines.push_back(d.line);
    EXPECT_EQ(gotLines, expectedLines);
    EXPECT_EQ(got.refused, expected.refused);
    EXPECT_EQ(got.unlisted, expected.unlisted);
}

// The file is read in pieces; wherever they cut it (inside a CR LF, a character, a UTF-16 unit or surrogate
// pair, a long line), it reads as the same bytes in one piece.
TEST_F(DrawImportTest, AFileReadInPiecesReadsAsTheWholeText) {
    // Thirty lines that are not draws; used twice, they give 60 refusals, more than the list
    // holds.
    std::string junk;
    for (int i = 0; i < 30; ++i) junk += "Klasse " + std::to_string(i) + ";12,50\n";
    std::string lateInvalid = "Datum;Zahl 1;Zahl 2;Zahl 3;Zahl 4;Zahl 5;Euro 1;Euro 2\r\n";
    for (int i = 0; i < 50; ++i) lateInvalid += formatDate(dayNumber(2015, 1, 2) + 7 * i) + ";1;2;3;4;5;1;2\r\n";
    lateInvalid += "M\xE4rz;1;2;3;4;5;1;2";  // the one byte that makes it Windows-1252, in the last piece
    // The prefix pushes this line past kMaxTableLineBytes, so it is refused for length wherever a
    // piece boundary falls.
    const std::string longLine = "23.03.2012;3;14;15;26;35;8;1;" + std::string(kMaxTableLineBytes, 'x');
    const std::vector<std::pair<const char*, std::string>> files = {
        {"CR LF, lone CR, no final line end",
         "Datum;Zahl 1;Zahl 2;Zahl 3;Zahl 4;Zahl 5;Euro 1;Euro 2\r\n23.03.2012;3;14;15;26;35;8;1\r"
         "30.03.2012;3;14;15;26;35;8;1\r\r\n\n06.04.2012;3;14;15;26;35;8;9"},
        {"UTF-8 with mark, characters of two to four bytes",
         "\xEF\xBB\xBF" "Datum;Zahl 1;Zahl 2;Zahl 3;Zahl 4;Zahl 5;Euro 1;Euro 2\nM\xC3\xA4rz \xE2\x82\xAC \xF0\x9D\x84\x9E;1\n"
         "23.03.2012;3;14;15;26;35;8;1\n"},
        {"UTF-8 mark before bytes that are no UTF-8", "\xEF\xBB\xBF" "M\xE4rz\xE2\x82;1\r\n23.03.2012;3;14;15;26;35;8;1"},
        {"valid UTF-8 up to the last line", lateInvalid},
        {"UTF-16 LE with a surrogate pair and an odd byte at the end",
         utf16(u"Datum\tZahl 1\tZahl 2\tZahl 3\tZahl 4\tZahl 5\tEuro 1\tEuro 2\r\nM\u00e4rz \U0001D11E\t1\r\n"
               u"23.03.2012\t3\t14\t15\t26\t35\t8\t1\r\n\xD834x\r\n",
               false) + "x"},
        {"UTF-16 BE ending in half a surrogate pair",
         utf16(u"23.03.2012;3;14;15;26;35;8;1\n\xD834", true)},
        {"lines longer than the limit, before and after a good one",
         longLine + "\n23.03.2012;3;14;15;26;35;8;1\n" + longLine},
        {"more refused lines than are listed", "23.03.2012;3;14;15;26;35;8;1\n" + junk + junk},
        {"zero bytes", std::string(10000, '\0')},
        {"empty", ""},
        {"half a mark", "\xEF\xBB"},
    };
    for (const auto& [name, bytes] : files) {
        SCOPED_TRACE(name);
        // Every file goes to the same path, overwritten each round; the in-memory read of the same
        // bytes is the reference.
        const fs::path path = dir_ / "results.csv";
        std::ofstream(path, std::ios::binary) << bytes;
        const DrawTable whole = readDrawTable(bytes, kToday);
        // Piece sizes run from 1 byte, which cuts through every CR LF and multibyte character, up
        // to 1 MiB. Each size must give exactly the reference table.
        for (const std::size_t piece : {1u, 2u, 3u, 5u, 7u, 4096u, 1u << 20}) {
            SCOPED_TRACE("pieces of " + std::to_string(piece));
            expectSameTable(readDrawTableFile(path, kToday, piece), whole);
        }
    }
    // A few of them in words, so agreement is not agreement in error.
    const DrawTable cp1252 = readDrawTable(lateInvalid, kToday);
    ASSERT_EQ(cp1252.refused.size(), 1u);
    EXPECT_EQ(cp1252.refused[0].text, "Zeile 52: „März“ ist kein Datum");
    const DrawTable utf16le = readDrawTable(files[4].second, kToday);
    EXPECT_EQ(textsOf(utf16le.refused),
              (std::vector<std::string>{"Zeile 2: „März \xF0\x9D\x84\x9E“ ist kein Datum",
                                        "Zeile 4: „\xEF\xBF\xBDx“ ist kein Datum",
                                        "Zeile 5: „\xEF\xBF\xBD“ ist kein Datum"}));
    EXPECT_EQ(drawsOf(utf16le), std::vector<Ziehung>{draw(2012, 3, 23, {3, 14, 15, 26, 35}, 8, 1)});
    // files[7]: one draw and 60 refused lines, of which kListedProblems keep their text and the
    // rest are only counted.
    const DrawTable many = readDrawTable(files[7].second, kToday);
    EXPECT_EQ(many.refused.size(), kListedProblems);
    EXPECT_EQ(many.unlisted, 60u - kListedProblems);
    EXPECT_EQ(many.draws.size(), 1u);

    // A missing path and a folder both fail as FileAccessError, not as a table problem.
    EXPECT_THROW(readDrawTableFile(dir_ / "missing.csv", kToday), FileAccessError);
    EXPECT_THROW(readDrawTableFile(dir_, kToday), FileAccessError);
    const fs::path huge = dir_ / "huge.csv";
    std::ofstream(huge, std::ios::binary) << "";
    // The file is made too large by resizing, without writing its content. Its size alone must
    // make the read throw DrawTableError.
    fs::resize_file(huge, kMaxTextFileBytes + 1);
    EXPECT_THROW(readDrawTableFile(huge, kToday), DrawTableError);
}

// Every refusal is counted, but only the first ones by line keep their text, conflicts among them.
TEST(DrawMerge, ListsTheFirstProblemsByLineAndCountsTheRest) {
    const Ziehung stored = draw(2012, 3, 23, {1, 2, 3, 4, 5}, 1, 2);
    DrawTable table;
    // Even lines are draws that conflict with the stored one. Odd lines are refusals listed up to
    // kListedProblems and counted in unlisted after that, the way readDrawTable fills a table.
    for (std::size_t line = 1; line <= 40; ++line) {
        if (line % 2 == 0) table.draws.push_back({line, draw(2012, 3, 23, {1, 2, 3, 4, 6}, 1, 2)});  // conflicts
        else if (table.refused.size() < kListedProblems) table.refused.push_back({line, "Zeile " + std::to_string(line) + ": x"});
        else ++table.unlisted;
    }
    // One new date, so exactly one draw is taken despite all the conflicts.
    table.draws.push_back({41, draw(2012, 3, 30, {1, 2, 3, 4, 5}, 1, 2)});
    std::vector<Ziehung> merged;
    const DrawImportResult result = mergeDrawTable({stored}, table, merged);
    EXPECT_EQ(result.taken, 1u);
    EXPECT_EQ(result.refused, 40u);
    EXPECT_EQ(result.unlisted, 20u);
    // drawLines counts every draw line in the table, taken or not: 20 conflicting plus the new one
    // make 21.
    EXPECT_EQ(result.drawLines, 21u);
    ASSERT_EQ(result.problems.size(), kListedProblems);
    // The listed problems are the lowest line numbers, whichever step produced them: odd lines
    // come from reading and even lines are conflicts.
    for (std::size_t i = 0; i < kListedProblems; ++i) EXPECT_EQ(result.problems[i].line, i + 1);
    EXPECT_EQ(result.problems[1].text,
              "Zeile 2: 23.03.2012 ist mit 1 2 3 4 5 + 1 2 gespeichert, die Datei hat 1 2 3 4 6 + 1 2");
    EXPECT_EQ(result.summary(), "1 übernommen, 0 schon vorhanden, 40 abgewiesen, davon 20 nicht einzeln aufgeführt");
    // The table held draw lines, so holdsNoDraw is false even though most of them were refused.
    EXPECT_FALSE(result.holdsNoDraw());
}

TEST_F(DrawImportTest, AFileOfNoDrawLinesStoresNothing) {
    // None of these files yields an accepted draw line. 24.03.2012 is refused as no draw day, so a
    // refused line alone does not count as holding a draw.
    const std::vector<std::pair<const char*, std::string>> files = {
        {"empty", ""}, {"zero bytes", std::string(100000, '\0')}, {"a header", "Datum;Zahl 1\n"},
        {"junk", "Gewinnquote;12,50\nKlasse 1;x\n"}, {"draws of no draw day", "24.03.2012;1;2;3;4;5;1;2\n"}};
    for (const auto& [name, bytes] : files) {
        SCOPED_TRACE(name);
        const fs::path path = dir_ / "results.csv";
        std::ofstream(path, std::ios::binary) << bytes;
        // A fresh DrawFile on the same folder each round, so no state carries over between files.
        const DrawImportResult result = importDrawsFromFile(DrawFile(dir_), path, kToday);
        EXPECT_TRUE(result.holdsNoDraw());
        EXPECT_EQ(result.taken + result.present, 0u);
        // With nothing to store, no draw file is created.
        EXPECT_TRUE(DrawFile(dir_).missing());
    }
    const fs::path good = dir_ / "good.csv";
    std::ofstream(good, std::ios::binary) << "23.03.2012;1;2;3;4;5;1;2\n";
    EXPECT_FALSE(importDrawsFromFile(DrawFile(dir_), good, kToday).holdsNoDraw());
    EXPECT_EQ(DrawFile(dir_).read().draws, std::vector<Ziehung>{draw(2012, 3, 23, {1, 2, 3, 4, 5}, 1, 2)});
    // Stored already: no draw is new, but the file holds one.
    EXPECT_FALSE(importDrawsFromFile(DrawFile(dir_), good, kToday).holdsNoDraw());
}

TEST_F(DrawImportTest, ResultsFileMergesIntoAPartlyFilledHistory) {
    // More than 400 draws, so the damaged lines at 51, 201 and 301 all fall inside the file.
    const std::vector<Ziehung> history = makeDemoHistory(dayNumber(2020, 6, 30));
    ASSERT_GT(history.size(), 400u);
    // Stored: every third draw, each marked in bytes the import never writes.
    std::vector<Ziehung> stored;
    for (std::size_t i = 0; i < history.size(); i += 3) {
        stored.push_back(history[i]);
        // super6 marks the stored records, so the final check can tell a kept record from a
        // re-imported one.
        stored.back().super6 = {6, 5, 4, 3, 2, 1};
    }
    const DrawFile file(dir_);
    ASSERT_TRUE(file.create(stored));

    // As a results site hands it out: newest first, a Windows-1252 header, main numbers in drawn order,
    // Euro numbers swapped, and a few damaged lines.
    std::string site = "Ziehungstag;Gewinnzahlen;;;;;Eurozahlen;;Spieleinsatz in \x80;Gr\xF6\xDF" "e\r\n";
    std::size_t line = 1;
    std::vector<std::string> expectedProblems;
    // A fixed seed keeps the shuffled main order the same on every run.
    std::mt19937 shuffle(7);
    for (auto it = history.rbegin(); it != history.rend(); ++it) {
        std::array<int, 5> mains{};
        for (int i = 0; i < 5; ++i) mains[static_cast<std::size_t>(i)] = it->main(i);
        std::shuffle(mains.begin(), mains.end(), shuffle);
        site += formatDate(it->date);
        for (int n : mains) site += ';' + std::to_string(n);
        // Writes euro(1) before euro(0), then a quoted amount with a comma inside the quotes, then
        // a junk column; both extra columns must be ignored.
        site += ';' + std::to_string(it->euro(1)) + ';' + std::to_string(it->euro(0)) + ";\"1.234.567,50\";x\r\n";
        ++line;
        if (line == 50) {
            site += "31.02.2016;1;2;3;4;5;1;2;;\r\n";
            expectedProblems.push_back("Zeile " + std::to_string(++line) + ": Datum 31.02.2016 gibt es nicht");
        } else if (line == 200) {
            site += "02.01.2015;1;2;3;4;5;3;3;;\r\n";
            expectedProblems.push_back("Zeile " + std::to_string(++line) + ": beide Eurozahlen sind 3");
        } else if (line == 300) {
            site += "05.01.2013;1;2;3;4;5;9;3;;\r\n";
            expectedProblems.push_back("Zeile " + std::to_string(++line) +
                                       ": Datum 05.01.2013 ist kein Ziehungstag; bis 24.03.2022 wurde nur freitags "
                                       "gezogen");
        }
    }
    // The closing blank line is skipped without a refusal, so exactly 3 lines are refused.
    site += "\r\n";

    const DrawImportResult result = importDraws(file, site, kToday);
    const std::size_t storedCount = stored.size();
    // Every stored draw reappears in the file with its main and Euro order changed, and still
    // counts as present rather than a conflict.
    EXPECT_EQ(result.taken, history.size() - storedCount);
    EXPECT_EQ(result.present, storedCount);
    EXPECT_EQ(result.refused, 3u);
    EXPECT_EQ(textsOf(result.problems), expectedProblems);
    EXPECT_EQ(result.summary(), std::to_string(history.size() - storedCount) + " übernommen, " +
                                    std::to_string(storedCount) + " schon vorhanden, 3 abgewiesen");

    const std::vector<Ziehung> after = file.read().draws;
    ASSERT_EQ(after.size(), history.size());
    for (std::size_t i = 0; i < after.size(); ++i) {
        SCOPED_TRACE(formatDate(history[i].date));
        Ziehung taken = history[i];
        std::swap(taken.numbers[6], taken.numbers[7]);  // Euro numbers are stored as the file has them
        // Stored records come back untouched, super6 included; imported ones carry their Euro
        // numbers in file order.
        EXPECT_EQ(after[i], i % 3 == 0 ? stored[i / 3] : taken);
    }
}

TEST_F(DrawImportTest, NothingNewWritesNothing) {
    const DrawFile file(dir_);
    ASSERT_TRUE(file.create({draw(2012, 3, 23, {1, 2, 3, 4, 5}, 1, 2)}));
    DrawFile watched(dir_);
    int renames = 0;
    // Counts renames. Replacing the draw file goes through this function, so zero calls means the
    // file was never rewritten.
    watched.setRenameFunction([&](const fs::path& from, const fs::path& to) {
        ++renames;
        fs::rename(from, to);
    });

    const DrawImportResult result =
        importDraws(watched, "23.03.2012;1;2;3;4;5;2;1\n23.03.2012;1;2;3;4;6;1;2\n30.03.2012;1;2;3;4;5;1;1\n", kToday);
    EXPECT_EQ(result.summary(), "0 übernommen, 1 schon vorhanden, 2 abgewiesen");
    EXPECT_EQ(renames, 0);

    // Into a folder without a draw file, nothing new leaves it without one.
    const fs::path empty = dir_ / "empty";
    fs::create_directories(empty);
    // A header alone into a folder without a draw file creates no draw file.
    EXPECT_EQ(importDraws(DrawFile(empty), "Datum;Zahl 1\n", kToday).summary(),
              "0 übernommen, 0 schon vorhanden, 0 abgewiesen");
    EXPECT_TRUE(DrawFile(empty).missing());
}

TEST_F(DrawImportTest, FailedReplaceLeavesTheDrawFileAsItWas) {
    const DrawFile file(dir_);
    ASSERT_TRUE(file.create({draw(2012, 3, 30, {1, 2, 3, 4, 5}, 1, 2)}));
    const std::string before = drawFileBytes();

    DrawFile failing(dir_);
    bool renamed = false;
    // Every rename throws, so the step that would replace the draw file fails after the new
    // content has been prepared.
    failing.setRenameFunction([&](const fs::path& from, const fs::path& to) {
        renamed = true;
        throw fs::filesystem_error("rename", from, to, std::make_error_code(std::errc::io_error));
    });
    // The filesystem error comes out as DrawFileError.
    EXPECT_THROW(importDraws(failing, "23.03.2012;1;2;3;4;5;1;2\n06.04.2012;1;2;3;4;5;1;2\n", kToday), DrawFileError);
    EXPECT_TRUE(renamed);
    // The stored file keeps its exact bytes, and no ZahlenTX.dat~ is left behind.
    EXPECT_EQ(drawFileBytes(), before);
    EXPECT_FALSE(fs::exists(dir_ / "ZahlenTX.dat~"));
}

TEST_F(DrawImportTest, UnreadableDrawFileIsNotWrittenOver) {
    // A folder at the draw file's path makes the stored draws unreadable. Import must throw rather
    // than treat them as absent and write a new file over the folder.
    fs::create_directories(dir_ / DrawFile::kFileName);  // a folder where the draw file belongs
    EXPECT_THROW(importDraws(DrawFile(dir_), "23.03.2012;1;2;3;4;5;1;2\n", kToday), DrawFileError);
    EXPECT_TRUE(fs::is_directory(dir_ / DrawFile::kFileName));
}

// A results file with more refused lines than are listed: the report counts all of them.
TEST_F(DrawImportTest, PublishedResultsCountEveryRefusedLine) {
    const DayNumber today = dayNumber(2026, 12, 11);
    // The demo history up to 06.04.2012 gives the three draws that are then added to the empty
    // folder, followed by 25 lines with no date.
    std::string table = writeDrawTable(makeDemoHistory(dayNumber(2012, 4, 6)));
    for (int i = 0; i < 25; ++i) table += "kein Datum;1;2;3;4;5;1;2\n";
    const PublishedResultsOutcome outcome = updateFromPublishedResults(DrawFile(dir_), table, today);
    EXPECT_EQ(outcome.added.size(), 3u);
    // refusedLines counts all 25 refusals, including those past the listed texts.
    EXPECT_EQ(outcome.refusedLines, 25u);
    const std::vector<std::string> report = publishedResultsReport(outcome);
    // The first report line is the import summary, with the full refused count.
    EXPECT_EQ(report.front(), "Ergebnisdatei: 3 übernommen, 0 schon vorhanden, 25 abgewiesen");
    EXPECT_EQ(report.back(), "… +15");
}

}  // namespace
}  // namespace tombolix
