#pragma once
// The few pieces of JSON the commands print: strings with their escapes and lists of anything.
#include <ostream>
#include <string>

#include "core/stats/chance.h"

namespace tombolix::cli {

// The text in quotes, with ", \ and the control characters escaped.
std::string jsonString(const std::string& text);

// A number as JSON: 15 significant digits, null for what JSON cannot hold (infinite, not a number).
std::string jsonNumber(double value);

// "[a,b,c]": write(item) prints one item.
template <class Range, class Write>
void jsonList(std::ostream& out, const Range& items, Write write) {
    out << '[';
    bool first = true;
    for (const auto& item : items) {
        if (!first) out << ',';
        first = false;
        write(item);
    }
    out << ']';
}

// "[[a,b],[c,d]]": a table of numbers, row by row.
template <class Table>
void jsonTable(std::ostream& out, const Table& table) {
    jsonList(out, table, [&](const auto& row) { jsonList(out, row, [&](double v) { out << jsonNumber(v); }); });
}

// "\"chance\":{…}" for tips evaluated against draws: the expected table by main and Euro hits, the winning
// results observed and expected, and the chance of at least as many.
void jsonRunChance(std::ostream& out, const chance::RunChance& figures);

}  // namespace tombolix::cli
