#pragma once
// Every calculation option, one row each: the control and settings name, the kind, the range and
// first-start value, the page it is shown on and its German texts. The window builds its option pages,
// its binding and its stored state from these rows, the command line's --set checks against them and
// the engine's option record is sized by them. Adding an option is one row here plus its rule.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tombolix {

// The check boxes the engine reads, by meaning; the value is the number in the control's name (CheckBox<n>).
enum class Check : int {
    FrequentPairs = 1,
    FrequentNumbers = 2,
    OverlapMaximum = 3,
    LastDrawLimit = 4,
    DrawBeforeLimit = 5,
    FrequentTriples = 6,
    FrequentQuads = 7,
    ForcedPair = 8,
    HistoryRule = 9,  // no tip that had X hits in the whole history window
    OverdueNumbers = 10,
    RarePairs = 11,
    RareTriples = 12,
    RareQuads = 13,
    RareNumbers = 14,
    PreferredOnly = 15,  // the pool without the base entries 1 … 50
    FirstEuroNotRecent = 16,
    SecondEuroNotRecent = 17,
    NoRunOfThree = 18,
    Neighbours = 19,
    ShowNumberChoice = 20,
    LinkPage = 21,  // stored as "Browser"; the engine does not read it
    MinimumPrimes = 22,
    ThirdLastDrawLimit = 23,
    OverlapMinimum = 24,
    MinimumEven = 25,
    MinimumOdd = 26,
    OverlapWithEveryTip = 27,
    RecentRule = 28,  // no tip with X hits in the recent draws
    AvoidMonths = 29,
    FewerDays = 30,
    EuroNumbersCount = 31,  // Euro numbers count as hits in the history rules
};
inline constexpr int kCheckBoxCount = 31;

// The spin buttons, by meaning; the value is n of UpDown<n>.
enum class Spin : int {
    CrossSumLowest = 1,
    CrossSumHighest = 2,
    OverlapMaximum = 3,
    LastDrawLimit = 4,
    DrawBeforeLimit = 5,
    HistoryHits = 6,
    Budget = 7,  // thousands of budget runs
    Rows = 8,
    OverlapMinimum = 9,
    MinimumPrimes = 10,
    ThirdLastDrawLimit = 11,
    FrequentPercent = 12,
    OverduePercent = 13,
    RarePercent = 14,
    MinimumEven = 15,
    MinimumOdd = 16,
    RecentHits = 17,
    RecentDraws = 18,
    FirstEuroRecentDraws = 19,
    SecondEuroRecentDraws = 20,
};
inline constexpr int kSpinCount = 20;

// The radio groups; the value is n of RadioGroup<n>.
enum class Radio : int {
    FirstEuro = 1,
    SecondEuro = 2,
};
inline constexpr int kRadioCount = 2;

// The items of both Euro radio groups; no selection (-1) counts as Random.
enum class EuroOption : int {
    Random = 0,
    Rarest = 1,  // the Euro number drawn least often
    LongestOverdue = 2,  // the Euro number not drawn for the longest time
};

// A row of the catalogue. The rows of the named options come first, in the order check boxes, spin
// buttons, radio groups, so the typed names find their row without a search.
struct OptionId {
    std::uint16_t index = 0;

    constexpr OptionId() = default;
    constexpr explicit OptionId(std::size_t row) : index(static_cast<std::uint16_t>(row)) {}
    constexpr OptionId(Check c) : index(static_cast<std::uint16_t>(static_cast<int>(c) - 1)) {}
    constexpr OptionId(Spin s) : index(static_cast<std::uint16_t>(kCheckBoxCount + static_cast<int>(s) - 1)) {}
    constexpr OptionId(Radio r)
        : index(static_cast<std::uint16_t>(kCheckBoxCount + kSpinCount + static_cast<int>(r) - 1)) {}
    friend constexpr bool operator==(OptionId, OptionId) = default;
};

enum class OptionKind : std::uint8_t {
    Check,  // a check box: 0 or 1
    Spin,  // a spin button with its edit field
    Choice,  // a radio group: the item index, -1 for none
};

// Where the control is shown.
enum class OptionPage : std::uint8_t {
    Statistical,  // "Berechnung" → "Statistisch"
    SlipOptimisation,  // "Berechnung" → "Schein Optimierung"
    Mathematical,  // "Berechnung" → "Mathematisch"
    EuroNumbers,  // "Berechnung" → "Eurozahlen"
    General,  // "Berechnung" → "Allgemein"
    TipOverview,  // the slate page's own controls
};

// How the value is kept from one start to the next.
enum class OptionStore : std::uint8_t {
    WithItsKind,  // in its kind's group: check boxes, radio groups or spin positions
    OnItsOwn,  // read alone near the end; an older text value that is not empty reads as off
};

struct OptionRow {
    std::string name;  // the control's name, also the name --set takes
    OptionKind kind = OptionKind::Check;
    std::string settingName;  // the name it is stored under
    int minimum = 0;
    int maximum = 1;
    int firstValue = 0;  // the value of a first start
    OptionPage page = OptionPage::General;
    // A check box's text, a radio group's title; for a spin button the label the window shows it in or beside
    // (its check box's caption, or a label of its own), its gaps of three or more blanks holding the fields.
    std::string caption;
    std::string hint;  // the tool tip
    std::string editName;  // a spin button's edit field
    std::vector<std::string> items;  // a radio group's items
    OptionStore store = OptionStore::WithItsKind;
};

class OptionCatalogue {
public:
    OptionCatalogue();

    const std::vector<OptionRow>& rows() const { return rows_; }
    std::size_t size() const { return rows_.size(); }
    const OptionRow& row(OptionId id) const { return rows_.at(id.index); }
    // The row named `name` (the control name), or none.
    std::optional<OptionId> find(std::string_view name) const;
    // Appends a row; an option record made before does not hold it.
    OptionId add(OptionRow row);

private:
    std::vector<OptionRow> rows_;
};

// The program's catalogue.
OptionCatalogue& optionCatalogue();
inline const OptionRow& optionRow(OptionId id) { return optionCatalogue().row(id); }

// UpDown6's maximum: 7 when Euro numbers count in the history rules, else 5.
inline constexpr int upDown6Maximum(bool euroNumbersCount) { return euroNumbersCount ? 7 : 5; }

}  // namespace tombolix
