#include "core/calc/option_controls.h"

#include <algorithm>

namespace tombolix {

const std::array<SpinControl, kSpinCount>& spinControls() {
    static const std::array<SpinControl, kSpinCount> table{{
        {1, "Edit37", 21, 279, 50},    // lowest cross sum
        {2, "Edit38", 21, 239, 200},   // highest cross sum
        {3, "Edit39", 0, 5, 2},        // overlap maximum
        {4, "Edit40", 0, 5, 0},        // numbers of the last draw
        {5, "Edit41", 0, 5, 1},        // numbers of the draw before
        {6, "Edit42", 3, 7, 5},        // hits already in the history
        {7, "Edit55", 1, 30000, 50},   // budget in thousands
        {8, "Edit80", 1, 12, 5},       // rows to calculate
        {9, "Edit88", 0, 5, 1},        // overlap minimum
        {10, "Edit83", 0, 6, 2},       // minimum primes
        {11, "Edit84", 0, 5, 2},       // numbers of the third last draw
        {12, "Edit85", 5, 75, 30},     // x% frequent
        {13, "Edit86", 5, 75, 30},     // x% overdue
        {14, "Edit87", 5, 75, 20},     // x% rare
        {15, "Edit89", 0, 6, 2},       // minimum even
        {16, "Edit90", 0, 6, 2},       // minimum odd
        {17, "Edit91", 2, 6, 3},       // hits in recent draws
        {18, "Edit92", 4, 128, 20},    // number of recent draws
        {19, "Edit105", 1, 3, 1},      // recent draws, first Euro number
        {20, "Edit106", 1, 3, 1},      // recent draws, second Euro number
    }};
    return table;
}

const SpinControl& spinControl(int number) {
    return spinControls().at(static_cast<std::size_t>(number - 1));
}

bool checkBoxDefault(int number) {
    static constexpr std::array<int, 11> ticked{3, 4, 5, 9, 10, 14, 18, 23, 24, 27, 28};
    return std::find(ticked.begin(), ticked.end(), number) != ticked.end();
}

std::string upDownName(int number) { return "UpDown" + std::to_string(number); }
std::string checkBoxName(int number) { return "CheckBox" + std::to_string(number); }

std::string checkBoxSettingName(int number) {
    return number == 21 ? std::string("Browser") : "Chekcbox" + std::to_string(number);
}

}  // namespace tombolix
