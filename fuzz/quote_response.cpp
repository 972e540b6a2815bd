// Fuzz target: the quote server's answer as the winnings dialog and "winnings --quotes" read it. The first
// byte is the answer's status (its value * 2, so below and above 400), the next six the class counts of the
// rows with hits, the rest the body. Also the number forms of the sheet, on the body's first eight bytes.
#include <cmath>
#include <string>

#include "core/base/convert.h"
#include "core/base/float_format.h"
#include "core/eval/quote_response.h"
#include "core/eval/winnings.h"
#include "fuzz_support.h"

using namespace tombolix;
using tombolix::fuzz::require;

namespace {

// A quote or sum the sheet shows reads back as a number.
bool readsBack(const std::string& text) { return toDecimal(text).has_value(); }

void checkFormat(double value) {
    for (const int precision : {7, 9}) {
        const std::string text = formatFixed(value, precision, 2, ',');
        if (!std::isfinite(value)) continue;
        const auto back = toDecimal(text);
        require(back.has_value());
        if (text.find('E') == std::string::npos) require(text.size() - text.find(',') == 3);
        require(std::fabs(*back - value) <= std::fabs(value) * 1e-6 + 0.005);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tombolix::fuzz::ByteReader reader(data, size);
    HttpAnswer answer;
    answer.received = true;
    answer.status = reader.byte() * 2;
    answer.reason = "OK";
    Klassenzaehler counts;
    for (int i = 0; i < 6; ++i) {
        const int cell = reader.byte();
        Trefferbild t;
        t.mainHits = 1 + cell % 5;
        t.euro1 = cell & 0x40;
        t.euro2 = cell & 0x80;
        counts.add(t);
    }
    answer.body = std::string(reader.rest());
    if (answer.body.size() >= 8) {
        tombolix::fuzz::ByteReader number(reinterpret_cast<const std::uint8_t*>(answer.body.data()), 8);
        checkFormat(number.f64());
    }

    const auto response = parseQuoteResponse(answer.body, ',');
    require(response.has_value() == (answer.body.find(';') != std::string::npos));
    const QuoteDownloadSteps steps = readQuoteAnswer(answer, dayNumber(2015, 6, 5));
    require(!steps.answerPanels[0].empty() && !steps.answerPanels[1].empty());
    require(steps.response.has_value() == (answer.status < 400 && response.has_value()));
    if (!response) return 0;

    require(stakeCaption(response->stake).rfind("Spieleinsatz: ", 0) == 0);
    for (const std::string& quote : response->quoteByClass) require(quote == "-" || readsBack(quote));

    WinningsSheet sheet = openWinningsSheet(counts, dayNumber(2015, 6, 5));
    int writes = 0;
    writeQuotes(sheet, *response, [&](const std::optional<std::string>& stop) {
        ++writes;
        // Sums near the largest double may add up beyond it.
        if (!stop) require(readsBack(sheet.total) || sheet.total == "INF" || sheet.total == "-INF");
    });
    require(writes == 12);
    for (int c = 1; c <= 12; ++c)
        require(sheet.quotes[static_cast<std::size_t>(rowOfClass(c))] ==
                response->quoteByClass[static_cast<std::size_t>(c - 1)]);
    return 0;
}
