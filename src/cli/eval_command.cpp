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
    std::vector<std::string> lines = readOptionFile(option, file, [](const std::string& path) { return readTextLines(path); });
    return slateForm ? listLinesFromTipFile(std::move(lines)) : lines;
}

EvaluatedTipFile evaluateRequestedTipFile(const std::string& command, const std::string& folder,
                                          const std::optional<std::string>& slate,
                                          const std::optional<std::string>& list,
                                          const std::optional<std::string>& date, std::ostream& err) {
    if (slate && list) badArgument(command + " takes --slate or --list, not both");
    if (!slate && !list) badArgument(command + " needs a tip file: --slate FILE.vlt or --list FILE");
    std::optional<DayNumber> day;
    if (date) day = dateArgument("--date", *date);

    const std::vector<Ziehung> draws = readDrawFileOf(folder, err).draws;
    if (draws.empty()) throw FileProblem("the draw file holds no draw to evaluate against");
    EvaluatedTipFile result;
    result.draw = day ? selectByDate(draws, *day, AktuelleZiehung{}).draw
                      : AktuelleZiehung::from(draws.back(), static_cast<int>(draws.size()) - 1);

    const std::vector<std::string> lines = slate ? readListLines("--slate", *slate, true) : readListLines("--list", *list, false);
    std::vector<ListTip> tips;
    tips.reserve(lines.size());
    for (const std::string& line : lines) tips.push_back(parseListTip(line));
    result.evaluation = evaluateList(tips, result.draw);
    return result;
}

int evaluateTipFile(const EvalRequest& request, std::ostream& out, std::ostream& err) {
    const auto [draw, evaluation] =
        evaluateRequestedTipFile("eval", request.folder, request.slate, request.list, request.date, err);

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
