/*
 * Runs the winnings command. It evaluates the requested tip file through the shared eval path,
 * optionally parses a quote answer fetched for the draw's date, fills a winnings sheet and prints
 * it either as tab-separated lines or as one JSON object. The sheet holds counts, quotes, sums and
 * the total as text in the sheet's decimal separator, so the JSON path converts each back to a
 * number and writes null where that fails. The answer source is called only after evaluation
 * succeeded, and an answer without quotes throws before anything reaches out.
 */
#include "cli/winnings_command.h"

#include <ostream>
#include <stdexcept>

#include "core/base/file_access.h"
#include "cli/arguments.h"
#include "core/draws/draw_selection.h"
#include "core/base/convert.h"
#include "core/base/dates.h"
#include "core/eval/expected_return.h"
#include "core/eval/list_evaluation.h"
#include "core/eval/quote_response.h"
#include "core/eval/winnings.h"
#include "core/settings/message_table.h"
#include "core/settings/number_text.h"
#include "cli/eval_command.h"
#include "cli/json_output.h"
#include "cli/program_folder.h"

namespace tombolix::cli {

std::string readQuoteAnswerFile(const std::string& option, const std::string& file) {
    // Delegates to readOptionFile with readRegularFile as the reader, so any FileProblem it raises
    // carries the option's name.
    return readOptionFile(option, file, [](const std::string& path) { return readRegularFile(path); });
}

int showWinnings(const WinningsRequest& request, const QuoteAnswerSource& quoteAnswer, std::ostream& out,
                 std::ostream& err) {
    const EvaluatedTipFile evaluated =
        evaluateRequestedTipFile("winnings", request.folder, request.slate, request.list, request.date, err);
    const AktuelleZiehung& draw = evaluated.draw;

    // Quotes that cannot be read print nothing, as a tip file that cannot.
    std::optional<QuoteResponse> response;
    if (quoteAnswer) {
        // The answer is requested for the evaluated draw's date and parsed with the decimal
        // separator of the current message table.
        response = parseQuoteResponse(quoteAnswer(draw.date), decimalSeparator(currentMessages()));
        if (!response) throw FileProblem(message(Msg::QuoteAnswerWithoutQuotes));
    }

    // Writes each stop message as its own err line; both opening the sheet and the quote recompute
    // report through it.
    auto report = [&](const std::string& stop) { err << stop << '\n'; };
    WinningsSheet sheet = openWinningsSheet(evaluated.counts, draw.date, report);
    if (response) {
        if (!request.json) out << stakeCaption(response->stake) << '\n';
        // The callback gets an empty optional when nothing stopped; only a present text is
        // reported, and the sheet is printed as it then stands.
        writeQuotes(sheet, *response, [&](const std::optional<std::string>& stop) {
            if (stop) report(*stop);
        });
    }
    const auto rows = winningsRows(draw.date);
    const ExpectedReturn returned = expectedReturn(sheet, draw.date, evaluated.euroMax);
    if (request.json) {
        const auto number = [&](const std::string& text) {
            const auto value = toDecimal(text, sheet.decimalSeparator);
            return value ? jsonNumber(*value) : std::string("null");
        };
        out << "{\"draw_date\":" << jsonString(formatDate(draw.date));
        if (response) out << ",\"stake_caption\":" << jsonString(stakeCaption(response->stake));
        out << ",\"rows\":";
        // Indices 0 to 11 address the twelve rows; rows, counts, quotes and sums share the same
        // index r.
        jsonList(out, std::vector<std::size_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, [&](std::size_t r) {
            out << "{\"class\":" << rows[r].number << ",\"label\":" << jsonString(rows[r].label)
                << ",\"count\":" << number(sheet.counts[r]) << ",\"quote\":" << number(sheet.quotes[r])
                << ",\"sum\":" << number(sheet.sums[r]) << '}';
        });
        // stake is kStakeCents in whole units and share is perTip divided by that stake: if
        // kStakeCents were 200, a per_tip of 0.5 would give stake 2 and share 0.25.
        out << ",\"total\":" << number(sheet.total) << ",\"expected_return\":{\"per_tip\":"
            << jsonNumber(returned.perTip) << ",\"stake\":" << jsonNumber(kStakeCents / 100.0)
            << ",\"share\":" << jsonNumber(returned.perTip * 100 / kStakeCents) << ",\"unknown_classes\":";
        jsonList(out, returned.unknownClasses, [&](int c) { out << c; });
        out << "}}\n";
        return 0;
    }
    // The plain output has no header row; the stake caption line, when there is an answer, was
    // already printed above.
    for (std::size_t r = 0; r < rows.size(); ++r)
        out << rows[r].label << '\t' << sheet.counts[r] << '\t' << sheet.quotes[r] << '\t' << sheet.sums[r] << '\n';
    out << "Summe\t" << sheet.total << '\n';
    out << expectedReturnText(currentMessages(), returned) << '\n';
    return 0;
}

}  // namespace tombolix::cli
