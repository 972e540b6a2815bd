#pragma once
// Ranges and first-start values of the calculation option controls.
// The control names are also the names of the stored settings.
#include <array>
#include <string>

namespace tombolix {

struct SpinControl {
    int number;            // UpDown<number>
    const char* editName;  // the associated edit field
    int minimum;
    int maximum;
    int position;          // first-start value
};

inline constexpr int kSpinCount = 20;
inline constexpr int kCheckBoxCount = 31;

// The check boxes the engine reads, by meaning; the value is the number in the control's name
// (CheckBox<n>), which is also the stored name.
enum class Check : int {
    FrequentPairs = 1,
    FrequentNumbers = 2,
    OverlapMaximum = 3,
    LastDrawLimit = 4,
    DrawBeforeLimit = 5,
    FrequentTriples = 6,
    FrequentQuads = 7,
    ForcedPair = 8,
    HistoryRule = 9,           // no tip that had X hits in the whole history window
    OverdueNumbers = 10,
    RarePairs = 11,
    RareTriples = 12,
    RareQuads = 13,
    RareNumbers = 14,
    PreferredOnly = 15,        // the pool without the base entries 1 … 50
    FirstEuroNotRecent = 16,
    SecondEuroNotRecent = 17,
    NoRunOfThree = 18,
    Neighbours = 19,
    ShowNumberChoice = 20,
    MinimumPrimes = 22,
    ThirdLastDrawLimit = 23,
    OverlapMinimum = 24,
    MinimumEven = 25,
    MinimumOdd = 26,
    OverlapWithEveryTip = 27,
    RecentRule = 28,           // no tip with X hits in the recent draws
    AvoidMonths = 29,
    FewerDays = 30,
    EuroNumbersCount = 31,     // Euro numbers count as hits in the history rules
};

// The spin buttons the engine reads, by meaning; the value is n of UpDown<n>.
enum class Spin : int {
    CrossSumLowest = 1,
    CrossSumHighest = 2,
    OverlapMaximum = 3,
    LastDrawLimit = 4,
    DrawBeforeLimit = 5,
    HistoryHits = 6,
    Budget = 7,                // thousands of budget runs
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

// The radio groups the engine reads; the value is n of RadioGroup<n>.
enum class Radio : int {
    FirstEuro = 1,
    SecondEuro = 2,
};

// The items of both Euro radio groups; no selection counts as Random.
enum class EuroOption : int {
    Random = 0,
    Rarest = 1,  // the Euro number drawn least often
    LongestOverdue = 2,  // the Euro number not drawn for the longest time
};

// UpDown1 … UpDown20, index 0 = UpDown1.
const std::array<SpinControl, kSpinCount>& spinControls();
const SpinControl& spinControl(int number);

// First-start state of CheckBox1 … CheckBox31.
bool checkBoxDefault(int number);

std::string upDownName(int number);     // "UpDown7"
std::string checkBoxName(int number);   // "CheckBox7"
// Stored name of a check box's state: "Chekcbox7"; check box 21 is stored as "Browser".
std::string checkBoxSettingName(int number);

// UpDown6's maximum: 7 when Euro numbers count in the history rules, else 5.
inline constexpr int upDown6Maximum(bool euroNumbersCount) { return euroNumbersCount ? 7 : 5; }

}  // namespace tombolix
