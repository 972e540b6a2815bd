#pragma once
// The calculation engine: number pool, row drawing under the run budget, acceptance rules,
// Euro-number choice and the row phase of a run. The order and number of random draws is part of
// the contract: the same lucky number gives the same tips.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/settings/message_table.h"
#include "core/base/random.h"
#include "core/calc/history_source.h"
#include "core/calc/options.h"
#include "core/draws/current_draw.h"
#include "core/slate/slate_rules.h"
#include "core/stats/statistics.h"

namespace tombolix {

// A candidate row: values[0…4] main numbers, values[5] and values[6] the Euro numbers; 0 = empty.
struct Kandidat {
    std::array<int, 7> values{};
    int crossSum() const { return values[0] + values[1] + values[2] + values[3] + values[4]; }
};

// The last draw at the end date and the two before it, as the current draw held them.
struct LastDraws {
    AktuelleZiehung letzte;
    AktuelleZiehung vorletzte;
    AktuelleZiehung vorvorletzte;
};

// What the engine needs from the window: status texts, events, the stop button, charts, the dialog.
// The defaults make a silent, headless host.
class EngineHost {
public:
    enum class ChoiceResult { Ok, Rechnen, Cancelled };

    virtual ~EngineHost() = default;
    // Progress, threshold and closing texts for status-bar panel 1.
    virtual void status(const std::string& text) { (void)text; }
    // The row drawing looks at the host once every candidatesPerLook() candidates (the first candidate of a
    // run included; asked anew at every look, so a host may space its looks by time): it asks stopped(),
    // lets the host process its events, asks stopped() again and shows that candidate through candidate().
    // A host that looks at every candidate says 1; the calls cost more than a candidate, so a host that can
    // neither stop nor show anything says a large number.
    virtual int candidatesPerLook() const { return 256; }
    // The candidate of row r (1…12) at a look, once it is sorted; candidateText() gives its status text.
    virtual void candidate(int row, const Kandidat& candidate) {
        (void)row;
        (void)candidate;
    }
    // Lets the window handle pending events.
    virtual void processEvents() {}
    // True as soon as the calculate button no longer reads "Stoppen".
    virtual bool stopped() { return false; }
    // A statistic the pool has just computed, for the chart page (which is shown meanwhile).
    virtual void statisticComputed(const Statistic& statistic) { (void)statistic; }
    // The number-choice dialog in calculation mode, filled from the pool.
    virtual ChoiceResult chooseNumbers(std::array<NumberChoice, kNumberRange>& numbers) {
        (void)numbers;
        return ChoiceResult::Ok;
    }
    virtual void showTipOverview() {}
    // Row r (1…12) has been decided: its seven values, and the cross-sum text for an unlocked row.
    virtual void rowWritten(int row, const std::array<int, 7>& values, const std::optional<std::string>& crossSum) {
        (void)row;
        (void)values;
        (void)crossSum;
    }
};

// The Euro statistics of the last window the Euro choice looked at; recomputed when the window changes.
struct EuroStatisticsCache {
    struct Window {
        std::uint64_t generation = 0;  // HistorySource::generation() after reading the draws
        DayNumber start = 0;
        DayNumber end = 0;
        int euroMax = 0;
        friend bool operator==(const Window&, const Window&) = default;
    };
    std::optional<Window> overdueWindow;
    std::vector<int> overdue;          // value of Euro number e at index e − 1
    std::optional<Window> frequencyWindow;
    std::vector<int> frequency;
    // Working copies of one choice, kept so that their memory is reused.
    std::vector<int> overdueWork;
    std::vector<int> frequencyWork;
    // A choice that draws no random number gives the same numbers after the same picks while the window
    // and the Euro options stay: it is taken over instead of made again.
    struct ChoiceKey {
        Window window;
        int firstOption = 0;
        int secondOption = 0;
        bool firstNotRecent = false;
        bool secondNotRecent = false;
        int firstRecentDraws = 0;
        int secondRecentDraws = 0;
        friend bool operator==(const ChoiceKey&, const ChoiceKey&) = default;
    };
    std::optional<ChoiceKey> choiceKey;
    int choiceFirst = 0;
    int choiceSecond = 0;
    int choicePicks = 0;  // budget runs the choice counted
};

// The draws of one history-rule window as compact number sets; rebuilt when the history or the window
// changes, so a test scans a few bytes per draw instead of the records.
struct DrawWindowTable {
    struct Entry {
        std::uint64_t mask = 0;              // main numbers as a bit set
        std::array<std::uint8_t, 5> main{};  // for the field-by-field count of a damaged draw
        std::uint8_t euro1 = 0;
        std::uint8_t euro2 = 0;
        bool damaged = false;                // a main number repeated or outside 1…63
    };
    bool built = false;
    std::uint64_t generation = 0;
    const void* source = nullptr;  // the draw list it was built from
    std::size_t drawCount = 0;
    DayNumber start = 0;           // window start < date ≤ end
    DayNumber end = 0;
    std::vector<Entry> entries;
    // The same window flat for the scan of a sound history: main numbers and Euro numbers as bit sets.
    std::vector<std::uint64_t> mainMasks;
    std::vector<std::uint64_t> euroMasks;
    bool anyDamaged = false;  // a damaged draw or a Euro number above 63: every scan goes field by field
    // Main and Euro numbers in one bit set each, the Euro number e at bit euroShift + e, when both fit into
    // 64 bits (every main number below euroShift); then a draw's combined hits are one population count.
    std::vector<std::uint64_t> combinedMasks;
    int euroShift = 0;  // 0: the window does not fit, combinedMasks is empty
};

// Everything one run works with. The engine reads the options at the moment a rule needs them.
struct EngineContext {
    Berechnungsoptionen& options;
    HistorySource& history;
    const MessageTable& messages;
    Zufall& random;
    EngineHost& host;
    AktuelleZiehung& current;       // the group statistics leave the last counted draw's numbers here
    LastDraws last;
    int laufzaehler = 0;
    int maxLaeufe = 0;
    int candidatesToLook = 1;   // candidates until the row drawing next looks at the host
    bool stopSeen = false;      // the host said stopped at its last look
    // Main numbers of the earlier tips: list tips first, then rows 1 … r − 1 of this run.
    std::vector<std::array<int, 5>> tippspeicher;
    std::size_t listTips = 0;
    bool euroChoiceRan = false;
    EuroStatisticsCache euroStatistics;
    DrawWindowTable knownWindow;   // history rule of CheckBox9 (Secheroderfuenfer)
    DrawWindowTable recentWindow;  // history rule of CheckBox28 (dreierodervierer)
};

// ---- Number pool ----
struct PoolResult {
    bool cancelled = false;        // the number-choice dialog was closed without OK or "&Rechnen"
    std::vector<int> entries;      // in the order the steps appended them
};
// Builds the pool; throws std::runtime_error when a weight of the dialog is not a whole number.
PoolResult buildPool(EngineContext& context);
// "Min: 38  Max: 54  120"; narrow = " Max: " with a single blank.
std::string thresholdText(int lower, int upper, std::size_t poolSize, bool narrow = false);
// Rounds a rational number num/den half to even, exactly.
int roundEvenRational(std::int64_t numerator, std::int64_t denominator);

// ---- Acceptance rules ----
// The main numbers of the last three draws as bit sets (numbers outside 1…63 left out); a row's
// candidates all compare with the same three.
struct LastDrawMasks {
    std::array<std::uint64_t, 3> main{};  // letzte, vorletzte, vorvorletzte
};
LastDrawMasks lastDrawMasks(const LastDraws& last);
// The candidate's main numbers as a bit set when they are five different numbers within 1…63; then the
// hits with any row are the bits both share. Otherwise nothing, and the rules compare field by field.
std::optional<std::uint64_t> mainNumberBits(const std::array<int, 7>& values);
// Tests a candidate with sorted main numbers for row r (1…12); the first failing rule refuses it.
// `masks` are lastDrawMasks(context.last) and `mainBits` mainNumberBits(candidate.values), which the row
// drawing knows already; the short form finds both itself.
bool acceptCandidate(EngineContext& context, const Kandidat& candidate, int row, const LastDrawMasks& masks,
                     const std::optional<std::uint64_t>& mainBits);
bool acceptCandidate(EngineContext& context, const Kandidat& candidate, int row);
// Rule: not yet X hits with a draw of the main window (true = passes).
bool Secheroderfuenfer(EngineContext& context, const Kandidat& candidate);
// Rule: not yet X hits with a draw of the recent window (true = passes).
bool dreierodervierer(EngineContext& context, const Kandidat& candidate);
int primzahlen(const Kandidat& candidate);

// ---- Euro-number choice ----
// Sets values[5] and values[6]; advances the budget once per pick and gives up when it is exceeded.
void chooseEuroNumbers(EngineContext& context, Kandidat& candidate);

// ---- Row drawing ----
// Fills row r from the pool under the shared budget; an empty candidate when no row was found.
Kandidat fillRow(EngineContext& context, const std::vector<int>& pool, int row);
// "1.Tipp:  3 8  17  25  42  QS: 95" and its variants by row.
std::string candidateText(int row, const Kandidat& candidate, const MessageTable& messages);

// ---- Draws at the end date ----
struct DrawCapture {
    LastDraws last;
    AktuelleZiehung current;  // the current draw after the re-selection at the end
    DayNumber endDate = 0;    // the date picker's date afterwards: the end date of the run
};
// Selects the draw at pickerDate, steps back twice, then selects pickerDate again, as the window does.
DrawCapture captureLastDraws(const std::vector<Ziehung>& draws, DayNumber pickerDate, const AktuelleZiehung& current);

// ---- Row phase of a run ----
struct SlateRowInput {
    bool locked = false;
    std::array<std::string, 7> texts;  // the field texts; only read for a locked row
};
struct RowPhaseResult {
    bool cancelled = false;            // the number-choice dialog was cancelled: nothing was written
    bool budgetExhausted = false;      // closing text "Ändern Sie …" (also for a pool that cannot fill a row)
    bool stopped = false;              // the host asked to stop before every row was decided
    int rowsWanted = 0;                // the unlocked rows among the first "Anzahl der Tipps"
    int rowsCalculated = 0;            // how many of those got a complete tip
    std::array<std::array<int, 7>, 12> rows{};
    std::vector<int> pool;
};
// Builds the pool and decides rows 1 … 12 (steps 6 to 8 of a run). The caller has set maxLaeufe,
// last, tippspeicher (list tips) and listTips, and cleared the unlocked rows.
// Throws std::runtime_error when a locked row holds a field that is not a whole number.
RowPhaseResult calculateRows(EngineContext& context, const std::array<SlateRowInput, 12>& slate);

}  // namespace tombolix
