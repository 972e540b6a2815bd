#pragma once
// The quote server's answer for one draw: the stake of the draw and the quote of each winning class,
// read into the winnings sheet. The window downloads it; the command line reads it from a file.
//
// The body is one line of fields closed by semicolons: everything up to the first comma is skipped, then
// the rest of that field (the date), then come the stake and the quotes of classes 1 to 12:
//   "Quoten,10.10.2014;12.345.678,00;unbesetzt;1.234.567,80 EUR;…;8,20;"
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/base/dates.h"
#include "core/http/http_answer.h"
#include "core/eval/winnings.h"

namespace tombolix {

// "/zahlen/duzuz_neu.asp?Programm=Tombolix&Datum=yyyymmdd"
std::string quoteRequestPath(DayNumber drawDate);

struct QuoteResponse {
    std::optional<double> stake;              // none: the field is no number (not yet known)
    // Class 1 first: formatFixed(quote, 9, 2) with the decimal separator the response was read for, or "-".
    std::array<std::string, 12> quoteByClass;
};

// Nothing for a body without a semicolon. Each field is the text up to the next semicolon; a field with
// none (the body ends early) reads as empty, and so does every field after it. A field is trimmed, loses
// up to three full stops (thousands separators) and is cut at its first blank ("1.234,50 EUR" is
// 1234,50); "unbesetzt" (nobody won the class) is 0. A quote that is then no number reads as "-". The
// server writes a decimal comma; the quotes are written with `decimalSeparator`, the language's.
std::optional<QuoteResponse> parseQuoteResponse(std::string_view body, char decimalSeparator);

// "Spieleinsatz: 12345678 EUR", or "Spieleinsatz: noch nicht verfügbar!" without a stake; in the current
// language.
std::string stakeCaption(const std::optional<double>& stake);

// The quotes into the sheet, class 1 to 12, each followed by a recompute as a typed quote is; afterWrite
// sees the sheet after each one, with the stop message of its recompute (a "-" always stops).
void writeQuotes(WinningsSheet& sheet, const QuoteResponse& response,
                 const std::function<void(const std::optional<std::string>& stop)>& afterWrite);

// What the status bar's two panels show along a download, and what is to be written.
struct QuoteDownloadSteps {
    std::array<std::string, 2> answerPanels;  // as soon as the answer is in
    std::optional<QuoteResponse> response;    // none: failed or unreadable; nothing is written
    std::array<std::string, 2> donePanels;    // after the quotes are written (with a response only)
};
// A whole answer with a 2xx status is read ("N Bytes empfangen"); any other (an error status, a cut-off
// body, none at all) fails ("Fehlgeschlagen: 404 Not Found", "konnte Quote nicht laden") and its body is not
// looked at. Texts and quotes are in the current language.
QuoteDownloadSteps readQuoteAnswer(const HttpAnswer& answer, DayNumber drawDate);

}  // namespace tombolix
