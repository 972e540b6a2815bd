/*
 * Drives the tombolix command-line front end through runCli and cli::run and checks exit codes,
 * standard output and error output. The commands covered are draws, folders, --version, --help,
 * the per-command help and manual page, options, demo and stats, plus damaged draw files and
 * language selection. Each test writes what it needs into the folder from FolderTest before the
 * run: draw files through DrawFile, language files or settings files. Exit code 0 marks success, 1
 * a folder or file problem and 2 a bad command line, and a failing run leaves standard output
 * empty. CliStatsTest adds two fixed draws in SetUp and gives every stats run a settings path
 * inside the folder.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "core/settings/settings_store.h"
#include "core/base/version.h"
#include "core/calc/option_catalogue.h"
#include "cli/cli.h"
#include "core/settings/language_files.h"
#include "core/settings/message_table.h"
#include "folder_test.h"
#include "run_cli.h"
#include "core/draws/draw_file.h"
#include "../support/draws.h"

namespace {

namespace fs = std::filesystem;
using tombolix::DrawFile;
using tombolix::MessageTable;
using tombolix::Msg;
using tombolix::writeUtf8Lines;
using tombolix::Ziehung;

using Result = tombolix::test::CliResult;

// Runs commands with folder_ as runCli's second argument, the program folder that folders reports
// and that commands use when no --folder is given.
class CliTest : public tombolix::test::FolderTest {
protected:
    CliTest() : FolderTest("cli") {}
    Result run(std::vector<std::string> args) {
        return tombolix::test::runCli(args, folder_.string());
    }

    // Takes the five main numbers and then the two Euro numbers in one array, the order in which
    // draws prints them, and splits them for drawOf.
    static Ziehung draw(int y, int m, int d, std::array<int, 7> n) {
        return tombolix::test::drawOf(tombolix::dayNumber(y, m, d), std::array<int, 5>{n[0], n[1], n[2], n[3], n[4]}, n[5], n[6]);
    }

};

TEST_F(CliTest, DrawsListsEveryDrawOfTheFolder) {
    const DrawFile file(folder_);
    file.createEmpty();
    file.append({draw(2015, 6, 5, {1, 7, 12, 33, 40, 4, 9}), draw(2015, 6, 12, {3, 5, 8, 21, 50, 10, 2})});

    // One line per draw: the date as dd.mm.yyyy, then the seven numbers as stored.
    const Result r = run({"draws", "--folder", folder_.string()});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "05.06.2015 1 7 12 33 40 4 9\n12.06.2015 3 5 8 21 50 10 2\n");
    EXPECT_EQ(r.err, "");
}

TEST_F(CliTest, DamagedDrawFileListsWholeDrawsAndWarns) {
    const DrawFile file(folder_);
    file.createEmpty();
    file.append({draw(2015, 6, 5, {1, 7, 12, 33, 40, 4, 9})});
    // Three trailing bytes cannot form a whole record; the draw before them must still be listed,
    // the run must still exit 0, and the stray byte count must be named on the error output.
    std::ofstream(file.path(), std::ios::binary | std::ios::app) << "abc";

    const Result r = run({"draws", "--folder", folder_.string()});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out, "05.06.2015 1 7 12 33 40 4 9\n");
    EXPECT_NE(r.err.find("3 Bytes"), std::string::npos) << r.err;
}

TEST_F(CliTest, ErrorsExitNonZeroWithAMessage) {
    struct Case {
        std::vector<std::string> args;
        int code;
        std::string errorPart;
    };
    // With no --folder the run uses folder_, which holds no draw file, hence the cannot-be-opened
    // message; a missing folder has a message of its own.
    const std::vector<Case> cases = {
        {{"draws", "--folder", (folder_ / "missing").string()}, 1, "ist nicht erreichbar"},
        {{"draws"}, 1, "kann nicht geöffnet werden"},
        {{}, 2, "no command"},
        {{"frobnicate"}, 2, "unknown command"},
        {{"draws", "--bogus"}, 2, "unknown option"},
        {{"draws", "--folder"}, 2, "needs a value"},
    };
    for (const Case& c : cases) {
        const Result r = run(c.args);
        EXPECT_EQ(r.code, c.code) << c.errorPart;
        EXPECT_NE(r.err.find(c.errorPart), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
    }
}

TEST_F(CliTest, VersionAndWhereTheFilesAre) {
    Result r = run({"--version"});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out, std::string("tombolix-cli ") + tombolix::kVersion + "\n");

    // The user's own language file wins over the shipped one; what neither has is missing.
    const fs::path shipped = folder_ / "share";
    // Tombolix.txt exists only in the shipped land folder, meldungen.txt.en in both folders and
    // Tombolix.txt.en in neither, so the expected output shows each of the three outcomes.
    fs::create_directories(shipped / "land");
    fs::create_directories(folder_ / "land");
    std::ofstream(shipped / "land" / "Tombolix.txt") << "x";
    std::ofstream(shipped / "land" / "meldungen.txt.en") << "x";
    std::ofstream(folder_ / "land" / "meldungen.txt.en") << "x";
    std::ostringstream out, err;
    // The fifth argument of cli::run is the folder of shipped files; folders prints each looked-up
    // file with the path it resolves to, or missing.
    EXPECT_EQ(tombolix::cli::run({"folders"}, folder_.string(), out, err, shipped.string()), 0) << err.str();
    EXPECT_EQ(out.str(), "program folder: " + folder_.string() + "\nshipped files: " + shipped.string() +
                             "\nland/Tombolix.txt: " + (shipped / "land" / "Tombolix.txt").string() +
                             "\nland/Tombolix.txt.en: missing\nland/meldungen.txt.en: " +
                             (folder_ / "land" / "meldungen.txt.en").string() + "\nyippee.wav: missing\nScript/DE_Duzuz_de_Tombolix.vks: missing\n");
}

TEST_F(CliTest, HelpNamesTheCommands) {
    const Result r = run({"--help"});
    EXPECT_EQ(r.code, 0);
    EXPECT_NE(r.out.find("draws"), std::string::npos);
    EXPECT_NE(r.out.find("--folder"), std::string::npos);
    // The default program folder of both kinds of start: beside the program, or the installed one's data folder.
    std::string words;  // the text without its line breaks
    // Reads the output word by word so the phrases match wherever the help wraps its lines;
    // std::ws skips trailing whitespace, so the eof test ends the loop before an empty last word.
    for (std::istringstream in(r.out); in >> std::ws && !in.eof();) {
        std::string word;
        in >> word;
        words += word + " ";
    }
    EXPECT_NE(words.find("the folder of the executable when it runs from its build folder"), std::string::npos);
    EXPECT_NE(words.find("user's data folder $XDG_DATA_HOME/Tombolix, else ~/.local/share/Tombolix"), std::string::npos)
        << r.out;
}

// A bad command line is answered by its message, the command's synopsis and where its help is, on the error
// output: the whole help would scroll the message away.
TEST_F(CliTest, UsageErrorsShowTheMessageAndTheSynopsisOnly) {
    const struct {
        std::vector<std::string> args;
        std::string message;
        std::string synopsis;  // the first line after the message
        std::string seeAlso;
    } cases[] = {
        {{"winnings", "--list", "l.txt", "--quotes", "q.txt", "--download"}, "winnings takes --quotes or --download, not both",
         "Usage: tombolix-cli winnings (--slate FILE.vlt | --list FILE)", "See tombolix-cli winnings --help."},
        {{"calc", "--set"}, "option --set needs a value", "Usage: tombolix-cli calc [--folder DIR]",
         "See tombolix-cli calc --help."},
        {{"analyse", "params", "--end", "01.06.2015"}, "--end does not belong to analyse params: --from is its date",
         "Usage: tombolix-cli analyse params --from dd.mm.yyyy", "See tombolix-cli analyse params --help."},
        {{"frobnicate"}, "unknown command frobnicate", "Commands: folders, options, draws,", "See tombolix-cli --help."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const Result r = run(c.args);
        EXPECT_EQ(r.code, 2);
        EXPECT_EQ(r.out, "");
        // The error must begin with the prefixed message line, directly followed by the first line
        // of the synopsis.
        EXPECT_EQ(r.err.rfind("tombolix-cli: " + c.message + "\n" + c.synopsis, 0), 0u) << r.err;
        EXPECT_TRUE(r.err.ends_with("\n" + c.seeAlso + "\n")) << r.err;
        // Capping the error output at eight line breaks keeps a whole help text out of it.
        EXPECT_LE(std::count(r.err.begin(), r.err.end(), '\n'), 8) << r.err;
    }
}

// Each command answers --help with its own part of the usage: its synopsis, what it does, and every option
// its synopsis names, described.
TEST_F(CliTest, EachCommandAnswersHelpWithItsOwnPart) {
    const std::vector<std::vector<std::string>> commands = {
        {"folders"}, {"options"}, {"draws"}, {"demo"}, {"stats"}, {"calc"}, {"eval"}, {"print"}, {"analyse", "params"},
        {"analyse", "database"}, {"search"}, {"winnings"}, {"import"}, {"update"}, {"cart"}, {"script"}, {"wheel"}};
    // The whole help is read once; each command's own help must be less than half its length.
    const std::string whole = run({"--help"}).out;
    for (std::vector<std::string> command : commands) {
        // Two-word commands are joined with a space, as the usage line writes them.
        std::string name = command[0] + (command.size() > 1 ? " " + command[1] : "");
        SCOPED_TRACE(name);
        command.push_back("--help");
        const Result r = run(command);
        EXPECT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(r.out.rfind("Usage: tombolix-cli " + name, 0), 0u) << r.out;
        // The command's description line is indented by two spaces and starts with its name.
        EXPECT_NE(r.out.find("\n  " + name), std::string::npos) << "its description: " << r.out;
        EXPECT_LT(r.out.size(), whole.size() / 2) << "only its own part";
        // The synopsis is the text before the first blank line; each --flag in it, cut at a space,
        // bracket, bar or newline, must appear again somewhere after the Options: heading.
        const std::string synopsis = r.out.substr(0, r.out.find("\n\n"));
        for (std::size_t at = synopsis.find("--"); at != std::string::npos; at = synopsis.find("--", at + 2)) {
            const std::string flag = synopsis.substr(at, synopsis.find_first_of(" ]|\n", at) - at);
            EXPECT_NE(r.out.find(flag, r.out.find("\nOptions:\n")), std::string::npos) << flag << " is described";
        }
        // Each option with what it does for this command, not for the others.
        const std::size_t optionsAt = r.out.find("\nOptions:\n");
        // The options section runs from its heading to the Exit codes heading; another command's
        // name followed by a colon there would mean text written for that command.
        const std::string options = r.out.substr(optionsAt, r.out.find("\nExit codes") - optionsAt);
        for (const std::vector<std::string>& other : commands) {
            const std::string otherName = other[0] + (other.size() > 1 ? " " + other[1] : "");
            if (otherName != name) {
                EXPECT_EQ(options.find(otherName + ": "), std::string::npos) << options;
            }
        }
        EXPECT_NE(r.out.find("Exit codes"), std::string::npos);
    }
    const Result unknown = run({"frobnicate", "--help"});
    EXPECT_EQ(unknown.code, 2);
    EXPECT_NE(unknown.err.find("unknown command frobnicate"), std::string::npos) << unknown.err;
}

// The manual page says what the help says: each command's entry lists the options its help describes, and
// the demo history is told alike.
TEST_F(CliTest, TheManualPageAgreesWithTheHelp) {
    // The manual page lies in the desktop folder beside the shipped land folder.
    std::ifstream in(fs::path(tombolix::test::shippedLandDir()).parent_path() / "desktop" / "tombolix-cli.1");
    const std::string page((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::size_t from = page.find(".SH COMMANDS"), to = page.find(".SH OPTIONS");
    ASSERT_NE(from, std::string::npos);
    // An entry is ".TP", then ".B name" or ".BI name \" operand\"", then its text.
    std::map<std::string, std::string> entries;
    // Only the text between the COMMANDS and OPTIONS sections is parsed into entries.
    std::istringstream lines(page.substr(from, to - from));
    std::string line, name;
    for (bool head = false; std::getline(lines, line);) {
        // The line after a .TP is the entry's head; its name runs from after the first space to a
        // space and quote, or to the end when there is none, as with .B draws. The following lines
        // belong to that entry until the next .TP, and lines before the first head are skipped.
        if (line == ".TP") head = true;
        else if (head) name = line.substr(line.find(' ') + 1, line.find(" \"") - line.find(' ') - 1), head = false;
        else if (!name.empty()) entries[name] += line + "\n";
    }
    // "--seed" of "--seed N" in the help, of "\-\-seed" in the page.
    const auto flagsIn = [](const std::string& text, const std::string& dashes) {
        // Collects each run of lower-case letters and digits after the dash marker and writes it
        // with two plain dashes, so the help's --seed and the page's escaped \-\-seed compare as
        // one flag; a marker with nothing after it adds nothing.
        std::set<std::string> flags;
        for (std::size_t at = text.find(dashes); at != std::string::npos; at = text.find(dashes, at + 1)) {
            std::size_t end = at + dashes.size();
            while (end < text.size() && (std::islower(static_cast<unsigned char>(text[end])) || std::isdigit(static_cast<unsigned char>(text[end])))) ++end;
            if (end > at + dashes.size()) flags.insert("--" + text.substr(at + dashes.size(), end - at - dashes.size()));
        }
        return flags;
    };
    for (const std::string command : {"folders", "options", "draws", "demo", "stats", "calc", "eval", "print",
                                      "analyse params", "analyse database", "search", "winnings", "import", "update",
                                      "cart", "script", "wheel"}) {
        SCOPED_TRACE(command);
        ASSERT_TRUE(entries.contains(command));
        std::vector<std::string> args;
        // Splits a two-word command into two arguments for the run.
        for (std::istringstream words(command); words >> line;) args.push_back(line);
        args.push_back("--help");
        const std::string help = run(args).out;
        std::set<std::string> own;
        // Only option lines, starting with two spaces and a dash, count, and only their left
        // column up to the first double space, so flags named inside descriptions are left out.
        std::istringstream options(help.substr(help.find("\nOptions:\n")));
        while (std::getline(options, line))
            if (line.starts_with("  -")) own.merge(flagsIn(line.substr(0, line.find("  ", 2)), "--"));
        // Options every command shares are not compared, so the page need not repeat them in each
        // entry.
        for (const char* shared : {"--folder", "--settings", "--language", "--help"}) own.erase(shared);
        const std::string& entry = entries[command];
        const std::size_t listed = entry.find("Options:");
        // An entry without an Options: part must go with a help that describes no options of its
        // own.
        EXPECT_EQ(listed == std::string::npos ? std::set<std::string>{} : flagsIn(entry.substr(listed), "\\-\\-"), own)
            << entry;
    }
    // The demo's help and its page entry must both name the same date and must not contain the
    // word weekly.
    const std::string demoHelp = run({"demo", "--help"}).out;
    for (const std::string& text : {demoHelp, entries["demo"]}) {
        EXPECT_NE(text.find("29.03.2022"), std::string::npos) << text;
        EXPECT_EQ(text.find("weekly"), std::string::npos) << text;
    }
}

// Values out of range end a command before any work, naming the option (exit 2).
TEST_F(CliTest, RangesAndDatesAreCheckedBeforeAnyWork) {
    // A slate and a script template that exist, so each run below can fail only on the value being
    // checked.
    const std::string slate = file("tips.vlt", "1\r\n2\r\n3\r\n4\r\n5\r\n\r\n\r\n1\r\n2\r\n");
    const std::string script = file("vorlage.vks", "[TIPPDATEI]\r\n");
    struct Case {
        std::vector<std::string> args;
        std::string errorPart;
    };
    // Each case fails on one value before any work: an end before the start, a --stop the number
    // parser refuses, a negative --stop, and a --date the script command rejects.
    const std::vector<Case> cases = {
        {{"search", "--slate", slate, "--start", "08.06.2015", "--end", "01.06.2015"}, "--end 01.06.2015 lies before --start"},
        {{"search", "--slate", slate, "--stop", "99999999999"}, "option --stop: '99999999999' ist keine gültige ganze Zahl."},
        {{"analyse", "database", "--from", "05.06.2015", "--stop", "-3"}, "option --stop needs a number of hits from 0 on"},
        {{"script", "--template", script, "--slate", slate, "--date", "31.12.9999"}, "option --date 31.12.9999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.errorPart);
        const Result r = run(c.args);
        EXPECT_EQ(r.code, 2);
        EXPECT_NE(r.err.find(c.errorPart), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
    }
}

// Every option --set takes, in the catalogue's order, with what it takes; each name is one --set accepts.
TEST_F(CliTest, OptionsListsWhatSetTakes) {
    const Result r = run({"options"});
    ASSERT_EQ(r.code, 0) << r.err;
    std::istringstream lines(r.out);
    std::string line;
    std::size_t i = 0;
    for (; std::getline(lines, line); ++i) {
        // ASSERT_LT stops before indexing past the catalogue when the output has more lines than
        // rows.
        ASSERT_LT(i, tombolix::optionCatalogue().size());
        const tombolix::OptionRow& row = tombolix::optionCatalogue().rows()[i];
        // Each line is the name, a tab, minimum-maximum, a tab, the first value, a tab and the
        // caption.
        EXPECT_EQ(line, row.name + "\t" + std::to_string(row.minimum) + "-" + std::to_string(row.maximum) + "\t" +
                            std::to_string(row.firstValue) + "\t" + row.caption);
        EXPECT_FALSE(row.caption.empty()) << row.name << " has the caption the window shows beside it";
    }
    // Equal counts show that no catalogue row is left out at the end.
    EXPECT_EQ(i, tombolix::optionCatalogue().size());
    EXPECT_NE(r.out.find("CheckBox2\t0-1\t0\t"), std::string::npos) << r.out;
    // A spin button beside a check box has its caption, one with a label of its own that label.
    for (const std::string expected :
         {"UpDown12\t5-75\t30\tZahlen die besonders oft gezogen wurden bevorzugen\n",
          "UpDown1\t21-279\t50\tQuersummen von                  bis                     im Tipp zulassen\n",
          "UpDown8\t1-12\t5\tAnzahl der Tipps:\n"})
        EXPECT_NE(r.out.find(expected), std::string::npos) << expected;
}

TEST_F(CliTest, DemoFillsOnlyAFolderWithoutDrawFile) {
    const fs::path demo = folder_ / "demo";
    // A folder that is not there is not made, as no other command makes one.
    Result r = run({"demo", "--folder", demo.string()});
    // A missing folder is a file problem: exit 1 with the not-reachable message.
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("ist nicht erreichbar"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(demo));
    fs::create_directories(demo);
    r = run({"demo", "--folder", demo.string()});
    ASSERT_EQ(r.code, 0) << r.err;
    const auto draws = DrawFile(demo).read().draws;
    // The demo history must hold more than 700 draws, starting on its fixed first draw day and
    // ending less than a week before today.
    ASSERT_GT(draws.size(), 700u);
    EXPECT_EQ(draws.front().date, tombolix::dayNumber(2012, 3, 23));
    EXPECT_GT(draws.back().date, tombolix::today() - 7);

    // A second start leaves the user's draws alone.
    DrawFile(demo).deleteByDate(draws.back().date);
    r = run({"demo", "--folder", demo.string()});
    EXPECT_EQ(r.code, 0);
    EXPECT_NE(r.out.find("gibt es schon; es wurde nichts geschrieben"), std::string::npos) << r.out;
    EXPECT_EQ(DrawFile(demo).read().draws.size(), draws.size() - 1);
    // An empty file is the user's too.
    DrawFile(demo).createEmpty();
    r = run({"demo", "--folder", demo.string()});
    EXPECT_NE(r.out.find("es wurde nichts geschrieben"), std::string::npos) << r.out;
    // Size zero after the rerun shows that even an empty draw file is kept and not filled.
    EXPECT_EQ(fs::file_size(DrawFile(demo).path()), 0u);
}

TEST_F(CliTest, DamagedDatesAndUnreadableSettingsAreNamedOnce) {
    // One valid draw, one with a huge date value and one with NaN; both bad dates must print as
    // question marks while their numbers are still listed.
    Ziehung undated = draw(2015, 6, 5, {1, 7, 12, 33, 40, 4, 9});
    undated.date = 1e300;
    Ziehung nan = undated;
    nan.date = std::numeric_limits<double>::quiet_NaN();
    {
        // As a damaged file holds them: no writer of the program puts a date out of order.
        std::ofstream out(folder_ / DrawFile::kFileName, std::ios::binary);
        // Writes each record's bytes straight into the draw file.
        for (const Ziehung& z : {draw(2015, 6, 5, {1, 7, 12, 33, 40, 4, 9}), undated, nan}) {
            const Ziehung::Bytes record = z.toBytes();
            out.write(reinterpret_cast<const char*>(record.data()), static_cast<std::streamsize>(record.size()));
        }
    }
    Result r = run({"draws", "--folder", folder_.string()});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out, "05.06.2015 1 7 12 33 40 4 9\n??.??.???? 1 7 12 33 40 4 9\n??.??.???? 1 7 12 33 40 4 9\n");
    // Both bad dates are counted in a single message on the error output, not one message per
    // draw.
    EXPECT_EQ(r.err, "tombolix-cli: Die Ziehungsdatei " + DrawFile(folder_).path().string() +
                         " ist beschädigt: 2 Ziehungen haben kein gültiges Datum; statt ihres Datums stehen "
                         "Fragezeichen.\n");

    // A settings file that is a folder: the defaults, said once, and it stays a folder.
    const fs::path settings = folder_ / "settings.conf";
    // A directory where the settings file should be cannot be read as settings.
    fs::create_directories(settings);
    r = run({"stats", "frequency", "--folder", folder_.string(), "--settings", settings.string()});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.err.find("Die gespeicherten Einstellungen konnten nicht gelesen werden"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("Es gelten die Voreinstellungen"), std::string::npos) << r.err;
    // The run must leave the directory in place and not replace it with a settings file.
    EXPECT_TRUE(fs::is_directory(settings));
}

// A run speaks one language: what it says about its folder and files comes from the run's message table,
// the built-in German one or the one --language names, never partly from the other.
TEST_F(CliTest, ARunSpeaksTheLanguageOfItsMessages) {
    fs::create_directories(folder_ / "land");
    fs::copy_file(fs::path(tombolix::test::shippedLandDir()) / "meldungen.txt.en", folder_ / "land" / "meldungen.txt.en");
    const DrawFile draws(folder_);
    draws.createEmpty();
    draws.append({draw(2015, 6, 5, {1, 7, 12, 33, 40, 4, 9})});
    std::ofstream(draws.path(), std::ios::binary | std::ios::app) << "abc";
    // The same unreadable settings path triggers the settings message in the stats run.
    const fs::path settings = folder_ / "settings.conf";  // a folder: cannot be read
    fs::create_directories(settings);
    const std::string slate = file("t.vlt", "1,2,3,4,5,1,2\r\n");
    MessageTable english;
    english.load(folder_ / "land" / "meldungen.txt.en");
    const MessageTable german;
    // The longest stretch of a message between its placeholders.
    const auto words = [](const MessageTable& table, Msg id) {
        // Splits the message at each % and skips the character after it as a placeholder, keeping
        // the longest piece; for a text like "Kosten: %1" that is "Kosten: ". Once the last piece
        // is read, from passes the end and the loop stops.
        const std::string& text = table.text(id);
        std::string longest;
        for (std::size_t from = 0; from <= text.size();) {
            std::size_t to = text.find('%', from);
            if (to == std::string::npos) to = text.size();
            if (to - from > longest.size()) longest = text.substr(from, to - from);
            from = to + 2;
        }
        return longest;
    };
    const struct {
        std::vector<std::string> args;
        std::vector<Msg> said;
    } runs[] = {
        {{"stats", "frequency", "--settings", settings.string()}, {Msg::SettingsUnreadable, Msg::DrawFileStrayBytes}},
        {{"cart", "--slate", slate, "--settings", (folder_ / "none.conf").string()}, {Msg::CartCost}},
        {{"demo"}, {Msg::DrawFileExists}},
    };
    // Each run is made once in German and once with --language en; the fixed text of each expected
    // message must appear in the spoken language and must not appear in the other.
    for (const bool inEnglish : {false, true}) {
        const MessageTable& spoken = inEnglish ? english : german;
        const MessageTable& other = inEnglish ? german : english;
        for (const auto& step : runs) {
            std::vector<std::string> args = step.args;
            // --folder is appended after the run's own arguments, and --language after that.
            args.insert(args.end(), {"--folder", folder_.string()});
            if (inEnglish) args.insert(args.end(), {"--language", "en"});
            SCOPED_TRACE(args.front() + (inEnglish ? " in English" : " in German"));
            const Result r = run(args);
            const std::string said = r.out + r.err;
            for (const Msg id : step.said) {
                EXPECT_NE(said.find(words(spoken, id)), std::string::npos) << said;
                EXPECT_EQ(said.find(words(other, id)), std::string::npos) << said;
            }
        }
    }
}

// Statistics over 01.06.2015 1 2 3 4 5 (Euro 4 4) and 08.06.2015 1 6 7 8 9 (Euro 2 9).
class CliStatsTest : public CliTest {
protected:
    // Two draws a week apart; the first holds Euro number 4 twice.
    void SetUp() override {
        CliTest::SetUp();
        const DrawFile file(folder_);
        file.createEmpty();
        file.append({draw(2015, 6, 1, {1, 2, 3, 4, 5, 4, 4}), draw(2015, 6, 8, {1, 6, 7, 8, 9, 2, 9})});
    }

    // Never the user's own settings file.
    Result stats(const std::vector<std::string>& args) {
        // The settings path points into the test folder, so no stored settings leak in.
        std::vector<std::string> all = {"stats", "--folder", folder_.string(), "--settings", settings().string()};
        all.insert(all.end(), args.begin(), args.end());
        return run(all);
    }
    fs::path settings() const { return folder_ / "settings.conf"; }

    // Expected output: the caption, then bars first … last with y = `usual` except those listed.
    static std::string chart(const std::string& caption, int first, int last, const std::map<int, int>& values,
                             int usual = 0) {
        // Builds one line per x from first to last, with the value from values or usual:
        // chart("T", 1, 3, {{2, 5}}) gives the lines T, 1 0, 2 5 and 3 0.
        std::string text = caption + "\n";
        for (int x = first; x <= last; ++x) {
            const auto it = values.find(x);
            text += std::to_string(x) + " " + std::to_string(it == values.end() ? usual : it->second) + "\n";
        }
        return text;
    }
};

TEST_F(CliStatsTest, PrintsTheCaptionAndOneLinePerBar) {
    struct Case {
        std::vector<std::string> args;
        std::string out;
    };
    // The pairs chart spans 1 to 49, the other number charts 1 to 50. For the Euro charts, a Euro
    // maximum of 8 drops the 9 drawn in the second draw.
    const std::vector<Case> cases = {
        {{"frequency", "--start", "01.06.2015", "--end", "08.06.2015"},
         chart("Zahlenverteilung     Ziehungen : 2    Quersumme: 23", 1, 50,
               {{1, 2}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}, {9, 1}})},
        {{"pairs", "--start", "31.05.2015", "--end", "8.6.2015"},
         chart("Ziehungen : 2        Paare gefunden :  7", 1, 49,
               {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {6, 1}, {7, 1}, {8, 1}})},
        {{"quads", "--start", "31.05.2015", "--end", "08.06.2015"},
         chart("Ziehungen : 2        Vierer gefunden!3", 1, 50, {{1, 1}, {2, 1}, {6, 1}})},
        {{"cross-sums", "--start", "01.06.2015", "--end", "08.06.2015"},
         chart("Quersummenverteilung    Ziehungen : 1     Quersumme: 31", 31, 31, {{31, 1}})},
        {{"overdue", "--start", "01.06.2015", "--end", "08.06.2015"},
         chart("Welche Zahl ist überfällig, wurde als seit wievielen Ziehungen nicht gezogen?", 1, 50,
               {{1, 1}, {6, 1}, {7, 1}, {8, 1}, {9, 1}}, 2)},
        // No draw in the window: the frequency has no caption.
        {{"frequency", "--start", "01.01.2016", "--end", "01.02.2016"}, chart("", 1, 50, {})},
        // Today is long after 10.10.2014, so ten Euro numbers unless told otherwise.
        {{"euro-frequency", "--start", "01.06.2015", "--end", "08.06.2015"},
         chart("Wie oft wurden die einzelnen Eurozahlen gezogen?", 1, 10, {{2, 1}, {4, 2}, {9, 1}})},
        {{"euro-frequency", "--start", "01.06.2015", "--end", "08.06.2015", "--euromax", "8"},
         chart("Wie oft wurden die einzelnen Eurozahlen gezogen?", 1, 8, {{2, 1}, {4, 2}})},
        {{"euro-overdue", "--start", "31.05.2015", "--end", "08.06.2015", "--euromax", "10"},
         chart("Welche Eurozahl wurde am längsten nicht gezogen?", 1, 10,
               {{2, 1}, {9, 1}}, 2)},
    };
    // Every case must succeed with an empty error output, not only with the right chart.
    for (const Case& c : cases) {
        const Result r = stats(c.args);
        EXPECT_EQ(r.code, 0) << c.args[0] << r.err;
        EXPECT_EQ(r.out, c.out) << c.args[0];
        EXPECT_EQ(r.err, "");
    }
}

// --language takes the messages of the program folder's language file, as the window does after a choice.
// The number after "key": in a JSON text.
double jsonField(const std::string& json, const std::string& key) {
    // Finds "key": and parses the number right after the colon; key.size() + 3 skips the two
    // quotes and the colon. A missing key records a failure and yields 0.
    const std::size_t at = json.find("\"" + key + "\":");
    EXPECT_NE(at, std::string::npos) << key << " in " << json;
    return at == std::string::npos ? 0 : std::strtod(json.c_str() + at + key.size() + 3, nullptr);
}

// P(χ²(ν) ≥ x) for odd ν by its closed form: erfc and a finite sum, nothing the program computes with.
double oddChiSquareTail(double x, int dof) {
    // For odd ν the tail is erfc(√(x/2)) plus √(2x/π)·e^(−x/2)·Σ x^(k−1)/(3·5·…·(2k−1)) for k up
    // to (ν−1)/2. The loop builds each term from the one before, starting at 1, so for ν = 1 the
    // sum is empty and only erfc remains.
    double sum = 0, term = 1;
    for (int k = 1; k <= (dof - 1) / 2; ++k) {
        term = k == 1 ? 1 : term * x / (2 * k - 1);
        sum += term;
    }
    return std::erfc(std::sqrt(x / 2)) + std::sqrt(2 * x / M_PI) * std::exp(-x / 2) * sum;
}

// Two draws of the ten-number era: the bars as the text has them, and what chance gives on those draws.
TEST_F(CliStatsTest, JsonAddsWhatChanceGives) {
    // The expected counts are two draws times the share per number: 5 of 50 gives 0.2 and 2 of 10
    // gives 0.4. The degrees of freedom are one less than the number of bars.
    const struct {
        const char* kind;
        std::string begins;              // the start of the object
        std::vector<std::string> parts;  // found in it
        double chi2;                     // over the numbers of the chart
        int dof;
    } cases[] = {
        // (1.8² + 8 · 0.8² + 41 · 0.2²) / 0.2 over the fifty numbers, scaled by 49/45 for numbers drawn
        // without replacement; the Euro numbers' by 9/8.
        {"frequency",
         "{\"kind\":\"frequency\",\"title\":\"Zahlenverteilung     Ziehungen : 2    Quersumme: 23\",\"bars\":[[1,2],[2,1],",
         {"\"draws\":2,\"chance\":{\"expected\":[0.2,0.2,", "\"band\":[[0,1.03155757467538],"}, 50.0 * 49 / 45, 49},
        {"euro-frequency", "{\"kind\":\"euro-frequency\",", {"\"expected\":[0.4,0.4,0.4,0.4,0.4,0.4,0.4,0.4,0.4,0.4]"}, 11.0 * 9 / 8, 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const Result json = stats({c.kind, "--start", "01.06.2015", "--end", "08.06.2015", "--json"});
        ASSERT_EQ(json.code, 0) << json.err;
        EXPECT_EQ(json.out.rfind(c.begins, 0), 0u) << json.out;
        for (const std::string& part : c.parts) EXPECT_NE(json.out.find(part), std::string::npos) << json.out;
        EXPECT_NEAR(jsonField(json.out, "chi2"), c.chi2, 1e-12);
        // The JSON prints dof as a number; jsonField reads it back as a double, which compares
        // exactly with the int.
        EXPECT_EQ(jsonField(json.out, "dof"), c.dof);
        // Two draws are far too few for the χ² law: the p-value is simulated, and says so.
        EXPECT_NE(json.out.find("\"p_method\":\"monte-carlo\",\"simulations\":4999"), std::string::npos) << json.out;
        // Only the range of the simulated p-value is checked.
        const double p = jsonField(json.out, "p_value");
        EXPECT_GT(p, 0.0);
        EXPECT_LE(p, 1.0);
    }

    Result r = stats({"pairs", "--start", "31.05.2015", "--end", "08.06.2015", "--json"});
    ASSERT_EQ(r.code, 0) << r.err;
    // Every pair alike, the chart's line at the count of one pair over the two draws.
    EXPECT_NEAR(jsonField(r.out, "group_expected"), 2.0 * 17296 / 2118760, 1e-15);
    // Of C(50,5) = 2118760 possible draws, C(48,3) = 17296 hold a given pair, so over two draws
    // each pair expects 2·17296/2118760. The first entry of the expected array must equal this
    // group value.
    const double first = std::strtod(r.out.c_str() + r.out.find("\"expected\":[") + 12, nullptr);
    EXPECT_NEAR(first, 2.0 * 17296 / 2118760, 1e-15) << r.out;
    // The pairs JSON carries no χ² statistic.
    EXPECT_EQ(r.out.find("\"chi2\""), std::string::npos);
    // The text stays as it was.
    EXPECT_EQ(stats({"pairs", "--start", "31.05.2015", "--end", "08.06.2015"}).out.rfind("Ziehungen : 2", 0), 0u);
    {
        // Three years of draws are enough for the χ² law: the corrected statistic against χ²(49).
        const DrawFile file(folder_);
        // Replaces the two-draw file with the demo history up to the test's end date.
        file.createEmpty();
        file.append(tombolix::makeDemoHistory(tombolix::dayNumber(2015, 6, 5)));
        const Result json = stats({"frequency", "--start", "23.03.2012", "--end", "05.06.2015", "--json"});
        ASSERT_EQ(json.code, 0) << json.err;
        EXPECT_NE(json.out.find("\"dof\":49,"), std::string::npos) << json.out;
        EXPECT_NE(json.out.find("\"p_method\":\"chi-square-corrected\""), std::string::npos) << json.out;
        // The reported p-value must match the closed-form tail of χ²(49) at the reported statistic
        // to within 1e-9.
        EXPECT_NEAR(jsonField(json.out, "p_value"), oddChiSquareTail(jsonField(json.out, "chi2"), 49), 1e-9);
    }
}

TEST_F(CliStatsTest, LanguageTakesTheMessageFileOfTheFolder) {
    fs::create_directories(folder_ / "land");
    // Starts from the built-in message texts and replaces three of them, so every other message
    // keeps its built-in wording.
    std::vector<std::string> english = MessageTable::defaults();
    english[static_cast<std::size_t>(Msg::FrequencyTitle)] = "Number distribution";
    english[static_cast<std::size_t>(Msg::DrawsLabel)] = "Draws: ";
    english[static_cast<std::size_t>(Msg::CrossSumLabel)] = "Cross sum: ";
    writeUtf8Lines(folder_ / "land" / "meldungen.txt.en", english);
    const std::vector<std::string> window = {"frequency", "--start", "01.06.2015", "--end", "08.06.2015"};
    std::vector<std::string> args = window;
    args.insert(args.end(), {"--language", "en"});
    Result r = stats(args);
    EXPECT_EQ(r.code, 0) << r.err;
    // The caption joins the three replaced texts with the same spacing as the German one.
    EXPECT_EQ(r.out.substr(0, r.out.find('\n')), "Number distribution     Draws: 2    Cross sum: 23");
    // The next command without it speaks German again.
    r = stats(window);
    EXPECT_EQ(r.out.substr(0, r.out.find('\n')), "Zahlenverteilung     Ziehungen : 2    Quersumme: 23");

    // No meldungen.txt.fr exists in the folder, so the run exits 2 and names the file it looked
    // for.
    args.back() = "fr";
    r = stats(args);
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("meldungen.txt.fr"), std::string::npos) << r.err;
}

// An installed program's folder has no "land" of its own: --language takes the shipped message file, as the
// window does, and folders names every shipped language file.
TEST_F(CliStatsTest, InstalledProgramTakesTheShippedLanguageFiles) {
    const fs::path shipped = folder_ / "share";
    fs::create_directories(shipped);
    // Copies the shipped language files under share/land, while folder_ gets no land folder of its
    // own.
    fs::copy(tombolix::test::shippedLandDir(), shipped / "land");
    MessageTable english;
    english.load(shipped / "land" / "meldungen.txt.en");
    std::ostringstream out, err;
    const std::vector<std::string> args = {"stats", "frequency", "--settings", settings().string(), "--start",
                                           "01.06.2015", "--end", "08.06.2015", "--language", "en"};
    ASSERT_EQ(tombolix::cli::run(args, folder_.string(), out, err, shipped.string()), 0) << err.str();
    // The output must start with the English title and draws label read from the copied file,
    // joined by the five spaces the caption uses.
    EXPECT_EQ(out.str().rfind(english.text(Msg::FrequencyTitle) + "     " + english.text(Msg::DrawsLabel), 0), 0u)
        << out.str();

    std::ostringstream where, whereErr;
    ASSERT_EQ(tombolix::cli::run({"folders"}, folder_.string(), where, whereErr, shipped.string()), 0);
    // Every file copied into the shipped land folder must be listed by folders with its full path.
    for (const auto& file : fs::directory_iterator(shipped / "land")) {
        const std::string line = "land/" + file.path().filename().string() + ": " + file.path().string() + "\n";
        EXPECT_NE(where.str().find(line), std::string::npos) << where.str();
    }
}

TEST_F(CliStatsTest, WindowDefaultsToTheStoredStartDateAndToday) {
    struct Case {
        const char* name;
        std::optional<tombolix::DayNumber> storedStart;
        int gapOfTen;  // overdue of a number never drawn: counted draws + 1
    };
    // Each case name says where the window starts when stats is given no --start or --end.
    const std::vector<Case> cases = {
        {"no settings file: from the first draw day", std::nullopt, 3},
        {"stored start leaves out the draw on it", tombolix::dayNumber(2015, 6, 1), 2},
        {"a start within the last week falls back to the first draw day", tombolix::today() - 3, 3},
    };
    // The settings file is removed first, so a case without a stored start really has none.
    for (const Case& c : cases) {
        fs::remove(settings());
        if (c.storedStart) {
            tombolix::FileSettingsStore store(settings());
            // The start is stored as a day number under DateTimePicker2.
            store.writeFloat("DateTimePicker2", *c.storedStart);
            ASSERT_TRUE(store.save());
        }
        const Result r = stats({"overdue"});
        EXPECT_EQ(r.code, 0) << r.err;
        // Number 10 is in neither setup draw, so its overdue value is the counted draws plus one:
        // 3 when both draws count, 2 when only one does.
        EXPECT_NE(r.out.find("\n10 " + std::to_string(c.gapOfTen) + "\n"), std::string::npos) << c.name;
    }
}

TEST_F(CliStatsTest, BadArgumentsExitWithTwo) {
    struct Case {
        std::vector<std::string> args;
        std::string errorPart;
    };
    // Dates must be dd.mm.yyyy and real days, --euromax must be a whole number and one of the
    // allowed values, and a kind takes no further word.
    const std::vector<Case> cases = {
        {{}, "needs a KIND"},
        {{"histogram"}, "unknown statistic histogram"},
        {{"frequency", "pairs"}, "unexpected argument pairs"},
        {{"frequency", "--start", "2015-06-01"}, "--start needs a date"},
        {{"frequency", "--start", "31.06.2015"}, "--start needs a date"},
        {{"frequency", "--end", "1.6."}, "--end needs a date"},
        {{"frequency", "--euromax", "9"}, "--euromax needs 8, 10 or 12"},
        {{"frequency", "--euromax", "ten"}, "--euromax needs a whole number"},
        {{"frequency", "--start"}, "--start needs a value"},
        {{"frequency", "--end"}, "--end needs a value"},
        {{"frequency", "--euromax"}, "--euromax needs a value"},
        {{"frequency", "--start", "08.06.2015", "--end", "01.06.2015"}, "lies before --start"},
    };
    for (const Case& c : cases) {
        const Result r = stats(c.args);
        EXPECT_EQ(r.code, 2) << c.errorPart;
        EXPECT_NE(r.err.find(c.errorPart), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
    }
}

TEST_F(CliStatsTest, FolderAndDrawFileProblems) {
    struct Case {
        std::vector<std::string> args;
        int code;
        std::string errorPart;
    };
    // An existing folder without a draw file, to get the cannot-be-opened message rather than the
    // not-reachable one.
    const fs::path empty = folder_ / "empty";
    fs::create_directories(empty);
    // Folder problems exit 1. Options used with a command they do not belong to exit 2, and the
    // message names the commands they belong to: stats and calc for --start, calc alone for
    // --seed.
    const std::vector<Case> cases = {
        {{"stats", "pairs", "--folder", (folder_ / "missing").string(), "--start", "01.06.2015"}, 1,
         "ist nicht erreichbar"},
        {{"stats", "pairs", "--folder", empty.string(), "--start", "01.06.2015"}, 1, "kann nicht geöffnet werden"},
        {{"draws", "--start", "01.06.2015"}, 2, "belong to stats and calc only"},
        {{"stats", "pairs", "--seed", "1"}, 2, "belong to calc only"},
    };
    for (const Case& c : cases) {
        const Result r = run(c.args);
        EXPECT_EQ(r.code, c.code) << c.errorPart;
        EXPECT_NE(r.err.find(c.errorPart), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
    }
}

}  // namespace
