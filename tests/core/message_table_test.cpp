// The run-time texts: built-in German table, message files replacing it.
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "core/settings/message_table.h"

namespace tombolix {
namespace {

namespace fs = std::filesystem;

// `count` times `c`, then `tail`. Appended rather than `std::string(count, c) + tail`, which gcc 12 at -O2
// takes for a write past a short string (a false -Warray-bounds).
std::string repeatedThen(std::size_t count, char c, const char* tail) {
    std::string text(count, c);
    text += tail;
    return text;
}

class MessageTableTest : public testing::Test {
protected:
    MessageTableTest() {
        const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
        dir_ = fs::temp_directory_path() / ("tombolix_messages_" + std::to_string(stamp));
        fs::create_directories(dir_);
    }
    ~MessageTableTest() override {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    fs::path writeFile(const std::string& name, const std::string& bytes) {
        const fs::path file = dir_ / name;
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }

    fs::path dir_;
    MessageTable table_;
};

TEST_F(MessageTableTest, DefaultTexts) {
    ASSERT_EQ(table_.size(), 322u);
    EXPECT_EQ(MessageTable::defaults().size(), 322u);
    // The program's own texts close the table without a gap.
    EXPECT_EQ(static_cast<std::size_t>(Msg::FairnessClose), table_.size() - 1);
    EXPECT_EQ(table_.text(2), "Keine Gewähr für die Richtigkeit der Zahlen!");
    EXPECT_EQ(table_.text(7), "Ziehungen : ");
    EXPECT_EQ(table_.text(12), "Ein Treffer am  ");
    EXPECT_EQ(table_.text(13), " gefunden. Weiter?");
    EXPECT_EQ(table_.text(16), "Dreier gefunden :  ");
    EXPECT_EQ(table_.text(20), "Stoppen");
    EXPECT_EQ(table_.text(32), "Varnholts Zavez-Tipp für ");
    EXPECT_EQ(table_.text(46), "Fehler bei Eingabe der Zufallszahl");
    EXPECT_EQ(table_.text(50), "Zahlen für Berechnung wählen");
    EXPECT_EQ(table_.text(55), "Soll die Analyse der Datenbank jetzt ab dem");
    EXPECT_EQ(table_.text(68), "Liste löschen?");
    for (const std::size_t unused : {0, 1, 3, 4, 5, 14, 31, 47, 48, 49}) {
        EXPECT_EQ(table_.text(unused), "") << unused;
    }
    // The pairs with the same default wording.
    EXPECT_EQ(table_.text(10), table_.text(58));
    EXPECT_EQ(table_.text(41), table_.text(56));
    EXPECT_EQ(table_.text(42), table_.text(57));
}

TEST_F(MessageTableTest, BeyondTheEndIsEmpty) {
    EXPECT_EQ(table_.text(322), "");
    EXPECT_EQ(table_.text(1000000), "");
    table_.replace({});
    EXPECT_EQ(table_.size(), 0u);
    EXPECT_EQ(table_.text(0), "");
}

TEST_F(MessageTableTest, ShortMessageFileKeepsIndexes) {
    table_.load(writeFile("meldungen.txt.en", "zero\r\n\r\nNo guarantee\r\n"));
    EXPECT_EQ(table_.size(), MessageTable::defaults().size());
    EXPECT_EQ(table_.text(0), "zero");
    EXPECT_EQ(table_.text(1), "");  // an empty line of the file stays empty
    EXPECT_EQ(table_.text(2), "No guarantee");
    // What a file older than the program lacks keeps the built-in text instead of going blank.
    EXPECT_EQ(table_.text(20), "Stoppen");
    EXPECT_EQ(table_.text(Msg::ServerMissing), MessageTable::defaults()[static_cast<std::size_t>(Msg::ServerMissing)]);
}

TEST_F(MessageTableTest, RepeatedTextsAreSeparateMessages) {
    std::vector<std::string> lines = MessageTable::defaults();
    lines[10] = "Stop at how many matching numbers?";
    lines[58] = "Stop the database search after how many hits?";
    table_.replace(lines);
    EXPECT_EQ(table_.text(10), "Stop at how many matching numbers?");
    EXPECT_EQ(table_.text(58), "Stop the database search after how many hits?");
    EXPECT_EQ(table_.text(20), "Stoppen");

    table_.resetToDefaults();
    EXPECT_EQ(table_.text(10), table_.text(58));
    EXPECT_EQ(table_.size(), 322u);
}

TEST_F(MessageTableTest, MessageFileInCodePage) {
    // Message files of the single-byte languages carry no byte-order mark.
    table_.load(writeFile("meldungen.txt.de", "L\xF6schen?\r\nPreis \x80\r\n"));
    EXPECT_EQ(table_.text(0), "Löschen?");
    EXPECT_EQ(table_.text(1), "Preis €");
}

TEST_F(MessageTableTest, FailedLoadKeepsTheTable) {
    table_.replace({"eins", "zwei"});
    EXPECT_THROW(table_.load(dir_ / "meldungen.txt.xx"), std::runtime_error);
    EXPECT_EQ(table_.size(), 2u);
    EXPECT_EQ(table_.text(1), "zwei");
}

TEST_F(MessageTableTest, LongLinesAreCutAt4096Characters) {
    const std::string ascii(5000, 'x');
    // 4095 plain characters then 'ä' (two bytes) ends exactly at the limit; the rest is cut.
    table_.replace({ascii, repeatedThen(4095, 'a', "äöü"), std::string(4096, 'y')});
    EXPECT_EQ(table_.text(0), std::string(4096, 'x'));
    EXPECT_EQ(table_.text(1), repeatedThen(4095, 'a', "ä"));
    EXPECT_EQ(table_.text(2).size(), 4096u);

    table_.load(writeFile("long.txt", repeatedThen(5000, 'z', "\r\nkurz\r\n")));
    EXPECT_EQ(table_.text(0), std::string(4096, 'z'));
    EXPECT_EQ(table_.text(1), "kurz");
}

TEST(MessageTextTest, PlaceholdersAndTheCurrentTable) {
    const struct {
        const char* text;
        std::initializer_list<std::string_view> arguments;
        const char* filled;
    } cases[] = {
        {"Datei %1: %2", {"a.txt", "fehlt"}, "Datei a.txt: fehlt"},
        {"%2 vor %1", {"eins", "zwei"}, "zwei vor eins"},
        {"100% und %3", {"x"}, "100% und %3"},  // nothing to put in: the text stays
        {"%1%1", {"ab"}, "abab"},
        {"Ende %", {"x"}, "Ende %"},
        // A number put in before its unit keeps it on its line: the blank between them does not break.
        {"in %1 % der Fälle", {"37"}, "in 37\u00A0% der Fälle"},
        {"mehr als %1 MB)", {"64"}, "mehr als 64\u00A0MB)"},
        {"nach %1 s keine", {"30"}, "nach 30\u00A0s keine"},
        {"Einsatz %1 \u20AC", {"8,25"}, "Einsatz 8,25\u00A0\u20AC"},
        {"%1 sind", {"3"}, "3 sind"},     // a word, not the unit s
        {"%1 %2", {"3", "%"}, "3 %"},     // a placeholder, not the sign
        {"%1 %", {"viele"}, "viele %"},   // no number
        {"%1 %", {"37"}, "37\u00A0%"},  // the unit at the text's end
    };
    for (const auto& c : cases) EXPECT_EQ(fillIn(c.text, c.arguments), c.filled) << c.text;

    EXPECT_EQ(message(Msg::Stop), "Stoppen");
    MessageTable english;
    english.replace([] {
        std::vector<std::string> lines(69);
        lines[static_cast<std::size_t>(Msg::Stop)] = "Stop %1";
        return lines;
    }());
    setCurrentMessages(&english);
    EXPECT_EQ(message(Msg::Stop, {"now"}), "Stop now");
    setCurrentMessages(nullptr);
    EXPECT_EQ(message(Msg::Stop), "Stoppen");
}

TEST(SystemReasonTest, ErrorNumbersSpeakTheTableLanguage) {
    const struct {
        int error;
        const char* german;
    } cases[] = {
        {ENOENT, "Datei oder Ordner nicht gefunden"},
        {EACCES, "Zugriff verweigert"},
        {EPERM, "Vorgang nicht erlaubt"},
        {EROFS, "Das Dateisystem ist schreibgeschützt"},
        {ENOSPC, "Kein Platz mehr auf dem Datenträger"},
        {EDQUOT, "Speicherkontingent überschritten"},
        {EISDIR, "Ist ein Ordner"},
        {ENOTDIR, "Ist kein Ordner"},
        {EEXIST, "Die Datei gibt es schon"},
        {EBUSY, "Gerät oder Datei ist belegt"},
        {ENAMETOOLONG, "Der Name ist zu lang"},
        {ELOOP, "Zu viele Ebenen symbolischer Verknüpfungen"},
        {EIO, "Ein-/Ausgabefehler"},
        {EMFILE, "Zu viele offene Dateien"},
        {EXDEV, "Systemfehler 18"},  // any other number: the number itself
    };
    for (const auto& c : cases) {
        EXPECT_EQ(systemReason(c.error), c.german) << c.error;
        EXPECT_EQ(systemReason(std::error_code(c.error, std::generic_category())), c.german) << c.error;
        EXPECT_EQ(systemReason(std::error_code(c.error, std::system_category())), c.german) << c.error;
    }
    EXPECT_EQ(systemReason(std::make_error_code(std::io_errc::stream)),
              std::make_error_code(std::io_errc::stream).message());

    // A chosen language reaches the reason too.
    std::vector<std::string> lines = MessageTable::defaults();
    lines[static_cast<std::size_t>(Msg::AccessDenied)] = "Permission denied";
    lines[static_cast<std::size_t>(Msg::SystemError)] = "System error %1";
    MessageTable english;
    english.replace(lines);
    setCurrentMessages(&english);
    EXPECT_EQ(systemReason(EACCES), "Permission denied");
    EXPECT_EQ(systemReason(std::error_code(EXDEV, std::system_category())), "System error 18");
    setCurrentMessages(nullptr);
}

}  // namespace
}  // namespace tombolix
