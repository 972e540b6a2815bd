/*
 * Shared helpers for the seven number fields of a draw or tip. They name a field for messages,
 * parse digit-only text, and make a shortened printable copy of raw text. drawNumbersProblem finds
 * the first reason seven numbers cannot be a draw on a given day and returns it as data, so each
 * caller words it itself.
 */
#include "core/draws/number_fields.h"

#include <algorithm>
#include <cstdint>

#include "core/draws/euro_range.h"
#include "core/settings/message_table.h"

namespace tombolix {

std::string numberFieldName(std::size_t field) {
    // Fields 5 and 6 are named as Euro fields 1 and 2.
    return field < 5 ? message(Msg::ImportMainSlot, {std::to_string(field + 1)})
                     : message(Msg::ImportEuroSlot, {std::to_string(field - 4)});
}

std::optional<int> fieldNumber(std::string_view text) {
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    int value = 0;
    // Capping at 1000 after each digit keeps the int from overflowing however long the text is:
    // "0042" gives 42, "99999" gives 1000.
    for (const char c : text) value = std::min(value * 10 + (c - '0'), 1000);
    return value;
}

std::string shownField(std::string_view text) {
    constexpr std::size_t kShown = 24;
    std::size_t cut = std::min(text.size(), kShown);
    while (cut > 0 && cut < text.size() && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    std::string out;
    for (const char c : text.substr(0, cut)) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) out += "·";
        else out += c;
    }
    // The ellipsis is added only when bytes were cut off.
    return cut < text.size() ? out + "…" : out;
}

std::optional<DrawNumbersProblem> drawNumbersProblem(const std::array<int, 7>& numbers, DayNumber date) {
    using Kind = DrawNumbersProblem::Kind;
    const int euroMax = drawEuroMaxOn(date);
    // Bit n of seen marks main number n. The range check runs first, so the shift stays within 64
    // bits.
    std::uint64_t seen = 0;
    for (std::size_t i = 0; i < 5; ++i) {
        const int n = numbers[i];
        if (n < 1 || n > 50) return DrawNumbersProblem{Kind::MainRange, i, n, euroMax};
        if (seen & (std::uint64_t{1} << n)) return DrawNumbersProblem{Kind::MainTwice, i, n, euroMax};
        seen |= std::uint64_t{1} << n;
    }
    for (std::size_t i = 5; i < 7; ++i)
        if (numbers[i] < 1 || numbers[i] > euroMax) return DrawNumbersProblem{Kind::EuroRange, i, numbers[i], euroMax};
    // The second Euro field is reported, since the pair clashes only there.
    if (numbers[5] == numbers[6]) return DrawNumbersProblem{Kind::SameEuros, 6, numbers[6], euroMax};
    return std::nullopt;
}

}  // namespace tombolix
