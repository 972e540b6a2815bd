/*
 * Fills and recomputes the winnings sheet: each row's count of winning tips times its quote gives
 * the row's sum, and the sums add to the total. winningsRows places the prize classes valid on a
 * draw date into sheet rows. openWinningsSheet starts from average quotes, the counts of the
 * evaluation and zero sums, then runs recompute, which writeQuotes runs again after each quote.
 */
#include "core/eval/winnings.h"

#include "core/base/convert.h"
#include "core/base/float_format.h"
#include "core/settings/message_table.h"
#include "core/settings/number_text.h"

namespace tombolix {

std::array<Gewinnklasse, kWinningsRows> winningsRows(DayNumber drawDate) {
    const auto classes = gewinnklassen(drawDate);  // class 1 first
    std::array<Gewinnklasse, kWinningsRows> rows{};
    // Each class lands in the row rowOfClass gives its number, whatever order gewinnklassen
    // returns them in.
    for (const Gewinnklasse& c : classes) rows[static_cast<std::size_t>(rowOfClass(c.number))] = c;
    return rows;
}

std::array<std::string, kWinningsRows> averageQuoteTexts() {
    std::array<std::string, kWinningsRows> texts;
    const auto rows = winningsRows(gewinnklassenWechsel());  // the quotes stay with the class number
    for (std::size_t r = 0; r < texts.size(); ++r) texts[r] = std::to_string(rows[r].averageQuote);
    return texts;
}

std::array<std::string, kWinningsRows> countTexts(const Klassenzaehler& counts, DayNumber drawDate) {
    std::array<std::string, kWinningsRows> texts;
    const auto rows = winningsRows(drawDate);
    for (std::size_t r = 0; r < texts.size(); ++r)
        texts[r] = std::to_string(counts.at(rows[r].mainHits, rows[r].euroHits));
    return texts;
}

std::string notANumberMessage(std::string_view text) { return message(Msg::NotAFloat, {text}); }

std::string zeroSum(char decimalSeparator) { return formatFixed(0.0, 7, 2, decimalSeparator); }

WinningsSheet openWinningsSheet(const Klassenzaehler& counts, DayNumber drawDate,
                                const std::function<void(const std::string&)>& stop) {
    WinningsSheet sheet;
    sheet.decimalSeparator = decimalSeparator(currentMessages());
    sheet.quotes = averageQuoteTexts();
    sheet.counts = countTexts(counts, drawDate);
    sheet.sums.fill(zeroSum(sheet.decimalSeparator));
    const auto message = recompute(sheet);
    // A bad starting value is only reported through stop; the sheet is returned either way.
    if (message && stop) stop(*message);
    return sheet;
}

std::optional<std::string> recompute(WinningsSheet& sheet) {
    for (std::size_t r = 0; r < sheet.counts.size(); ++r) {
        const auto count = toInt(sheet.counts[r]);
        // Enabled states are set for every row first, so they stay current even when the next loop
        // stops at a bad row.
        sheet.quoteEnabled[r] = count && *count > 0;
    }
    for (std::size_t r = 0; r < sheet.counts.size(); ++r) {
        const auto count = toInt(sheet.counts[r]);
        // The first bad count or quote ends the recompute: later rows keep their old sums and the
        // total is not touched.
        if (!count) return notAnIntegerMessage(sheet.counts[r]);
        const auto quote = toDecimal(sheet.quotes[r], sheet.decimalSeparator);
        if (!quote) return notANumberMessage(sheet.quotes[r]);
        // For example, a count of 3 and a quote of 8,20 give 24,60.
        sheet.sums[r] = formatFixed(static_cast<double>(*count) * *quote, 7, 2, sheet.decimalSeparator);
    }
    // The total adds what the rows show, rounding and all.
    double total = 0.0;
    for (const std::string& sum : sheet.sums) {
        const auto shown = toDecimal(sum, sheet.decimalSeparator);
        if (!shown) return notANumberMessage(sum);  // "INF": a quote too large for any sum
        total += *shown;
    }
    // The total is only written after every shown sum has read back as a number.
    sheet.total = formatFixed(total, 9, 2, sheet.decimalSeparator);
    return std::nullopt;
}

}  // namespace tombolix
