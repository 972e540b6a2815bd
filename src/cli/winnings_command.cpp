#include "cli/winnings_command.h"

#include <ostream>
#include <stdexcept>

#include "core/base/file_access.h"
#include "cli/arguments.h"
#include "core/draws/draw_selection.h"
#include "core/eval/list_evaluation.h"
#include "core/eval/quote_response.h"
#include "core/eval/winnings.h"
#include "core/settings/message_table.h"
#include "cli/eval_command.h"
#include "cli/program_folder.h"

namespace tombolix::cli {

std::string readQuoteAnswerFile(const std::string& option, const std::string& file) {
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
        response = parseQuoteResponse(quoteAnswer(draw.date));
        if (!response) throw FileProblem(message(Msg::QuoteAnswerWithoutQuotes));
    }

    auto report = [&](const std::string& stop) { err << stop << '\n'; };
    WinningsSheet sheet = openWinningsSheet(evaluated.counts, draw.date, report);
    if (response) {
        out << stakeCaption(response->stake) << '\n';
        writeQuotes(sheet, *response, [&](const std::optional<std::string>& stop) {
            if (stop) report(*stop);
        });
    }
    const auto rows = winningsRows(draw.date);
    for (std::size_t r = 0; r < rows.size(); ++r)
        out << rows[r].label << '\t' << sheet.counts[r] << '\t' << sheet.quotes[r] << '\t' << sheet.sums[r] << '\n';
    out << "Summe\t" << sheet.total << '\n';
    return 0;
}

}  // namespace tombolix::cli
