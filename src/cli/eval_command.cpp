#include "eval_command.h"

#include <algorithm>
#include <ostream>
#include <stdexcept>

#include "app/dates.h"
#include "app/text_codec.h"
#include "draws/draw_selection.h"
#include "eval/list_evaluation.h"
#include "json_output.h"
#include "arguments.h"
#include "program_folder.h"

namespace tombolix::cli {

std::vector<std::string> readListLines(const std::string& option, const std::string& file, bool slateForm) {
    std::vector<std::string> lines;
    try {
        lines = readTextLines(file);
    } catch (const std::exception& e) {
        throw FileProblem(option + ": " + e.what());
    }
    return slateForm ? listLinesFromTipFile(std::move(lines)) : lines;
}

int evaluateTipFile(const EvalRequest& request, std::ostream& out, std::ostream& err) {
    if (request.slate && request.list) badArgument("eval takes --slate or --list, not both");
    if (!request.slate && !request.list) badArgument("eval needs a tip file: --slate FILE.vlt or --list FILE");
    std::optional<DayNumber> date;
    if (request.date) {
        date = dateArgument("--date", *request.date);
    }

    const std::vector<Ziehung> draws = readDrawFileOf(request.folder, err).draws;
    if (draws.empty()) throw FileProblem("the draw file holds no draw to evaluate against");
    const AktuelleZiehung draw = date ? selectByDate(draws, *date, AktuelleZiehung{}).draw
                                      : AktuelleZiehung::from(draws.back(), static_cast<int>(draws.size()) - 1);

    const std::vector<std::string> lines = request.slate ? readListLines("--slate", *request.slate, true)
                                                         : readListLines("--list", *request.list, false);
    std::vector<ListTip> tips;
    tips.reserve(lines.size());
    for (const std::string& line : lines) tips.push_back(parseListTip(line));
    const ListEvaluation evaluation = evaluateList(tips, draw);

    if (request.json) {
        out << "{\"draw_date\":" << jsonString(formatDate(draw.date)) << ",\"results\":";
        jsonList(out, evaluation.codes, [&](int code) { out << jsonString(listResultText(code)); });
        out << ",\"best_code\":" << evaluation.bestCode << ",\"klassenzaehler\":";
        jsonList(out, evaluation.counts.cells, [&](const auto& row) { jsonList(out, row, [&](int v) { out << v; }); });
        out << "}\n";
    } else {
        for (const std::uint16_t code : evaluation.codes) out << listResultText(code) << '\n';
        out << "best: " << evaluation.bestCode << '\n';
    }
    return 0;
}

}  // namespace tombolix::cli
