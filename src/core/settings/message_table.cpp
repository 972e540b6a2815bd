/*
 * Holds the program's message texts by fixed index and builds finished messages from them. A
 * MessageTable starts with the built-in texts from defaults(); load reads a message file, pads it
 * with the built-in texts for every index past its end, and replace cuts each line to
 * kMaxLineLength characters. One table can be published through setCurrentMessages;
 * currentMessages returns it, or a built-in table when none is set. message looks a Msg up there
 * and passes it through fillIn, which substitutes %1 to %9 and binds a number to a following unit.
 * systemReason maps errno values and error codes onto such messages, and weekdayNames reads seven
 * consecutive entries.
 */
#include "core/settings/message_table.h"

#include <atomic>
#include <cctype>
#include <cerrno>
#include <utility>

#include "core/base/text_codec.h"

namespace tombolix {

namespace {

// The limit counts characters, not bytes. A line of 5000 ASCII characters keeps its first 4096; a
// line of 4096 three-byte characters stays whole.
constexpr std::size_t kMaxLineLength = 4096;

// Cuts a line after kMaxLineLength characters; UTF-8 continuation bytes do not count, so a
// character is never split.
void cutLine(std::string& line) {
    // A line at or under the limit leaves the loop without being touched.
    std::size_t characters = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        // Bytes of the form 10xxxxxx continue the previous character, so a three-byte euro sign
        // counts once.
        if ((static_cast<unsigned char>(line[i]) & 0xC0) == 0x80) continue;
        // The byte at i starts character 4097. Resizing to i therefore keeps the previous
        // character with all its continuation bytes.
        if (++characters > kMaxLineLength) {
            line.resize(i);
            return;
        }
    }
}

}  // namespace

// A new table already holds the built-in texts, so text() answers every default index before any
// load.
MessageTable::MessageTable() : lines_(defaults()) {}

// Returns a reference into lines_, which stays valid only until the next replace, load or
// resetToDefaults.
const std::string& MessageTable::text(std::size_t index) const {
    // An index past the end, for example after replace with a shorter list, reads as this empty
    // text instead of throwing.
    static const std::string empty;
    return index < lines_.size() ? lines_[index] : empty;
}

void MessageTable::replace(std::vector<std::string> lines) {
    // Cutting happens on every replacement, load included, so no stored line exceeds
    // kMaxLineLength characters.
    for (std::string& line : lines) cutLine(line);
    // The previous lines are dropped whole; nothing of the old table is merged in.
    lines_ = std::move(lines);
}

void MessageTable::load(const std::filesystem::path& messageFile) {
    // If readTextLines throws, the exception leaves before replace, and the table keeps its
    // previous lines.
    replace(withDefaultsAfter(readTextLines(messageFile)));
}

// A file with 250 lines gets built-in texts 250 onward appended. A file at least as long as the
// defaults comes back untouched, extra lines included.
std::vector<std::string> withDefaultsAfter(std::vector<std::string> lines) {
    // A reference to the function-local static, so no copy of the defaults is made here.
    const std::vector<std::string>& all = MessageTable::defaults();
    // A file written before the program had its newer messages: each of those keeps the built-in text.
    if (lines.size() < all.size()) lines.insert(lines.end(), all.begin() + static_cast<std::ptrdiff_t>(lines.size()), all.end());
    return lines;
}

void MessageTable::resetToDefaults() {
    // Also discards any lines beyond the defaults that a longer file brought.
    lines_ = defaults();
}

