#pragma once
// The one text-to-number conversion of the whole program.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tombolix {

// Optional sign and decimal digits, nothing else (no blanks), within the 32-bit signed range.
// Anything else, the empty text included, fails.
std::optional<std::int32_t> toInt(std::string_view text);

// The same with a decimal separator and an optional exponent ("1,5", "-2", "3,25E2", "1e-3"). The separator
// is "," in the files and answers the program reads, the language's in what a user types.
std::optional<double> toDecimal(std::string_view text, char separator = ',');

// Decimal text with "," as the decimal comma, shortest form that reads back exactly.
std::string formatDecimal(double value);

// The message of a text that should have been a whole number: "'x' ist keine gültige ganze Zahl."
std::string notAnIntegerMessage(std::string_view text);

}  // namespace tombolix
