#pragma once
// The winnings sheet: how many results fell into each winning class, a quote (prize per winning tip)
// per class, and what they come to per class and in total. The window's winnings dialog and the command
// line's "winnings" both work on this sheet; the dialog only binds its fields to it.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/base/dates.h"
#include "core/eval/matching.h"

namespace tombolix {

// Rows top to bottom: row 0 is class 12, row 11 class 1.
inline constexpr int kWinningsRows = 12;
inline constexpr int rowOfClass(int classNumber) { return kWinningsRows - classNumber; }
inline constexpr int classOfRow(int row) { return kWinningsRows - row; }

// The row's class for a draw of that date: classes 8 and 9 exchange their hit combination and label on
// 10.10.2014 (gewinnklassen), so the rows of classes 9 and 8 show "2 + S + S" and "3 + S" before that day
// and "3 + S" and "2 + S + S" from then on.
std::array<Gewinnklasse, kWinningsRows> winningsRows(DayNumber drawDate);

// The average quotes "8" (class 12) … "10000000" (class 1), by row.
std::array<std::string, kWinningsRows> averageQuoteTexts();

// The counts by row: each row's class counted by its main and Euro hits.
std::array<std::string, kWinningsRows> countTexts(const Klassenzaehler& counts, DayNumber drawDate);

// "'x' ist kein gültiger Gleitkommawert.": a text that should have been a number.
std::string notANumberMessage(std::string_view text);

struct WinningsSheet {
    // The language's decimal separator, which the quotes are read with and the sums written with.
    char decimalSeparator = ',';
    std::array<std::string, kWinningsRows> counts;  // whole numbers
    std::array<std::string, kWinningsRows> quotes;  // numbers with the decimal separator
    std::array<std::string, kWinningsRows> sums;
    std::array<bool, kWinningsRows> quoteEnabled{};
    std::string total = "Summe";  // until the first recompute that gets that far
};

// A sum before the first recompute reaches it: "0,00".
std::string zeroSum(char decimalSeparator);

// The sheet as the dialog opens it, in the current language's numbers: average quotes, the counts, then
// one recompute (whose stop message, if any, is returned through `stop`).
WinningsSheet openWinningsSheet(const Klassenzaehler& counts, DayNumber drawDate,
                                const std::function<void(const std::string&)>& stop = {});

// After every change of a count or quote:
// 1. each quote is enabled when its count is a whole number above 0, disabled otherwise (a count that is
//    no number is only disabled here; step 2 reports it);
// 2. row by row from the top: sum = count * quote, formatFixed(sum, 7, 2), so a sum of more than seven
//    integer digits shows in exponent form ("1,000000E+007");
// 3. total = the twelve sums as shown, read back from their texts, formatFixed(total, 9, 2) (sums near the
//    largest double can add up to "INF").
// A count that is no whole number (notAnIntegerMessage) or a quote that is no number (notANumberMessage)
// stops the recompute at its row: the rows below and the total keep their texts. Returns the message of
// the stop, or nothing when the total was written.
std::optional<std::string> recompute(WinningsSheet& sheet);

}  // namespace tombolix
