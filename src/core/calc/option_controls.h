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
