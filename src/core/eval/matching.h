#pragma once
// Comparing one tip row with the current draw, and what the result is worth.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/base/dates.h"
#include "core/draws/current_draw.h"

namespace tombolix {

// Result of one comparison.
struct Trefferbild {
    int mainHits = 0;
    std::array<bool, 5> positions{};  // per tip main field, in the order passed
    bool euro1 = false;               // tip's first Euro number is one of the drawn Euro numbers
    bool euro2 = false;               // the same for the tip's second Euro number
    int euroHits() const { return (euro1 ? 1 : 0) + (euro2 ? 1 : 0); }

    friend bool operator==(const Trefferbild&, const Trefferbild&) = default;
};

using TipTexts = std::array<std::string_view, 7>;  // five main texts, Euro 1, Euro 2

// The first text that does not convert ends the comparison silently; what was found until then stands.
// Order: every draw main number (outer) against every tip main text (inner), then tip Euro 1 and
// Euro 2 against draw Euro 1, then both against draw Euro 2.
Trefferbild Zettelcheck(const TipTexts& tip, const AktuelleZiehung& draw);
// The same walk on texts converted beforehand: value[0 … converted − 1] are the numbers of the fields
// before the first one that does not convert (converted = 7 when all do); later values are not read.
// Zettelcheck is this after converting; the tip list converts each line once and comes here.
Trefferbild zettelcheckConverted(const std::array<std::int32_t, 7>& value, std::size_t converted,
                                 const AktuelleZiehung& draw);

// main > 2, or main > 1 with a Euro hit, or main == 1 with both Euro hits.
bool gewinnt(const Trefferbild& t);
// main * 100 + 10 * euro2 + euro1; wins exactly when >= 201 or == 111.
int bewertungscode(const Trefferbild& t);
// Whether a result with this code (or a best code of several) wins.
inline bool codeWins(int code) { return code >= 201 || code == 111; }

struct Gewinnklasse {
    int number;          // 1 (highest) … 12
    int mainHits;
    int euroHits;
    const char* label;
    const char* odds;    // hint text of the winnings dialog
    int averageQuote;    // default quote of the winnings dialog
};

// First draw date on which classes 8 and 9 have their exchanged hit combinations (10.10.2014).
DayNumber gewinnklassenWechsel();

// The twelve classes for a draw of that date (classes 8 and 9 exchange their hit combination and
// label from 10.10.2014 on; odds and quotes stay with the class number).
std::array<Gewinnklasse, 12> gewinnklassen(DayNumber drawDate);

// Class number 1…12 of a result, or 0 for a combination that wins nothing.
int gewinnklasse(int mainHits, int euroHits, DayNumber drawDate);

// Results counted by main hits (0…6) and Euro hits (0…2).
struct Klassenzaehler {
    std::array<std::array<int, 3>, 7> cells{};
    void reset();
    // Results outside the table (only possible with a draw that repeats a main number) are not counted.
    void add(const Trefferbild& t);
    int at(int mainHits, int euroHits) const;  // 0 outside the table
};

}  // namespace tombolix
