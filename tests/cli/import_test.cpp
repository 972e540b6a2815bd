/*
 * Runs the import command through runCli and checks its summary line and the per-line refusals on
 * the output, its exit codes, and the draw file afterwards. Each test keeps the files to import in
 * its root folder and uses a subfolder as the program folder. A successful import exits 0, any
 * refused line or file problem exits 1, and argument errors exit 2. Failed or repeated imports
 * must leave the draw file's bytes as they were. Other checks cover leftovers of killed writes and
 * an exported CSV that re-imports to identical bytes.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "../support/test_paths.h"
#include "core/base/dates.h"
#include "core/draws/draw_file.h"
#include "folder_test.h"
#include "run_cli.h"
#include "../support/draws.h"

namespace {

namespace fs = std::filesystem;
using tombolix::DrawFile;
using tombolix::Ziehung;
using Result = tombolix::test::CliResult;

class ImportTest : public tombolix::test::FolderTest {
protected:
    ImportTest() : FolderTest("import") {}
    // The test's folder holds the files to import; the program folder is a folder in it.
    void SetUp() override {
        FolderTest::SetUp();
        // root_ keeps the folder FolderTest made; folder_ is pointed at a subfolder inside it, so
        // the base's TearDown would remove only that subfolder.
        root_ = folder_;
        folder_ = root_ / "folder";
        fs::create_directories(folder_);
    }
    // Removes root_ and not folder_, so the files written next to the program folder go as well.
    void TearDown() override { fs::remove_all(root_); }

    Result run(std::vector<std::string> args) const { return tombolix::test::runCli(args, folder_.string()); }

    // The first five entries of n are the main numbers and the last two are the Euro numbers.
    static Ziehung draw(int y, int m, int d, std::array<int, 7> n) {
        return tombolix::test::drawOf(tombolix::dayNumber(y, m, d), std::array<int, 5>{n[0], n[1], n[2], n[3], n[4]}, n[5], n[6]);
    }
    static std::string bytesOf(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Files to import go in root_, next to the program folder and not in it.
    fs::path write(const std::string& name, const std::string& text) const {
        const fs::path path = root_ / name;
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    fs::path root_;
};

// The draw file starts with two draws, and the shipped CP1252 results file brings one new draw,
// one already stored, and two bad lines. One is a Euro number of 11 in a period that only had 1 to
// 10; the other is a date stored with different numbers. Any refused line makes the exit code 1
// even though a draw was taken, and the draws command then shows the new draw in date order.
TEST_F(ImportTest, ResultsFileStoresTheGoodLinesAndNamesTheRest) {
    const DrawFile file(folder_);
    ASSERT_TRUE(file.create({draw(2015, 5, 22, {1, 2, 3, 4, 5, 1, 2}), draw(2015, 6, 5, {1, 7, 12, 33, 40, 4, 9})}));
    const std::string results = std::string(tombolix::test::testDataDir()) + "/import/results_cp1252.csv";

    const Result r = run({"import", results, "--folder", folder_.string()});
    EXPECT_EQ(r.code, 1) << r.err;
    EXPECT_EQ(r.out,
              "1 übernommen, 1 schon vorhanden, 2 abgewiesen\n"
              "Zeile 5: Eurozahl 1 ist 11, am 29.05.2015 gab es nur 1 bis 10 (vom 10.10.2014 bis 24.03.2022)\n"
              "Zeile 6: 22.05.2015 ist mit 1 2 3 4 5 + 1 2 gespeichert, die Datei hat 1 2 3 4 6 + 1 2\n");
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(run({"draws", "--folder", folder_.string()}).out,
              "22.05.2015 1 2 3 4 5 1 2\n05.06.2015 1 7 12 33 40 4 9\n12.06.2015 3 5 8 21 50 10 2\n");

    // The same file again: nothing new, nothing written, the same refusals.
    const std::string before = bytesOf(file.path());
    const Result again = run({"import", results, "--folder", folder_.string()});
    EXPECT_EQ(again.code, 1);
    EXPECT_TRUE(again.out.starts_with("0 übernommen, 2 schon vorhanden, 2 abgewiesen\n")) << again.out;
    EXPECT_EQ(bytesOf(file.path()), before);
}

// Argument errors exit 2 before any file is read; unreadable files or a missing program folder
// exit 1. Only the start of stderr is compared, because the error messages end with paths.
TEST_F(ImportTest, ExitCodesOfArgumentsAndFiles) {
    const std::string good = write("good.csv", "23.03.2012;1;2;3;4;5;1;2\n").string();
    const std::string folder = folder_.string();
    struct Case {
        const char* name;
        std::vector<std::string> args;
        int code;
        std::string out;
        std::string errStart;
    };
    const std::vector<Case> cases = {
        {"no file", {"import", "--folder", folder}, 2, "", "tombolix-cli: import needs the file to read"},
        {"two files", {"import", good, good, "--folder", folder}, 2, "", "tombolix-cli: unexpected argument"},
        {"option of another command", {"import", good, "--start", "23.03.2012", "--folder", folder}, 2, "",
         "tombolix-cli: --start, --end and --euromax belong"},
        {"--csv is the draws command's", {"import", good, "--csv", "--folder", folder}, 2, "",
         "tombolix-cli: --csv belongs to draws only"},
        {"missing file", {"import", (root_ / "none.csv").string(), "--folder", folder}, 1, "",
         "tombolix-cli: Die Datei ist nicht lesbar: "},
        {"a folder is no file", {"import", root_.string(), "--folder", folder}, 1, "",
         "tombolix-cli: Die Datei ist nicht lesbar: "},
        {"missing program folder", {"import", good, "--folder", (root_ / "nowhere").string()}, 1, "",
         "tombolix-cli: Der Programmordner "},
        {"good file", {"import", good, "--folder", folder}, 0, "1 übernommen, 0 schon vorhanden, 0 abgewiesen\n",
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Recorded before each case, because the last case creates the draw file; a failing case
        // must not change whether it exists.
        const bool hadDrawFile = DrawFile(folder_).exists();
        const Result r = run(c.args);
        EXPECT_EQ(r.code, c.code) << r.err;
        EXPECT_EQ(r.out, c.out);
        EXPECT_TRUE(r.err.starts_with(c.errStart)) << r.err;
        if (c.code != 0) {
            EXPECT_EQ(DrawFile(folder_).exists(), hadDrawFile) << "a failed import wrote";
        }
    }
    // A missing program folder is reported and not created.
    EXPECT_FALSE(fs::exists(root_ / "nowhere"));
}

// The header line is skipped without being counted, and lines end in CRLF. A date after today, and
// dates on days that were not draw days before the cut-over (one given with a weekday prefix), are
// refused. The draw after the cut-over is taken, with Euro numbers 11 and 12, so that range
// depends on the date.
TEST_F(ImportTest, OnlyDrawsOfADrawDayUpToTodayAreTaken) {
    const std::string file = write("results.csv",
                                   "Datum;Zahl 1;Zahl 2;Zahl 3;Zahl 4;Zahl 5;Euro 1;Euro 2\r\n"
                                   "05.01.2035;1;2;3;4;5;1;2\r\n"
                                   "15.12.2021;1;2;3;4;5;1;2\r\n"
                                   "Di. 22.03.2022;1;2;3;4;5;1;2\r\n"
                                   "29.03.2022;1;2;3;4;5;11;12\r\n").string();
    const Result r = run({"import", file, "--folder", folder_.string()});
    EXPECT_EQ(r.code, 1) << r.err;
    EXPECT_EQ(r.out,
              "1 übernommen, 0 schon vorhanden, 3 abgewiesen\n"
              "Zeile 2: Datum 05.01.2035 liegt nach dem heutigen Tag (" + tombolix::formatDate(tombolix::today()) + ")\n"
              "Zeile 3: Datum 15.12.2021 ist kein Ziehungstag; bis 24.03.2022 wurde nur freitags gezogen\n"
              "Zeile 4: Datum Di. 22.03.2022 ist kein Ziehungstag; bis 24.03.2022 wurde nur freitags gezogen\n");
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(run({"draws", "--folder", folder_.string()}).out, "29.03.2022 1 2 3 4 5 11 12\n");
}

// A file without a single draw line is the wrong file, not an import of nothing new.
TEST_F(ImportTest, AFileWithoutADrawLineFails) {
    // Twenty-five lines shaped like CSV whose first field is no date.
    std::string junk;
    for (int i = 0; i < 25; ++i) junk += "Klasse " + std::to_string(i) + ";12,50\n";
    // The "zero bytes" file is 200000 NUL bytes; none of these files yields a draw, and each must
    // fail with exit 1 instead of reporting an import of nothing.
    const std::vector<std::pair<const char*, std::string>> files = {
        {"empty", ""},
        {"zero bytes", std::string(200000, '\0')},
        {"only a header", "Datum;Zahl 1;Zahl 2;Zahl 3;Zahl 4;Zahl 5;Euro 1;Euro 2\n"},
        {"lines that are no draws", junk},
    };
    for (const auto& [name, bytes] : files) {
        SCOPED_TRACE(name);
        const std::string file = write("nothing.csv", bytes).string();
        const Result r = run({"import", file, "--folder", folder_.string()});
        EXPECT_EQ(r.code, 1);
        EXPECT_EQ(r.err, "tombolix-cli: Die Datei " + file + " enthält keine lesbare Ziehung\n");
        EXPECT_TRUE(r.out.starts_with("0 übernommen, 0 schon vorhanden, ")) << r.out;
        // A failed import must not leave an empty draw file behind.
        EXPECT_TRUE(DrawFile(folder_).missing());
    }
    // The junk lines: the first twenty named, the rest counted.
    const Result r = run({"import", write("junk.csv", junk).string(), "--folder", folder_.string()});
    EXPECT_TRUE(r.out.starts_with("0 übernommen, 0 schon vorhanden, 24 abgewiesen, davon 4 nicht einzeln aufgeführt\n"
                                  "Zeile 2: „Klasse 1“ ist kein Datum\n"))
        << r.out;
}

TEST_F(ImportTest, AReadOnlyDrawFileIsLeftAsItIs) {
    const DrawFile file(folder_);
    ASSERT_TRUE(file.create({draw(2015, 6, 5, {1, 7, 12, 33, 40, 4, 9})}));
    const std::string before = bytesOf(file.path());
    ::chmod(file.path().c_str(), 0444);
    const Result r = run({"import", write("new.csv", "12.06.2015;3;5;8;21;50;10;2\n").string(), "--folder",
                          folder_.string()});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find(file.path().string() + ": ist schreibgeschützt und wird nicht ersetzt"), std::string::npos)
        << r.err;
    EXPECT_EQ(bytesOf(file.path()), before);
}

// What killed writes left behind is cleared by the next command that writes into the folder.
TEST_F(ImportTest, WritingCommandsClearTheTemporariesOfKilledWrites) {
    // A child that exits at once and is reaped gives the pid of a process that no longer runs, so
    // temporary names carrying that pid count as left behind by a killed write.
    const pid_t ended = ::fork();
    if (ended == 0) ::_exit(0);
    ::waitpid(ended, nullptr, 0);
    const std::string dead = std::to_string(ended);
    // Named with this test process's own pid, which is still alive, so the commands must keep this
    // temporary file.
    const std::string mine = ".ZahlenTX.dat." + std::to_string(::getpid()) + ".0.tmp";
    // The leftovers are a backup file ending in ~, a temporary draw file and a temporary slate in
    // the Tipps subfolder.
    const std::vector<std::string> leftovers = {"ZahlenTX.dat~", ".ZahlenTX.dat." + dead + ".4.tmp",
                                                "Tipps/.20261211.vlt." + dead + ".0.tmp"};
    const std::string good = write("good.csv", "23.03.2012;1;2;3;4;5;1;2\n").string();
    const std::vector<std::vector<std::string>> commands = {
        {"import", good, "--folder", folder_.string()},
        {"demo", "--folder", folder_.string()},
    };
    fs::create_directories(folder_ / "Tipps");
    for (const std::vector<std::string>& command : commands) {
        SCOPED_TRACE(command.front());
        // Recreated before each command, because the previous command removed them.
        for (const std::string& name : leftovers) std::ofstream(folder_ / name) << "x";
        std::ofstream(folder_ / mine) << "x";
        const Result r = run(command);
        EXPECT_EQ(r.code, 0) << r.err;
        for (const std::string& name : leftovers) EXPECT_FALSE(fs::exists(folder_ / name)) << name;
        EXPECT_TRUE(fs::exists(folder_ / mine));
    }
}

// First checks the CSV format of the draws command (a header, semicolons, dd.mm.yyyy dates). Then
// it exports the full demo history and imports it into an empty folder; every draw must be taken,
// and the new draw file must equal the demo folder's byte for byte.
TEST_F(ImportTest, CsvOfTheDrawsImportsIntoAnEmptyFolderAsTheSameHistory) {
    const DrawFile file(folder_);
    ASSERT_TRUE(file.create({draw(2015, 6, 5, {1, 7, 12, 33, 40, 4, 9}), draw(2015, 6, 12, {3, 5, 8, 21, 50, 10, 2})}));
    const Result csv = run({"draws", "--csv", "--folder", folder_.string()});
    EXPECT_EQ(csv.code, 0) << csv.err;
    EXPECT_EQ(csv.out,
              "Datum;Zahl 1;Zahl 2;Zahl 3;Zahl 4;Zahl 5;Euro 1;Euro 2\n"
              "05.06.2015;1;7;12;33;40;4;9\n"
              "12.06.2015;3;5;8;21;50;10;2\n");

    // The whole demo history, through the command line both ways.
    const fs::path demo = root_ / "demo";
    fs::create_directories(demo);
    ASSERT_EQ(run({"demo", "--folder", demo.string()}).code, 0);
    // The CSV goes into root_, outside both program folders.
    const fs::path exported = write("history.csv", run({"draws", "--csv", "--folder", demo.string()}).out);
    const fs::path empty = root_ / "empty";
    fs::create_directories(empty);

    const Result imported = run({"import", exported.string(), "--folder", empty.string()});
    EXPECT_EQ(imported.code, 0) << imported.err;
    const std::size_t count = DrawFile(demo).read().draws.size();
    EXPECT_EQ(imported.out, std::to_string(count) + " übernommen, 0 schon vorhanden, 0 abgewiesen\n");
    EXPECT_EQ(bytesOf(DrawFile(empty).path()), bytesOf(DrawFile(demo).path()));
}

}  // namespace