// Built once, on the first call. The initialization of a function-local static is thread-safe, and
// the vector lives until the program ends, so references to its lines stay valid.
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
        "Die Ziehungsdatei %1 ist beschädigt: %2 Bytes am Ende ergeben keine ganze Ziehung und werden nicht "
        "gelesen.",  // 69
        "Die Ziehungsdatei %1 ist beschädigt: %2 Ziehungen haben kein gültiges Datum; statt ihres Datums "
        "stehen Fragezeichen.",  // 70
        "Tipp speichern",  // 71
        "Tipp laden",  // 72
        "Tippdatei (*.vlt)",  // 73
        "Neu laden?",  // 74
        "Soll die Liste jetzt neu geladen werden?",  // 75
        "Löschen",  // 76
        "Alle Tipps löschen?",  // 77
        "Ziehungen importieren",  // 78
        "Ziehungslisten (*.csv *.txt);;Alle Dateien (*)",  // 79
        "Laden",  // 80
        "Übergabe des Tippscheins direkt an Lottohelden",  // 81
        "Tastler jetzt installieren?",  // 82
        "Varnholts Tastler installieren?",  // 83
        "Der Pfad des Tastlers oder ein Parameter ist länger als %1 Zeichen. Der Tastler wird nicht gestartet.",  // 84
        "Vorlage",  // 85
        "Neue Vorlage verfügbar – übernehmen?",  // 86
        "Click-Script öffnen",  // 87
        "Varnholts Click Script (*.vks)",  // 88
        "Warenkorb",  // 89
        "Der %1. Warenkorb wird nicht geöffnet: seine Adresse wäre %2 Zeichen lang, erlaubt sind höchstens "
        "%3. Prüfen Sie die Tipps.",  // 90
        "Überprüfen Sie den Tipp im Warenkorb!!!",  // 91
        "Keine Tipps zum Auswerten: die erste Tippreihe ist leer.",  // 92
        "Primzahlen",  // 93
        "Zahlen",  // 94
        "Als Bild speichern …",  // 95
        "Diagramm speichern",  // 96
        "PNG-Bild (*.png)",  // 97
        "Das Bild konnte nicht gespeichert werden: %1",  // 98
        "In die Zwischenablage kopieren",  // 99
        "Diese gespeicherten Einstellungen waren nicht lesbar und wurden zurückgesetzt: %1",  // 100
        "Die gespeicherten Einstellungen konnten nicht gelesen werden (%1). Es gelten die Voreinstellungen; "
        "die Datei wird beim Beenden nicht überschrieben.",  // 101
        "Ein anderes Programm arbeitet bereits mit dem Ordner %1. Änderungen an der Ziehungsdatei werden "
        "nacheinander gespeichert; die Tipp-Liste speichert das Fenster, das zuletzt geschlossen wird.",  // 102
        "Speichern",  // 103
        "Tipp-Liste speichern?",  // 104
        "Auswertung und Gewinnberechnung",  // 105
        "Werteliste (*.vlw)",  // 106
        "Liste speichern",  // 107
        "Liste laden",  // 108
        "Der Drucker konnte nicht geöffnet werden.",  // 109
        "Die Zahlen müssen zwischen 1 und 50 liegen, die Eurozahlen zwischen 1 und %1.",  // 110
        "Jede Hauptzahl darf in einer Ziehung nur einmal vorkommen.",  // 111
        "Die beiden Eurozahlen müssen verschieden sein.",  // 112
        "%1 übernommen, %2 schon vorhanden, %3 abgewiesen",  // 113
        "Zeile %1: %2",  // 114
        "%1 ist mit %2 gespeichert, die Datei hat %3",  // 115
        "%1 steht schon in Zeile %2 mit %3, hier %4",  // 116
        "die Datei ist größer als %1 MB",  // 117
        "Zahl %1",  // 118
        "Eurozahl %1",  // 119
        "Datum fehlt",  // 120
        "„%1“ ist kein Datum",  // 121
        "Datum %1 gibt es nicht",  // 122
        "Datum %1 liegt vor der ersten Ziehung am %2",  // 123
        "%1 fehlt",  // 124
        "%1 „%2“ ist keine Zahl",  // 125
        "%1 ist %2, erlaubt sind 1 bis 50",  // 126
        "Zahl %1 kommt zweimal vor",  // 127
        "%1 ist %2, am %3 gab es nur 1 bis %4",  // 128
        "beide Eurozahlen sind %1",  // 129
        "Spieleinsatz: noch nicht verfügbar!",  // 130
        "Spieleinsatz: %1 EUR",  // 131
        "Fehlgeschlagen: %1 %2",  // 132
        "%1 Bytes empfangen",  // 133
        "konnte Quote nicht laden",  // 134
        "Angabe ohne Gewähr",  // 135
        "Quote für den %1 geladen",  // 136
        "'%1' ist kein gültiger Gleitkommawert.",  // 137
        "'%1' ist keine gültige ganze Zahl.",  // 138
        "Das Gewicht %1 der Zahl %2 ist zu groß (höchstens %3).",  // 139
        "Kein Ziehungsserver eingetragen. %1",  // 140
        "Der Ziehungsserver „%1“ ist keine http- oder https-Adresse. %2",  // 141
        "Der Ziehungsserver „%1“ ist keine gültige Adresse. %2",  // 142
        "Bitte auf der Seite „Internet-Optionen“ im Feld „Ziehungsserver:“ den Server eintragen, von dem die "
        "Ziehungen und Quoten geladen werden.",  // 143
        "LosNr. wurde am %1 bei der Super 6 gezogen",  // 144
        "LosNr. wurde am %1 im Spiel 77 gezogen",  // 145
        "Losnummer noch nie als Super6 oder Spiel 77 Gewinnzahl gezogen",  // 146
        "Die Ziehungsdatei ist nicht lesbar: %1",  // 147
        "Die Ziehungsdatei %1 kann nicht geöffnet werden: %2",  // 148
        "Die Ziehungsdatei %1 kann nicht geschrieben werden: %2",  // 149
        "Die Ziehungsdatei %1 kann nicht geprüft werden: %2",  // 150
        "Die alte Ziehungsdatei %1 kann nicht geprüft werden: %2",  // 151
        "Die Ziehungsdatei %1 kann nicht ersetzt werden: %2",  // 152
        "Die Datei ist nicht lesbar: %1",  // 153
        "Die Datei kann nicht geschrieben werden: %1",  // 154
        "ist ein Ordner, keine Datei",  // 155
        "ist keine gewöhnliche Datei",  // 156
        "Lesefehler: %1",  // 157
        "ist größer als %1; keine Datei dieser Art ist so groß",  // 158
        "Der Ordner %1 kann nicht gesperrt werden: %2",  // 159
        "Ein anderes Programm arbeitet mit dem Ordner %1; versuchen Sie es erneut, wenn es fertig ist",  // 160
        "Der Ordner %1 kann nicht angelegt werden: %2",  // 161
        "Antwort zu groß (mehr als %1 MB), nicht gelesen",  // 162
        "Abgebrochen",  // 163
        "Zeitüberschreitung: 5 s ohne Antwort",  // 164
        "Datei oder Ordner nicht gefunden",  // 165
        "Zugriff verweigert",  // 166
        "Vorgang nicht erlaubt",  // 167
        "Das Dateisystem ist schreibgeschützt",  // 168
        "Kein Platz mehr auf dem Datenträger",  // 169
        "Speicherkontingent überschritten",  // 170
        "Ist ein Ordner",  // 171
        "Ist kein Ordner",  // 172
        "Die Datei gibt es schon",  // 173
        "Gerät oder Datei ist belegt",  // 174
        "Der Name ist zu lang",  // 175
        "Zu viele Ebenen symbolischer Verknüpfungen",  // 176
        "Ein-/Ausgabefehler",  // 177
        "Zu viele offene Dateien",  // 178
        "Systemfehler %1",  // 179
        "Ziehungshistorie",  // 180
        "Die Ziehungsdatei enthält noch keine Ziehungen. Womit möchten Sie beginnen?",  // 181
        "Ziehungen aus einer Datei importieren …",  // 182
        "Beispiel-Ziehungen laden (erfunden, keine echten Ergebnisse)",  // 183
        "Leer beginnen",  // 184
        "%1 Beispiel-Ziehungen geladen: erfunden, keine echten Ergebnisse",  // 185
        "Am %1 gab es nur die Eurozahlen 1 bis %2 (%3).",  // 186
        "bis 09.10.2014",  // 187
        "vom 10.10.2014 bis 24.03.2022",  // 188
        "seit 25.03.2022",  // 189
        "Datum %1 ist kein Ziehungstag; bis 24.03.2022 wurde nur freitags gezogen",  // 190
        "Datum %1 ist kein Ziehungstag; seit 25.03.2022 wird dienstags und freitags gezogen",  // 191
        "Datum %1 liegt nach dem heutigen Tag (%2)",  // 192
        "länger als %1 Bytes, keine Ziehung",  // 193
        "%1 übernommen, %2 schon vorhanden, %3 abgewiesen, davon %4 nicht einzeln aufgeführt",  // 194
        "Die Datei %1 enthält keine lesbare Ziehung",  // 195
        "abgebrochen nach %1 von %2 Bytes",  // 196
        "Verbindung nach %1 Bytes abgebrochen",  // 197
        "Der Server antwortet „%1“",  // 198
        "mehr als %1 Weiterleitungen",  // 199
        "Weiterleitung von https auf http abgelehnt",  // 200
        "Verbindung abgelehnt",  // 201
        "Server nicht gefunden",  // 202
        "Zeitüberschreitung: nach %1 s keine vollständige Antwort",  // 203
        "%1: %2. Nichts gespeichert; die nächste Aktualisierung fragt wieder nach diesem Tag.",  // 204
        "%1: der Server nennt mehr als eine Ziehung (%2 und %3); nichts gespeichert",  // 205
        "%1: die Antwort ist keine Ziehung; nichts gespeichert",  // 206
        "%1 ist mit %2 gespeichert, der Server nennt %3; nichts gespeichert",  // 207
        "Die Ziehungen dieses Ordners werden schon von einem anderen Programm aktualisiert; bitte warten, bis es fertig ist.",  // 208
        "Die Aktualisierung wurde nach %1 Minuten beendet; die übrigen Tage fragt die nächste.",  // 209
        "Die Ziehung vom %1 würde die Datumsfolge der Ziehungsdatei brechen (nach %2); nichts gespeichert",  // 210
        "Die Ziehung vom %1 steht schon in der Ziehungsdatei; nichts gespeichert",  // 211
        "Die Ergebnisdatei weicht von den gespeicherten Ziehungen ab; nichts gespeichert:",  // 212
        "Ergebnisdatei: %1 KB geladen",  // 213
        "Die Ergebnisdatei enthält keine lesbare Ziehung; nichts gespeichert",  // 214
        "… gekürzt: %1 Zeilen, %2 Bytes (vollständig unter „Details“)",  // 215
        "%1: %2; nichts gespeichert",  // 216
        "Ergebnisdatei: %1",  // 217
        "Die Adresse gehört auf der Seite „Internet-Optionen“ in das Feld „Ergebnisdatei:“ (http:// oder https://).",  // 218
        "Beim Beenden konnte nicht alles gespeichert werden; die Dateien stehen so, wie sie vorher waren:",  // 219
        "ist schreibgeschützt und wird nicht ersetzt",  // 220
        "keine gültige HTTP-Antwort (%1)",  // 221
        "sichere Verbindung fehlgeschlagen: %1",  // 222
        "Tippreihe %1 ist gesperrt, aber ihr Feld %2 hält keine Zahl: %3 Bitte die Reihe ausfüllen oder entsperren.",  // 223
        "Die Tippliste hält schon %1 Tipps. Was soll mit den %2 Tipps der Datei „%3“ geschehen?",  // 224
        "Liste ersetzen",  // 225
        "An die Liste anhängen",  // 226
        "Abbrechen",  // 227
        "Das Click-Script kann die Tippdatei „%1“ nicht nennen: %2",  // 228
        "ihr Pfad enthält einen Zeilenumbruch oder ein anderes Steuerzeichen.",  // 229
        "das Zeichen „%1“ gibt es in Windows-1252, der Zeichentabelle des Click-Scripts, nicht.",  // 230
        "ihr Pfad ist kein gültiger UTF-8-Text.",  // 231
        "Die Tippliste mit %1 Tipps konnte nicht gespeichert werden: %2",  // 232
        "Was soll geschehen? Ohne Speichern geht die Liste verloren.",  // 233
        "Erneut versuchen",  // 234
        "Woanders speichern …",  // 235
        "Ohne Speichern beenden",  // 236
        "Das Datum %1 liegt vor dem %2, dem ersten möglichen Tag; es bleibt beim %3.",  // 237
        "Datenbank-Analyse: die Ziehungen vom %1 bis %2 als Tipp geprüft; die letzte steht in Reihe 1.",  // 238
        "Tippreihe %1 ist kein gültiger Tipp: %2. Es wird kein Warenkorb geöffnet.",  // 239
        "Zeile %1 der Tippliste ist kein gültiger Tipp: %2. Es wird kein Warenkorb geöffnet.",  // 240
        "Weitere ungültige Zeilen: %1.",  // 241
        "keine fünf Zahlen und zwei Eurozahlen, durch Tabulatoren getrennt",  // 242
        "%1 ist %2, erlaubt sind 1 bis %3",  // 243
        "Die Einstellung %1 „%2“ ist kein Rechnername. Es wird kein Warenkorb geöffnet.",  // 244
        "Die Sprache „%1“ kann nicht geladen werden: im Ordner „land“ fehlt %2 (gesucht in %3). Es bleibt bei der "
        "bisherigen Sprache.",  // 245
        "Gespeichert in %1",  // 246
        "Kopie speichern",  // 247
        "%1 konnte nicht gespeichert werden: %2",  // 248
        "So", "Mo", "Di", "Mi", "Do", "Fr", "Sa",  // 249 … 255
        "Die Script-Vorlage „%1“ gibt es nicht. Es wurde kein Script erstellt und Tastler nicht gestartet; die "
        "Tipps stehen in %2. Vorlagen liegen in %3.",  // 256
        "Drucken …",  // 257
        "„%1“ konnte nicht geöffnet werden: auf diesem Rechner ist kein Programm dafür eingerichtet.",  // 258
        "Zufällige Tipps hätten auf diesen Ziehungen im Mittel %1-mal gewonnen, Ihre Tipps %2-mal. Ein so gutes "
        "Ergebnis kommt durch Zufall in %3 % der Fälle vor.",  // 259
        ",",  // 260
        "Erwartung bei Zufall",  // 261
        "95-%-Bereich bei Zufall",  // 262
        "χ² = %1 bei %2 Freiheitsgraden, p = %3: so ungleich wie hier verteilt der Zufall die Zahlen in %4 % der "
        "Fälle.",  // 263
        "Zufällige Ziehungen hätten mit der jeweils folgenden im Mittel %1-mal drei oder mehr Zahlen gemeinsam, "
        "diese %2-mal. Ein so hohes Ergebnis kommt durch Zufall in %3 % der Fälle vor.",  // 264
        "Zufällige Tipps hätten auf diesen Ziehungen im Mittel %1-mal den Stoppwert erreicht, Ihre Tipps %2-mal. "
        "Ein so gutes Ergebnis kommt durch Zufall in %3 % der Fälle vor.",  // 265
        "So viele zufällige Tipps hätten gegen diese Ziehung im Mittel %1-mal gewonnen, Ihre Tipps %2-mal. "
        "Ein so gutes Ergebnis kommt durch Zufall in %3 % der Fälle vor.",  // 266
        "Bei Zufall käme jede einzelne dieser Gruppen im Mittel %1-mal vor.",  // 267
        "Reduziertes System",  // 268
        "%1 Zahlen gewählt (6 bis 25), %2 Eurozahlen (mindestens 2)",  // 269
        "Sind %2 der 5 gezogenen Zahlen unter Ihren Zahlen, hat mindestens ein Tipp %1 davon.",  // 270
        "%1 Tipps, Einsatz %2",  // 271
        "Suche läuft … bisher %1 Tipps",  // 272
        "Geprüft: alle %1 Möglichkeiten, %2 Ihrer Zahlen zu ziehen, halten die Garantie.",  // 273
        "Weniger Tipps sind nicht möglich.",  // 274
        "Gestoppt: das kleinste bis dahin gefundene System.",  // 275
        "Gezogen unter Ihren Zahlen",  // 276
        "Mindestens",  // 277
        "%1 Richtige",  // 278
        "Anteil der Ziehungen",  // 279
        "%1 von 5",  // 280
        "Die Tippliste hält schon %1 Tipps. Was soll mit den %2 Tipps des Systems geschehen?",  // 281
        "%1 bei %2",  // 282
        "Bitte prüfen Sie die Zahlen, dann können Sie spielen.",  // 283
        "%1 €",  // 284
        "Berechnung gestoppt: %1 von %2 Tipps berechnet",  // 285
        "Der Tippschein hält schon %1 Tipps. Sollen sie durch die %2 Tipps der Datei „%3“ ersetzt "
        "werden?",  // 286
        "Der Tippschein hält schon %1 Tipps. Sollen sie durch die %2 Tipps des Systems ersetzt werden?",  // 287
        "Tippschein ersetzen",  // 288
        "%1 Tipps in %2 Warenkörben: sie öffnen sich nacheinander im Browser, alle %3 Sekunden einer.",  // 289
        "Übergabe angehalten: %1 von %2 Warenkörben geöffnet.",  // 290
        "Die Zahlen einer Ziehung werden ohne Zurücklegen gezogen; χ² ist dafür korrigiert (Genest, Lockhart "
        "und Stephens 2002), bei mehreren Euro-Zeiträumen je Zeitraum, und summiert.",  // 291
        "Für das χ²-Gesetz sind es zu wenige Ziehungen: p kommt aus %1 simulierten fairen Ziehungsreihen "
        "derselben Zeiträume und Längen.",  // 292
        "Bei diesen Quoten bringt ein Tipp für %2 im Mittel %1 zurück, %3 % des Einsatzes.",  // 293
        "Ohne Quote, nicht mitgerechnet: Klasse %1.",  // 294
        "Auf dem neuesten Stand, letzte Ziehung %1",  // 295
        "Der Programmordner %1 ist nicht erreichbar: %2",  // 296
        "Die Ziehungsdatei %1 gibt es schon; es wurde nichts geschrieben.",  // 297
        "Die Ziehungsdatei %1 enthält keine Ziehung.",  // 298
        "Die Antwort des Quotenservers enthält keine Quoten (kein Semikolon).",  // 299
        "Kosten: %1",  // 300
        "Sind die Ziehungen zufällig?",  // 301
        "Häufigkeit der Zahlen",  // 302
        "Häufigkeit der Eurozahlen",  // 303
        "Paare von Zahlen",  // 304
        "Abstände zwischen den Ziehungen einer Zahl",  // 305
        "Zahlen aus der Ziehung davor",  // 306
        "Summen über und unter dem Median (Folgen)",  // 307
        "Kein Anzeichen, dass die Ziehungen anders als zufällig sind (kleinstes bereinigtes p\u00A0=\u00A0%1).",  // 308
        "Ein Anzeichen, dass die Ziehungen nicht zufällig sind: %1 (bereinigtes p\u00A0=\u00A0%2).",  // 309
        "Ein starkes Anzeichen, dass die Ziehungen nicht zufällig sind: %1 (bereinigtes p\u00A0=\u00A0%2).",  // 310
        "Zu wenige Ziehungen für einen Test.",  // 311
        "Prüfung",  // 312
        "Prüfgröße",  // 313
        "Freiheitsgrade",  // 314
        "p",  // 315
        "p nach Holm",  // 316
        "%1 Ziehungen vom %2 bis zum %3",  // 317
        "p aus %1 simulierten fairen Ziehungsreihen derselben Länge und Zeiträume",  // 318
        "p aus dem exakten Gesetz, zweiseitig",  // 319
        "p aus dem χ²-Gesetz",  // 320
        "Schließen",  // 321
    };
    // Callers index this vector by Msg value, so an entry inserted in the middle would shift every
    // later message and every message file.
    return lines;
}

