/*
 * Compares one tip with the current draw. Zettelcheck converts the seven texts once and hands them
 * to zettelcheckConverted, which reproduces exactly where a field-by-field walk would have
 * stopped. gewinnt judges the resulting Trefferbild, bewertungscode packs it into a three-digit
 * code, and gewinnklasse maps it to one of twelve classes whose table depends on the draw date.
 * Klassenzaehler tallies results by main hits and Euro hits.
 */
#include "core/eval/matching.h"

#include <bit>
#include <cstdint>

#include "core/base/convert.h"

namespace tombolix {

Trefferbild Zettelcheck(const TipTexts& tip, const AktuelleZiehung& draw) {
    // Conversion does not depend on when it happens, so converting each text once and knowing the
    // first failing one tells exactly which comparisons the field-by-field walk would have made.
    std::array<std::int32_t, 7> value{};
    std::size_t converted = 0;
    for (; converted < 7; ++converted) {
        const auto v = toInt(tip[converted]);
        if (!v) break;
        value[converted] = *v;
    }
    return zettelcheckConverted(value, converted, draw);
}

Trefferbild zettelcheckConverted(const std::array<std::int32_t, 7>& value, std::size_t converted,
                                 const AktuelleZiehung& draw) {
    Trefferbild t;
    // For example, converted = 6 means the Euro 2 text failed: all main fields and Euro 1 are
    // compared, Euro 2 is not.
    const std::size_t firstFailure = converted < 7 ? converted : 7;

    if (firstFailure < 5) {
        // The walk stops while comparing with the draw's first main number.
        for (std::size_t i = 0; i < firstFailure; ++i) {
            if (value[i] == draw.main(0)) {
                t.positions[i] = true;
                ++t.mainHits;
            }
        }
        return t;
    }

    const std::uint64_t mask = draw.mainMask();
    if (std::popcount(mask) == 5) {
        // Five distinct numbers in 1…63: each field matches at most one draw slot.
        for (std::size_t i = 0; i < 5; ++i) {
            // The range check keeps the shift within 1…63, away from negative or oversized shift
            // counts; a field of 0 or 64 simply misses.
            if (value[i] >= 1 && value[i] <= 63 && (mask >> value[i] & 1U)) {
                t.positions[i] = true;
                ++t.mainHits;
            }
        }
    } else {
        // A damaged draw (repeated or odd numbers): a field counts once per matching slot.
        for (int d = 0; d < 5; ++d) {
            for (std::size_t i = 0; i < 5; ++i) {
                if (value[i] == draw.main(d)) {
                    t.positions[i] = true;
                    ++t.mainHits;
                }
            }
        }
    }

    if (firstFailure == 5) return t;
    // Euro 1 meets draw Euro 1 first. Only when the Euro 2 text converts does the walk reach draw
    // Euro 2, so a tip whose Euro 2 fails never matches its Euro 1 against draw Euro 2.
    t.euro1 = value[5] == draw.euro(0);
    if (firstFailure == 6) return t;
    t.euro2 = value[6] == draw.euro(0) || value[6] == draw.euro(1);
    t.euro1 = t.euro1 || value[5] == draw.euro(1);
    return t;
}

bool gewinnt(const Trefferbild& t) {
    const int euro = t.euroHits();
    // For instance, 1 main hit with both Euro hits (code 111) wins, while 1 + 1 and 2 + 0 do not.
    return t.mainHits > 2 || (t.mainHits > 1 && euro > 0) || (t.mainHits == 1 && euro == 2);
}

int bewertungscode(const Trefferbild& t) {
    // Example: three main hits with only the second Euro field hitting gives 300 + 10 = 310.
    return t.mainHits * 100 + (t.euro2 ? 10 : 0) + (t.euro1 ? 1 : 0);
}

DayNumber gewinnklassenWechsel() { return dayNumber(2014, 10, 10); }

std::array<Gewinnklasse, 12> gewinnklassen(DayNumber drawDate) {
    std::array<Gewinnklasse, 12> classes{{
        {1, 5, 2, "5 + S + S", "1 : 59.325.280", 10000000},
        {2, 5, 1, "5 + S", "1 : 4.943.773", 250000},
        {3, 5, 0, "5", "1 : 3.955.019", 50000},
        {4, 4, 2, "4 + S + S", "1 : 263.668", 5000},
        {5, 4, 1, "4 + S", "1:21.972", 200},
        {6, 4, 0, "4", "1:17.578", 100},
        {7, 3, 2, "3 + S + S", "1:5992", 50},
        {8, 3, 1, "3 + S", "1:499", 20},
        {9, 2, 2, "2 + S + S", "1:418", 15},
        {10, 3, 0, "3", "1:399", 15},
        {11, 1, 2, "1 + S + S", "1:80", 10},
        {12, 2, 1, "2 + S", "1:35", 8},
    }};
    // From the switch date on, indices 7 and 8 (classes 8 and 9) trade hit combinations and
    // labels, while their odds and quotes stay.
    if (drawDate >= gewinnklassenWechsel()) {
        classes[7].mainHits = 2;
        classes[7].euroHits = 2;
        classes[7].label = "2 + S + S";
        classes[8].mainHits = 3;
        classes[8].euroHits = 1;
        classes[8].label = "3 + S";
    }
    return classes;
}

int gewinnklasse(int mainHits, int euroHits, DayNumber drawDate) {
    for (const Gewinnklasse& c : gewinnklassen(drawDate))
        if (c.mainHits == mainHits && c.euroHits == euroHits) return c.number;
    // A combination that matches no class, such as 2 + 0, falls through to 0.
    return 0;
}

void Klassenzaehler::reset() { cells = {}; }

void Klassenzaehler::add(const Trefferbild& t) {
    // With a damaged draw a field can count once per matching slot and push mainHits past 6; such
    // results are dropped rather than indexed out of bounds.
    if (t.mainHits < 0 || t.mainHits >= static_cast<int>(cells.size())) return;
    ++cells[static_cast<std::size_t>(t.mainHits)][static_cast<std::size_t>(t.euroHits())];
}

int Klassenzaehler::at(int mainHits, int euroHits) const {
    if (mainHits < 0 || mainHits >= static_cast<int>(cells.size()) || euroHits < 0 || euroHits > 2) return 0;
    return cells[static_cast<std::size_t>(mainHits)][static_cast<std::size_t>(euroHits)];
}

}  // namespace tombolix
