/*
 * Reads, prints and range-checks the "t if m" text of a guarantee. Parsing moves a single index
 * through the text and skips spaces before each number and before the word.
 */
#include "core/wheel/guarantee.h"

#include <cctype>
#include <stdexcept>

namespace tombolix::wheel {

namespace {

bool isSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }
bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// A run of digits at `at` (spaces before it skipped); at most two digits, so no overflow and "003" fails.
bool readNumber(std::string_view text, std::size_t& at, int& value) {
    while (at < text.size() && isSpace(text[at])) ++at;
    const std::size_t begin = at;
    value = 0;
    while (at < text.size() && isDigit(text[at]) && at - begin < 2) value = value * 10 + (text[at++] - '0');
    // A number needs at least one digit and must not be followed by another digit, so "003" and
    // "123" fail instead of being cut short.
    return at > begin && (at == text.size() || !isDigit(text[at]));
}

bool readWord(std::string_view text, std::size_t& at, std::string_view word) {
    while (at < text.size() && isSpace(text[at])) ++at;
    for (char expected : word) {
        // Only the text is lowercased, so `word` must be given in lowercase; "IF" and "If" both
        // match "if".
        if (at == text.size() || std::tolower(static_cast<unsigned char>(text[at])) != expected) return false;
        ++at;
    }
    return true;
}

}  // namespace

Guarantee parseGuarantee(std::string_view text) {
    Guarantee guarantee;
    std::size_t at = 0;
    // The reads stop at the first failure, which may leave the guarantee half filled, but any
    // failure leads to the throw below.
    bool read = readNumber(text, at, guarantee.hits) && readWord(text, at, "if") && readNumber(text, at, guarantee.of);
    while (read && at < text.size() && isSpace(text[at])) ++at;
    if (!read || at != text.size())
        throw std::invalid_argument("\"" + std::string(text) +
                                    "\" is no guarantee: write it as t if m, e.g. \"3 if 4\"");
    return guarantee;
}

std::string guaranteeText(Guarantee guarantee) {
    return std::to_string(guarantee.hits) + " if " + std::to_string(guarantee.of);
}

void checkGuarantee(Guarantee guarantee) {
    // "2 if 6" and "1 if 1" both fail here; t ≤ 5 follows from t ≤ m ≤ 5.
    if (guarantee.hits < 2 || guarantee.hits > guarantee.of || guarantee.of > 5)
        throw std::invalid_argument("the guarantee " + guaranteeText(guarantee) +
                                    " is not possible: t if m needs 2 ≤ t ≤ m ≤ 5");
}

}  // namespace tombolix::wheel