namespace {
// A pointer that does not own its table: the table set here must outlive every reader, because
// currentMessages hands out a reference to it.
std::atomic<const MessageTable*> current{nullptr};
}  // namespace

const MessageTable& currentMessages() {
    // The fallback for when no table has been set, or nullptr was set.
    static const MessageTable builtIn;
    // Acquire pairs with the release in setCurrentMessages, so a thread that sees the pointer also
    // sees the lines the table held when it was published.
    const MessageTable* table = current.load(std::memory_order_acquire);
    return table ? *table : builtIn;
}

// Passing nullptr goes back to the built-in table. The caller keeps ownership of any table it
// passes.
void setCurrentMessages(const MessageTable* table) { current.store(table, std::memory_order_release); }

namespace {

// The units the message texts put after a number.
constexpr std::string_view kUnits[] = {"%", "\u20AC", "MB", "KB", "s"};

// Whether `text` holds a unit at `at`, as a word of its own ("s", not the start of "sind"; "%", not "%2").
bool unitAt(std::string_view text, std::size_t at) {
    // Tries each unit in kUnits order, stopping at the first one that matches as a whole word.
    for (const std::string_view unit : kUnits) {
        if (text.substr(at, unit.size()) != unit) continue;
        // A unit at the very end of the text counts as a whole word.
        if (at + unit.size() == text.size()) return true;
        const auto next = static_cast<unsigned char>(text[at + unit.size()]);
        // Only an ASCII byte that is neither letter nor digit ends the word. "s," and "s " match
        // and "sind" does not; "%2" fails because '2' is a digit, and a following non-ASCII byte
        // rejects the unit as well.
        if (next < 0x80 && !std::isalnum(next)) return true;
    }
    return false;
}

}  // namespace

