/*
 * Serves the dialog that enters one draw by hand. offeredDraw picks the record the dialog starts
 * from, and checkEnteredDraw gives the first reason the input cannot be stored. enteredRecord
 * turns accepted input into a record, copying the bytes the dialog does not supply from the
 * offered record. enteredRecord checks nothing and narrows each number to a byte, so it needs
 * input that checkEnteredDraw accepted.
 */
#include "core/draws/manual_entry.h"

#include <algorithm>
#include <cstdint>

#include "core/settings/message_table.h"
#include "core/draws/euro_range.h"

namespace tombolix {

Ziehung offeredDraw(const std::vector<Ziehung>& draws, DayNumber pickerDate) {
    if (draws.empty()) {
        Ziehung z;
        z.date = kFirstDrawDay;
        // Slot 5 stays 0 as in enteredRecord; slots 6 and 7 hold the Euro numbers.
        z.numbers = {1, 2, 3, 4, 5, 0, 1, 2};
        return z;
    }
    // The dates must be exactly equal, so a picker date with a fraction finds only a record dated
    // identically.
    for (const Ziehung& z : draws)
        if (z.date == pickerDate) return z;
    return draws.back();
}

std::string checkEnteredDraw(const EnteredDraw& entry) {
    const int euroMax = drawEuroMaxOn(entry.date);
    const bool mainInRange = std::all_of(entry.main.begin(), entry.main.end(), [](int n) { return n >= 1 && n <= 50; });
    const bool euroPositive = std::all_of(entry.euro.begin(), entry.euro.end(), [](int n) { return n >= 1; });
    // This message names the era's highest Euro number even when only a main number is wrong. A
    // Euro number above that maximum passes this step and gets the era message next.
    if (!mainInRange || !euroPositive) return message(Msg::EntryOutOfRange, {std::to_string(euroMax)});
    for (const int e : entry.euro)
        if (std::string refusal = euroOutsideEraMessage(entry.date, e); !refusal.empty()) return refusal;

    std::array<int, 5> sorted = entry.main;
    std::sort(sorted.begin(), sorted.end());
    // Sorting puts any repeated main numbers next to each other for adjacent_find: 7 3 7 becomes 3
    // 7 7.
    if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end()) return message(Msg::EntryRepeatedNumber);
    if (entry.euro[0] == entry.euro[1]) return message(Msg::EntrySameEuros);
    return {};
}

Ziehung enteredRecord(const EnteredDraw& entry, const Ziehung& offered) {
    Ziehung z = offered;
    z.date = entry.date;
    std::array<int, 5> sorted = entry.main;
    std::sort(sorted.begin(), sorted.end());
    for (std::size_t i = 0; i < 5; ++i) z.numbers[i] = static_cast<std::uint8_t>(sorted[i]);
    z.numbers[5] = 0;
    z.numbers[6] = static_cast<std::uint8_t>(entry.euro[0]);
    z.numbers[7] = static_cast<std::uint8_t>(entry.euro[1]);
    return z;
}

}  // namespace tombolix
