#include "core/base/float_format.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace tombolix {

namespace {

// printf writes the C locale's point.
std::string pointReplacedBy(std::string text, char separator) {
    std::replace(text.begin(), text.end(), '.', separator);
    return text;
}

}  // namespace

std::string formatFixed(double value, int precision, int digits, char separator) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    precision = std::clamp(precision, 1, 17);
    digits = std::clamp(digits, 0, 18);

    // Rounded to `precision` significant digits first: that rounding decides how many digits the integer
    // part has (9999999,996 becomes 10000000 and no longer fits seven digits).
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.*e", precision - 1, std::fabs(value));
    const char* e = std::strchr(buf, 'e');
    const int exponent = std::atoi(e + 1);
    const int intDigits = exponent + 1;

    std::string text;
    if (intDigits > precision) {
        const std::string mantissa(static_cast<const char*>(buf), e);
        char exp[16];
        std::snprintf(exp, sizeof exp, "E%c%03d", exponent < 0 ? '-' : '+', std::abs(exponent));
        text = pointReplacedBy(mantissa, separator) + exp;
    } else {
        // Decimals beyond the significant digits show as zeros.
        const int decimals = std::min(digits, precision - std::max(intDigits, 0));
        std::snprintf(buf, sizeof buf, "%.*f", decimals, std::fabs(value));
        text = pointReplacedBy(buf, separator);
        if (digits > decimals) {
            if (decimals == 0) text += separator;
            text.append(static_cast<std::size_t>(digits - decimals), '0');
        }
    }
    const bool zero = text.find_first_not_of(std::string("0") + separator) == std::string::npos;
    if (value < 0 && !zero) text.insert(text.begin(), '-');
    return text;
}

}  // namespace tombolix
