/*
 * Reads the quote server's one-line answer into a stake and one quote per class, writes those
 * quotes into the winnings sheet and picks the status panel texts of a download. readQuoteAnswer
 * first checks the HTTP answer, then parseQuoteResponse splits the body with takeField and
 * normalises each field through amountText and quoteText. writeQuotes then puts each quote into
 * the sheet row of its class. The helpers keep no state; each field read consumes its text and
 * semicolon from the one remaining view.
 */
#include "core/eval/quote_response.h"

#include <cstdio>

#include "core/base/convert.h"
#include "core/base/float_format.h"
#include "core/settings/message_table.h"
#include "core/settings/number_text.h"

namespace tombolix {

namespace {

// The text before the next semicolon, which goes with it; with no semicolon left, empty, and the rest
// stays (so every later field is empty too).
std::string_view takeField(std::string_view& rest) {
    const std::size_t end = rest.find(';');
    if (end == std::string_view::npos) return {};
    const std::string_view field = rest.substr(0, end);
    // Skipping end + 1 consumes the semicolon as well: for "8,20;" the field is "8,20" and rest
    // becomes empty.
    rest.remove_prefix(end + 1);
    return field;
}

// Every byte up to the space counts as blank, tabs and line ends included; the unsigned cast keeps
// bytes above 127 from counting as blanks.
std::string_view trimmedQuoteField(std::string_view text) {
    while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ') text.remove_prefix(1);
    while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ') text.remove_suffix(1);
    return text;
}

// Trimmed, without its first three full stops.
std::string amountText(std::string_view field) {
    std::string text(trimmedQuoteField(field));
    // "12.345.678,00" becomes "12345678,00"; a fourth stop would stay in the text.
    for (int i = 0; i < 3; ++i) {
        const std::size_t stop = text.find('.');
        if (stop == std::string::npos) break;
        text.erase(stop, 1);
    }
    return text;
}

std::string quoteText(std::string_view field, char decimalSeparator) {
    std::string text = amountText(field);
    // Cutting at the first blank drops a currency suffix: "1.234.567,80 EUR" becomes
    // "1.234.567,80" minus its stops, "1234567,80".
    const std::size_t blank = text.find(' ');
    if (blank != std::string::npos) text.erase(blank);
    if (text == "unbesetzt") text = "0";
    const auto quote = toDecimal(text);
    // The quote is rewritten with two decimals in the language's separator; an unreadable field
    // becomes "-", which recompute later rejects.
    return quote ? formatFixed(*quote, 9, 2, decimalSeparator) : "-";
}

std::string shortDate(DayNumber day) {
    // Invalid days print as question marks and never reach civilDate; a valid one gives two-digit
    // day, month and year, e.g. "10.10.14".
    if (!isCalendarDay(day)) return "??.??.??";
    const CivilDate d = civilDate(day);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d.%02d.%02d", d.day, d.month, d.year % 100);
    return buf;
}

}  // namespace

std::string quoteRequestPath(DayNumber drawDate) {
    return "/zahlen/duzuz_neu.asp?Programm=Tombolix&Datum=" + formatFileDate(drawDate);
}

std::optional<QuoteResponse> parseQuoteResponse(std::string_view body, char decimalSeparator) {
    if (body.find(';') == std::string_view::npos) return std::nullopt;
    std::string_view rest = body;
    const std::size_t comma = rest.find(',');
    // Without a comma nothing is dropped here, and the next call consumes the whole first field
    // unread.
    if (comma != std::string_view::npos) rest.remove_prefix(comma + 1);
    takeField(rest);

    QuoteResponse response;
    // The stake is not cut at a blank as the quotes are.
    response.stake = toDecimal(amountText(takeField(rest)));
    // Fields are taken in order, so index 0 holds class 1.
    for (std::string& quote : response.quoteByClass) quote = quoteText(takeField(rest), decimalSeparator);
    return response;
}

std::string stakeCaption(const std::optional<double>& stake) {
    if (!stake) return message(Msg::StakeUnknown);
    return message(Msg::Stake, {formatFixed(*stake, 9, 0, decimalSeparator(currentMessages()))});
}

void writeQuotes(WinningsSheet& sheet, const QuoteResponse& response,
                 const std::function<void(const std::optional<std::string>& stop)>& afterWrite) {
    for (int c = 1; c <= kWinningsRows; ++c) {
        sheet.quotes[static_cast<std::size_t>(rowOfClass(c))] = response.quoteByClass[static_cast<std::size_t>(c - 1)];
        // recompute runs after every single quote, so afterWrite is called once per row and sees
        // classes 1 to c replaced, the rest still as they were.
        const auto stop = recompute(sheet);
        if (afterWrite) afterWrite(stop);
    }
}

QuoteDownloadSteps readQuoteAnswer(const HttpAnswer& answer, DayNumber drawDate) {
    QuoteDownloadSteps steps;
    // Only a whole answer with a success status is read: a cut-off one would give wrong quotes.
    if (!answer.ok()) {
        steps.answerPanels = {message(Msg::QuoteFailed, {std::to_string(answer.status), answer.reason}),
                              message(Msg::QuoteNotLoaded)};
        return steps;
    }
    steps.answerPanels = {message(Msg::QuoteReceived, {std::to_string(answer.body.size())}), message(Msg::NoGuarantee)};
    steps.response = parseQuoteResponse(answer.body, decimalSeparator(currentMessages()));
    if (!steps.response) {
        // The byte count stays in the first panel; only the guarantee note is replaced.
        steps.answerPanels[1] = message(Msg::QuoteNotLoaded);
        return steps;
    }
    steps.donePanels = {message(Msg::QuoteWithoutGuarantee), message(Msg::QuoteLoaded, {shortDate(drawDate)})};
    return steps;
}

}  // namespace tombolix
