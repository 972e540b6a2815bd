/*
 * Keeps the program's run-time texts in a MessageTable, whose lines start as the built-in German
 * list and can be replaced as a whole from a message file, with each line cut to a character
 * limit. A process-wide atomic pointer selects the table that currentMessages returns, falling
 * back to a built-in table when none is set. message fetches a line by its Msg index from that
 * table, and fillIn substitutes the %1 to %9 placeholders with the given arguments.
 */
#include "app/message_table.h"

#include <atomic>
#include <utility>

#include "app/text_codec.h"

namespace tombolix {

namespace {

constexpr std::size_t kMaxLineLength = 4096;

// Cuts a line after kMaxLineLength characters; UTF-8 continuation bytes do not count, so a
// character is never split.
void cutLine(std::string& line) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        // Bytes of the form 10xxxxxx are UTF-8 continuation bytes; skipping them counts only lead
        // bytes and ASCII. The cut therefore falls at the lead byte of character 4097, and resize
        // removes it together with its continuation bytes.
        if ((static_cast<unsigned char>(line[i]) & 0xC0) == 0x80) continue;
        if (++characters > kMaxLineLength) {
            line.resize(i);
            return;
        }
    }
}

}  // namespace

// lines_ copies the shared defaults, so each table owns and can replace its own lines.
MessageTable::MessageTable() : lines_(defaults()) {}

const std::string& MessageTable::text(std::size_t index) const {
    static const std::string empty;
    // An index past the end returns a static empty string, so a message file with fewer lines
    // gives empty texts instead of failing. A reference into lines_ is valid only until the next
    // replace, load or resetToDefaults.
    return index < lines_.size() ? lines_[index] : empty;
}

void MessageTable::replace(std::vector<std::string> lines) {
    // Lines are cut before the move, so the stored table never holds an over-long line.
    for (std::string& line : lines) cutLine(line);
    lines_ = std::move(lines);
}

void MessageTable::load(const std::filesystem::path& messageFile) {
    // readTextLines runs first; if it throws, replace is never reached and the old lines stay.
    replace(readTextLines(messageFile));
}

void MessageTable::resetToDefaults() {
    lines_ = defaults();
}

const std::vector<std::string>& MessageTable::defaults() {
    // Indexes are fixed: a message file keeps every message at its index, unused lines included.
    static const std::vector<std::string> lines = {
        "",  // 0
        "",  // 1
        "Keine Gewähr für die Richtigkeit der Zahlen!",  // 2
        "",  // 3
        "",  // 4
        "",  // 5
        "Zahlenverteilung",  // 6
        "Ziehungen : ",  // 7
        "Quersumme: ",  // 8
        "Wie oft wurden die einzelnen Eurozahlen gezogen?",  // 9
        "Bei wievielen Zahlen Übereinstellung stoppen?",  // 10
        "Tipp-Test",  // 11
        "Ein Treffer am  ",  // 12
        " gefunden. Weiter?",  // 13
        "",  // 14
        "Paare gefunden :  ",  // 15
        "Dreier gefunden :  ",  // 16
        "Lesen Sie zuerst die Daten der Ziehungen ein",  // 17
        "Quersummenverteilung",  // 18
        "Vierer gefunden!",  // 19
        "Stoppen",  // 20
        "Berechnung der Paarbildung",  // 21
        "Berechnung der Dreiergruppenbildung",  // 22
        "Berechnung der Vierergruppenbildung",  // 23
        "Berechnung der Zahlenverteilung",  // 24
        "Berechnung der aussehenden Zahlen",  // 25
        "Berechnung der Nachbarzahlen der letzten Ziehung",  // 26
        "Beginn der Tippberechnung",  // 27
        "Tipp",  // 28
        "Ändern Sie die Parameter um 12 Tipps zuberechnen",  // 29
        "Tipps wurden neu berechnet",  // 30
        "",  // 31
        "Varnholts Zavez-Tipp für ",  // 32
        "Eurozahl",  // 33
        "Welche Zahl ist überfällig, wurde als seit wievielen Ziehungen nicht gezogen?",  // 34
        "Ihre Glückszahl (1-99999999)?",  // 35
        "Geben Sie Ihre Glückszahl für den Zufallsgenerator ein!",  // 36
        "Glückszahl",  // 37
        "gesetzt",  // 38
        "Zahlenverteilung des Tippes",  // 39
        "Soll die Analyse der Einstellungen jetzt ab dem ",  // 40
        "durchgeführt werden??",  // 41
        "aktuellen Tipps werden dabei gelöscht?",  // 42
        "Aktuelle Einstellung brachten",  // 43
        "Anzahl ohne Eurozahlen",  // 44
        "Reihen",  // 45
        "Fehler bei Eingabe der Zufallszahl",  // 46
        "",  // 47
        "",  // 48
        "",  // 49
        "Zahlen für Berechnung wählen",  // 50
        "Tipp bearbeiten",  // 51
        "Zufall",  // 52
        "Stopp",  // 53
        "Welche Eurozahl wurde am längsten nicht gezogen?",  // 54
        "Soll die Analyse der Datenbank jetzt ab dem",  // 55
        "durchgeführt werden??",  // 56
        "aktuellen Tipps werden dabei gelöscht?",  // 57
        "Bei wievielen Zahlen Übereinstellung stoppen?",  // 58
        "Ziehungsergebnis vergleichen",  // 59
        "Ein Treffer gefunden am",  // 60
        "Weiter?",  // 61
        "Ziehung gefunden",  // 62
        "Treffer von Ziehungen in der Datenbank",  // 63
        "Wie oft gab es bei der nächsten Ziehung ähnliche Zahlen",  // 64
        "Sollen die Tipps übertragen werden",  // 65
        "Übertragen?",  // 66
        "Soll die Liste vorher gelöscht werden?",  // 67
        "Liste löschen?",  // 68
    };
    return lines;
}

namespace {
// Null means no table was set; the pointer does not own the table it names.
std::atomic<const MessageTable*> current{nullptr};
}  // namespace

const MessageTable& currentMessages() {
    // builtIn is created on the first call and lives until exit, so the fallback reference never
    // dangles.
    static const MessageTable builtIn;
    // The acquire load pairs with the release store in setCurrentMessages, so a thread that sees
    // the pointer also sees the table's lines as they were when the pointer was set.
    const MessageTable* table = current.load(std::memory_order_acquire);
    return table ? *table : builtIn;
}

// Only the pointer is published; the table must outlive every reference that currentMessages has
// handed out.
void setCurrentMessages(const MessageTable* table) { current.store(table, std::memory_order_release); }

std::string fillIn(std::string_view text, std::initializer_list<std::string_view> arguments) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Only %1 to %9 are placeholders; %0, a trailing % or a number beyond the arguments stays
        // as written: fillIn("%1 of %3", {"a", "b"}) gives "a of %3".
        if (c == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const auto n = static_cast<std::size_t>(text[i + 1] - '1');
            if (n < arguments.size()) {
                // An argument is inserted verbatim and not scanned again, so a % inside an
                // argument is never replaced.
                out += *(arguments.begin() + n);
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

std::string message(Msg id, std::initializer_list<std::string_view> arguments) {
    // The Msg value is the line's index, looked up in whichever table is current at the time of
    // the call.
    return fillIn(currentMessages().text(id), arguments);
}

}  // namespace tombolix
