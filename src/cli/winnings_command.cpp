#include "winnings_command.h"

#include <ostream>
#include <stdexcept>

#include "app/file_access.h"
#include "arguments.h"
#include "draws/draw_selection.h"
#include "eval/list_evaluation.h"
#include "eval/quote_response.h"
#include "eval/winnings.h"
#include "eval_command.h"
#include "program_folder.h"

namespace tombolix::cli {

std::string readQuoteAnswerFile(const std::string& option, const std::string& file) {
    try {
        return readRegularFile(file);
    } catch (const std::exception& e) {
        throw FileProblem(option + ": " + e.what());
    }
}

int showWinnings(const WinningsRequest& request, const QuoteAnswerSource& quoteAnswer, std::ostream& out,
                 std::ostream& err) {
    if (request.slate && request.list) badArgument("winnings takes --slate or --list, not both");
    if (!request.slate && !request.list) badArgument("winnings needs a tip file: --slate FILE.vlt or --list FILE");
    std::optional<DayNumber> date;
    if (request.date) date = dateArgument("--date", *request.date);

    const std::vector<Ziehung> draws = readDrawFileOf(request.folder, err).draws;
    if (draws.empty()) throw FileProblem("the draw file holds no draw to evaluate against");
    const AktuelleZiehung draw = date ? selectByDate(draws, *date, AktuelleZiehung{}).draw
                                      : AktuelleZiehung::from(draws.back(), static_cast<int>(draws.size()) - 1);

    // Quotes that cannot be read print nothing, as a tip file that cannot.
    std::optional<QuoteResponse> response;
    if (quoteAnswer) {
        response = parseQuoteResponse(quoteAnswer(draw.date));
        if (!response) throw FileProblem("the quote answer holds no quotes (no semicolon in it)");
    }
    const std::vector<std::string> lines = request.slate ? readListLines("--slate", *request.slate, true)
                                                         : readListLines("--list", *request.list, false);
    std::vector<ListTip> tips;
    tips.reserve(lines.size());
    for (const std::string& line : lines) tips.push_back(parseListTip(line));
    const ListEvaluation evaluation = evaluateList(tips, draw);

    auto report = [&](const std::string& stop) { err << stop << '\n'; };
    WinningsSheet sheet = openWinningsSheet(evaluation.counts, draw.date, report);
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