// Copies `text` byte by byte, replacing %n with the n-th argument. Arguments are views, so each
// must stay alive for the call.
std::string fillIn(std::string_view text, std::initializer_list<std::string_view> arguments) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Only %1 to %9 are placeholders. A lone %, %0, or % before anything else is copied as it
        // stands, which keeps "% der" in a text intact.
        if (c == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const auto n = static_cast<std::size_t>(text[i + 1] - '1');
            // A placeholder beyond the arguments given stays in the text literally, for example %3
            // when only two arguments are passed.
            if (n < arguments.size()) {
                // The same argument may be used by several placeholders; each copy is inserted in
                // full.
                const std::string_view argument = *(arguments.begin() + n);
                out += argument;
                // Skips the placeholder's digit. After this, i points at that digit.
                ++i;
                // Only an argument ending in a digit counts as a number. "12" qualifies; "12
                // Tipps" and an empty argument do not.
                const bool number = !argument.empty() && std::isdigit(static_cast<unsigned char>(argument.back()));
                // Example: for "%1 MB" with argument "12", i points at '1', text[i+1] is the
                // blank, and unitAt finds "MB" at i+2. The blank becomes kNoBreakSpace, and the
                // extra ++i skips it, so the loop resumes at 'M'.
                if (number && i + 2 < text.size() && text[i + 1] == ' ' && unitAt(text, i + 2)) {
                    out += kNoBreakSpace;
                    ++i;
                }
                continue;
            }
        }
        // Any other byte is copied as is, so multibyte characters pass through one byte at a time.
        out += c;
    }
    return out;
}

