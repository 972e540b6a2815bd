/*
 * Parses and formats numbers in the program's decimal-comma notation. toInt and toDecimal check
 * the grammar themselves, byte by byte, and reject stray characters and empty text. toDecimal then
 * rewrites accepted text into the point form std::from_chars reads, and sorts out-of-range results
 * into signed zero or failure itself. formatDecimal writes the shortest text std::to_chars gives
 * and turns the point into a comma.
 */
#include "core/base/convert.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "core/settings/message_table.h"

namespace tombolix {

namespace {

// ASCII digits only; both parsers use it, so they accept the same digit set.
bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<std::int32_t> toInt(std::string_view text) {
    std::size_t pos = 0;
    bool negative = false;
    // One leading sign is allowed; a "+" or "-" alone leaves nothing after it and fails at the
    // next check, as empty text does.
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    if (pos == text.size()) return std::nullopt;
    // One beyond the largest magnitude, so that -2147483648 fits.
    constexpr std::int64_t kLimit = 2147483648LL;
    std::int64_t value = 0;
    for (; pos < text.size(); ++pos) {
        if (!isDigit(text[pos])) return std::nullopt;
        value = value * 10 + (text[pos] - '0');
        // The magnitude grows in 64 bits and stops as soon as it passes 2147483648, so no digit
        // count can overflow it: "9999999999" fails at its tenth digit.
        if (value > kLimit) return std::nullopt;
    }
    if (negative) value = -value;
    // Only the positive side can still exceed the range here: "2147483648" reaches exactly kLimit
    // and fails, while "-2147483648" is negated and passes.
    if (value > 2147483647LL) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::optional<double> toDecimal(std::string_view text, char separator) {
    // Checks the grammar here and rebuilds the number in the form from_chars reads,
    // since from_chars reads only a point as the decimal separator and no leading '+'.
    std::string normal;
    std::size_t pos = 0;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    // The sign enters the rebuilt text only when negative, so a '+' is dropped.
    if (negative) normal += '-';

    std::string_view intDigits;
    std::string_view fracDigits;
    const std::size_t intStart = pos;
    while (pos < text.size() && isDigit(text[pos])) ++pos;
    intDigits = text.substr(intStart, pos - intStart);
    if (pos < text.size() && text[pos] == separator) {
        ++pos;
        const std::size_t fracStart = pos;
        while (pos < text.size() && isDigit(text[pos])) ++pos;
        fracDigits = text.substr(fracStart, pos - fracStart);
    }
    // At least one digit on one side of the separator is required: ",5" becomes "0.5" and "5,"
    // becomes "5", but "," or "-" alone fail.
    if (intDigits.empty() && fracDigits.empty()) return std::nullopt;
    normal += intDigits.empty() ? std::string_view("0") : intDigits;
    if (!fracDigits.empty()) {
        normal += '.';
        normal += fracDigits;
    }

    long exponent = 0;
    long exponentSign = 1;
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        ++pos;
        normal += 'e';
        if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
            if (text[pos] == '-') {
                normal += '-';
                exponentSign = -1;
            }
            ++pos;
        }
        const std::size_t expStart = pos;
        while (pos < text.size() && isDigit(text[pos])) {
            // The exponent value stops growing at a million, so a long run of exponent digits
            // cannot overflow the long; all the digits are still copied into normal for
            // from_chars.
            if (exponent < 1000000) exponent = exponent * 10 + (text[pos] - '0');
            ++pos;
        }
        // An 'e' with no digits after it, as in "1e" or "1e-", fails.
        if (pos == expStart) return std::nullopt;
        normal += text.substr(expStart, pos - expStart);
    }
    if (pos != text.size()) return std::nullopt;

    double value = 0.0;
    const char* first = normal.data();
    const char* last = first + normal.size();
    const auto [end, ec] = std::from_chars(first, last, value);
    // The whole rebuilt text must be consumed; from_chars reports the end of the match for an
    // out-of-range result as well.
    if (end != last) return std::nullopt;
    if (ec == std::errc::result_out_of_range) {
        // Too small for a double reads as zero, too large has no value. Which one it was follows
        // from the decimal power of the first significant digit.
        const std::string digits = std::string(intDigits) + std::string(fracDigits);
        const std::size_t firstSignificant = digits.find_first_not_of('0');
        if (firstSignificant == std::string::npos) return negative ? -0.0 : 0.0;
        // power is the decimal exponent of the first nonzero digit: for "0,00012e-400" the digits
        // are "000012", the first significant at index 4, so power = 1 - 4 - 1 - 400 = -404 and
        // the result is a signed zero; for "12e400" power = 2 - 0 - 1 + 400 = 401 and it fails.
        const long power = static_cast<long>(intDigits.size()) - static_cast<long>(firstSignificant) - 1 +
                           exponentSign * exponent;
        if (power >= 0) return std::nullopt;
        return negative ? -0.0 : 0.0;
    }
    // Any other error, or a non-finite value, fails too.
    if (ec != std::errc() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::string formatDecimal(double value) {
    char buf[64];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    // After a to_chars failure the text is empty; otherwise each '.' becomes the comma, and an
    // exponent such as "1e+20" stays as written.
    std::string text(buf, ec == std::errc() ? end : buf);
    for (char& c : text) {
        if (c == '.') c = ',';
    }
    return text;
}

std::string notAnIntegerMessage(std::string_view text) { return message(Msg::NotAnInteger, {text}); }

}  // namespace tombolix
