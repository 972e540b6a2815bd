#pragma once
// The numbers of a draw or a tip as outside text gives them, and how a message names them: the import, the
// online update and the cart's checks speak of a field alike.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/base/dates.h"

namespace tombolix {

// Field 0–6 of a draw or tip: "Zahl 1" … "Zahl 5", "Eurozahl 1", "Eurozahl 2" (in the current language).
std::string numberFieldName(std::size_t field);

// A number field: ASCII digits only (no sign, no blank); values beyond any range stop at 1000, however many
// digits follow. None for anything else, the empty text included.
std::optional<int> fieldNumber(std::string_view text);

// A field's text as a message shows it: control characters as "·", a long one only its first 24 bytes (cut
// at a character boundary) and "…".
std::string shownField(std::string_view text);

// Why seven numbers (fields 0–6) are no draw of the game on `date`, the first problem in the order the
// import and the online update check them: a main number outside 1 … 50, a main number twice, a Euro number
// outside the range of that day, two equal Euro numbers. Each caller names the problem in its own words.
struct DrawNumbersProblem {
    enum class Kind { MainRange, MainTwice, EuroRange, SameEuros };
    Kind kind;
    std::size_t field;  // 0–6
    int number;
    int euroMax;  // the day's highest Euro number
};
std::optional<DrawNumbersProblem> drawNumbersProblem(const std::array<int, 7>& numbers, DayNumber date);

}  // namespace tombolix
