#pragma once
// Numbers shown in fixed-point form, as the winnings sheet shows sums and quotes.
#include <string>

namespace tombolix {

// The value rounded to at most `precision` significant digits and at most `digits` decimals, then shown
// with exactly `digits` decimals after `separator`, the language's decimal separator (decimalSeparator of
// settings/number_text.h): formatFixed(123456.789, 7, 2, ',') = "123456,80", with '.' "123456.80".
// A value with more than `precision` digits before the separator (after that rounding) is shown in
// exponent form instead: one digit, the separator, precision - 1 digits, "E", the exponent's sign (always)
// and at least three exponent digits: formatFixed(1e7, 7, 2, ',') = "1,000000E+007",
// formatFixed(-2.5e12, 7, 2, ',') = "-2,500000E+012". A value that rounds to zero has no sign. Infinity and
// NaN are "INF", "-INF", "NAN". Everything the function gives reads back through toDecimal with the same
// separator, except those three.
// precision 1 … 17, digits 0 … 18.
std::string formatFixed(double value, int precision, int digits, char separator);

}  // namespace tombolix
