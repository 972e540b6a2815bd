#pragma once
// Input rules of the tip slate and the number list of the number-choice dialog.
#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/random.h"

namespace tombolix {

// Text of a slate field after a change: empty unless it converts to a whole number from 1 to maximum,
// otherwise its decimal form ("07" becomes "7"). maximum is 50 for main numbers, EurozahlMax for Euro numbers.
std::string normaliseField(std::string_view text, int maximum);

// Euro numbers the row edit fills in: the first from 1…8, the second from 1…8 drawn again while equal,
// the smaller one first. Always 1…8, whatever the largest Euro number is.
std::array<int, 2> completeEuroNumbers(Zufall& rng);

inline constexpr int kNumberRange = 50;

// One number of the number-choice dialog: checked flag and weight text.
struct NumberChoice {
    bool checked = true;
    std::string weight = "1";
};

// Number list file (".vlw"): line i holds the weight of number i if it is checked ("1" when the weight is
// empty), an empty line if not. Windows-1252, CR LF. Throws std::runtime_error on failure.
void saveNumberList(const std::filesystem::path& file, const std::array<NumberChoice, kNumberRange>& numbers);
// A non-empty line i checks number i with that weight; an empty or missing line unchecks it and resets its
// weight to "1". Lines past the fiftieth are ignored. Throws std::runtime_error when unreadable.
std::array<NumberChoice, kNumberRange> loadNumberList(const std::filesystem::path& file);
// The same rules for lines already read.
std::array<NumberChoice, kNumberRange> numberListFromLines(const std::vector<std::string>& lines);

}  // namespace tombolix
