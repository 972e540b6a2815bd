/*
 * Builds the JSON pieces the commands print: quoted, escaped strings; numbers that fall back to
 * null; and the chance object, whose expected table goes through jsonTable and whose figures go
 * through jsonNumber.
 */
#include "cli/json_output.h"

#include <cmath>
#include <cstdio>

namespace tombolix::cli {

std::string jsonString(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                    out += escaped;
                } else {
                    out += c;
                }
        }
    }
    return out + "\"";
}

void jsonRunChance(std::ostream& out, const chance::RunChance& figures) {
    out << "\"chance\":{\"expected\":";
    jsonTable(out, figures.expected);
    out << ",\"winning_observed\":" << figures.winningObserved
        << ",\"winning_expected\":" << jsonNumber(figures.winningExpected)
        << ",\"p_value\":" << jsonNumber(figures.atLeast) << '}';
}

std::string jsonNumber(double value) {
    if (!std::isfinite(value)) return "null";
    char text[32];
    std::snprintf(text, sizeof text, "%.15g", value);
    return text;
}

}  // namespace tombolix::cli