// Looks up the table that is current at the moment of the call. The returned string does not
// follow a later language switch, unlike a LocalText.
std::string message(Msg id, std::initializer_list<std::string_view> arguments) {
    return fillIn(currentMessages().text(id), arguments);
}

// Maps the common errno values onto their own messages, in the current language.
std::string systemReason(int error) {
    switch (error) {
        case ENOENT: return message(Msg::NoSuchFile);
        case EACCES: return message(Msg::AccessDenied);
        case EPERM: return message(Msg::NotPermitted);
        case EROFS: return message(Msg::ReadOnlyFileSystem);
        case ENOSPC: return message(Msg::NoSpace);
        case EDQUOT: return message(Msg::QuotaExceeded);
        case EISDIR: return message(Msg::IsADirectory);
        case ENOTDIR: return message(Msg::NotADirectory);
        case EEXIST: return message(Msg::AlreadyExists);
        case EBUSY: return message(Msg::Busy);
        case ENAMETOOLONG: return message(Msg::NameTooLong);
        case ELOOP: return message(Msg::TooManyLinks);
        case EIO: return message(Msg::InputOutputError);
        case EMFILE: return message(Msg::TooManyOpenFiles);
        // Any other errno becomes the generic text, with the number itself as %1.
        default: return message(Msg::SystemError, {std::to_string(error)});
    }
}

std::string systemReason(const std::error_code& error) {
    // On this system both categories carry errno values.
    if (error.category() == std::generic_category() || error.category() == std::system_category())
        return systemReason(error.value());
    // For other categories, the category's own message() is used, which does not come from the
    // message table.
    return error.message();
}

}  // namespace tombolix

namespace tombolix {

// Relies on the seven day names sitting at consecutive indexes, starting at WeekdaySunday with
// Sunday first.
std::array<std::string, 7> weekdayNames(const MessageTable& messages) {
    std::array<std::string, 7> names;
    for (std::size_t day = 0; day < names.size(); ++day)
        names[day] = messages.text(static_cast<std::size_t>(Msg::WeekdaySunday) + day);
    return names;
}

}  // namespace tombolix
