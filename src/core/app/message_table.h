#pragma once
// The run-time texts of the program, addressed by a zero-based index.
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace tombolix {

// The lines the program addresses, by meaning; the value is the line's index, which a message file keeps.
enum class Msg : std::size_t {
    NoGuarantee = 2,             // "Keine Gewähr für die Richtigkeit der Zahlen!": after each request
    FrequencyTitle = 6,          // "Zahlenverteilung"
    DrawsLabel = 7,              // "Ziehungen : "
    CrossSumLabel = 8,           // "Quersumme: "
    EuroFrequencyTitle = 9,
    SearchStopPrompt = 10,       // "Bei wievielen Zahlen Übereinstellung stoppen?": the tip search's input box
    SearchStopCaption = 11,      // "Tipp-Test"
    SearchHitAt = 12,            // "Ein Treffer am  ", then the draw's date
    SearchHitContinue = 13,      // " gefunden. Weiter?"; also the question's caption
    PairsFound = 15,
    TriplesFound = 16,
    ReadDrawsFirst = 17,
    CrossSumTitle = 18,          // "Quersummenverteilung"
    QuadsFound = 19,
    Stop = 20,                   // "Stoppen": the calculate button while a run is active
    PairsStep = 21,              // progress texts of the pool
    TriplesStep = 22,
    QuadsStep = 23,
    FrequencyStep = 24,
    OverdueStep = 25,
    NeighboursStep = 26,
    CalculationStarts = 27,
    Tip = 28,                    // "Tipp", in the candidate texts and the printed tip lines
    BudgetExhausted = 29,        // closing texts of a run
    TipsCalculated = 30,
    PrintoutTitle = 32,          // "Varnholts Zavez-Tipp für ", followed by the date of the next draw
    EuroNumber = 33,             // "Eurozahl", in the printed tip lines
    OverdueTitle = 34,
    LuckyNumberCaption = 35,
    LuckyNumberPrompt = 36,
    LuckyNumber = 37,
    LuckyNumberSet = 38,
    TipFrequencyTitle = 39,
    SettingsAnalysisAsk = 40,    // "Soll die Analyse der Einstellungen jetzt ab dem ", the date, then 41
    SettingsAnalysisAskEnd = 41,
    SettingsAnalysisCaption = 42,
    SettingsAnalysisTitle = 43,  // "Aktuelle Einstellung brachten": first line of the settings analysis' Test.txt
    WithoutEuroNumbers = 44,     // "Anzahl ohne Eurozahlen", its table heading
    RowsSuffix = 45,             // "Reihen", after the number of rows in its last line
    LuckyNumberError = 46,       // "Fehler bei Eingabe der Zufallszahl": the analysis failed
    NumberChoiceTitle = 50,
    EditTip = 51,
    RandomPick = 52,
    RandomPickStop = 53,
    EuroOverdueTitle = 54,
    DatabaseAnalysisAsk = 55,    // "Soll die Analyse der Datenbank jetzt ab dem", the date, then 56
    DatabaseAnalysisAskEnd = 56,
    DatabaseAnalysisCaption = 57,
    DatabaseStopTitle = 58,      // the database analysis: input box of the stop value
    DatabaseStopPrompt = 59,
    DatabaseHitFound = 60,       // "Ein Treffer gefunden am", then " :", two blanks and the date
    DatabaseContinue = 61,       // "Weiter?"
    DatabaseHitCaption = 62,     // "Ziehung gefunden"
    DatabaseReportTitle = 63,    // first table of Test.txt: hits of each draw against the earlier ones
    DatabaseNextTitle = 64,      // second table: hits against the next draw
    CopyTipsQuestion = 65,       // switching to the list view
    CopyTipsCaption = 66,
    ClearListQuestion = 67,
    ClearListCaption = 68,
    // The program's own texts follow, from 69 on: every text a window shows that no control carries.
};

class MessageTable {
public:
    // Holds the built-in German texts (69 lines).
    MessageTable();

    // Line index, or empty text beyond the end of the table.
    const std::string& text(std::size_t index) const;
    const std::string& text(Msg id) const { return text(static_cast<std::size_t>(id)); }
    std::size_t size() const { return lines_.size(); }

    // Replaces the whole table; every line is cut at 4096 characters.
    void replace(std::vector<std::string> lines);
    // Replaces the table with the lines of a message file (any encoding readTextLines accepts).
    // Throws std::runtime_error if the file cannot be read; the table stays as it was then.
    void load(const std::filesystem::path& messageFile);
    void resetToDefaults();

    static const std::vector<std::string>& defaults();

private:
    std::vector<std::string> lines_;
};

// The table the program's texts come from wherever they are made: the window's table while a window runs
// (so the language chosen there reaches texts made in the core too), the built-in German one otherwise.
const MessageTable& currentMessages();
// Makes `table` the current one; nullptr goes back to the built-in table. The caller keeps it alive.
void setCurrentMessages(const MessageTable* table);
// A text of the current table with %1, %2, … (up to %9) replaced by the arguments.
std::string message(Msg id, std::initializer_list<std::string_view> arguments = {});
// The same for any text: what a message file holds for a line with placeholders.
std::string fillIn(std::string_view text, std::initializer_list<std::string_view> arguments);

}  // namespace tombolix
