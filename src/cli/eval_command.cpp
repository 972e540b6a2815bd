/*
 * Evaluates one tip file against one draw of the program folder, for the "eval" command and for
 * any caller of evaluateRequestedTipFile. The arguments are checked first. Then the folder's draws
 * are loaded and one draw is picked. The file is read either onto the slate or as list lines, then
 * scored and given the chance figures of as many random tips. evaluateTipFile only formats that
 * result, as one JSON object or as plain lines.
 */
#include "cli/eval_command.h"

#include <algorithm>
#include <ostream>
#include <stdexcept>

#include "core/base/dates.h"
#include "core/calc/history_source.h"
#include "core/draws/draw_selection.h"
#include "core/eval/list_evaluation.h"
#include "core/eval/slate_evaluation.h"
#include "core/settings/message_table.h"
#include "cli/json_output.h"
#include "core/eval/evaluation_chance.h"
#include "cli/arguments.h"
#include "cli/calc_command.h"
#include "cli/program_folder.h"
#include "core/slate/tip_file.h"

namespace tombolix::cli {

// The loader is passed as a lambda so that readOptionFile only deals with paths and can report a
// read error under the option's name.
std::vector<std::string> readTipList(const std::string& option, const std::string& file) {
    return readOptionFile(option, file, [](const std::string& path) { return loadTipListFile(path); });
}

// euroMax reaches the slate loader by capture, because readOptionFile calls its loader with the
// path alone.
SlateTexts readSlate(const std::string& option, const std::string& file, int euroMax) {
    return readOptionFile(option, file, [euroMax](const std::string& path) { return loadTipFileOntoSlate(path, euroMax); });
}

namespace {

// The tip count is the evaluation's count of complete rows. Codes run only up to the last row
// holding any non-empty text, so trailing empty rows print nothing. Example: with texts in rows 0
// and 2 of twelve, rows becomes 3 and three codes follow; the one for row 1 is present only if the
// evaluation marks that row complete.
EvaluatedTipFile evaluateSlate(const SlateTexts& slate, const AktuelleZiehung& draw) {
    const SlateEvaluation evaluation = Komplettcheck(slate, draw, true);
    EvaluatedTipFile result{.draw = draw, .codes = {}, .counts = evaluation.counts, .bestCode = evaluation.bestCode};
    result.tips = evaluation.completeRows;
    std::size_t rows = 0;
    for (std::size_t r = 0; r < slate.size(); ++r)
        if (std::any_of(slate[r].begin(), slate[r].end(), [](const std::string& text) { return !text.empty(); }))
            rows = r + 1;
    for (std::size_t r = 0; r < rows; ++r)
        result.codes.push_back(evaluation.rows[r].complete ? std::optional(evaluation.rows[r].code) : std::nullopt);
    return result;
}

// Every line becomes a ListTip, whatever it holds, and evaluateList decides what counts. So tips
// is taken from the evaluation, not from lines.size().
EvaluatedTipFile evaluateListLines(const std::vector<std::string>& lines, const AktuelleZiehung& draw) {
    std::vector<ListTip> tips;
    tips.reserve(lines.size());
    for (const std::string& line : lines) tips.push_back(parseListTip(line));
    const ListEvaluation evaluation = evaluateList(tips, draw);
    EvaluatedTipFile result{.draw = draw, .codes = {}, .counts = evaluation.counts, .bestCode = evaluation.bestCode};
    result.codes.assign(evaluation.codes.begin(), evaluation.codes.end());
    result.tips = static_cast<long long>(evaluation.tips);
    return result;
}

}  // namespace

// Both argument checks and the date parse run before any file is read, so a bad call ends as an
// argument error (exit 2) even for a folder without draws.
EvaluatedTipFile evaluateRequestedTipFile(const std::string& command, const std::string& folder,
                                          const std::optional<std::string>& slate,
                                          const std::optional<std::string>& list,
                                          const std::optional<std::string>& date, std::ostream& err) {
    if (slate && list) badArgument(command + " takes --slate or --list, not both");
    if (!slate && !list) badArgument(command + " needs a tip file: --slate FILE.vlt or --list FILE");
    std::optional<DayNumber> day;
    if (date) day = dateArgument("--date", *date);

    Program program(folder, {});
    const std::vector<Ziehung>& draws = programDraws(program, err).draws;
    // An empty draw list is a file problem (exit 1). Checking it here keeps draws.back() and
    // size() - 1 below meaningful.
    if (draws.empty()) throw FileProblem(message(Msg::DrawFileWithoutDraws, {DrawFile(folder).path().string()}));
    // With --date, selectByDate picks the draw and is handed an empty AktuelleZiehung as its third
    // argument. Without it, the last draw is taken with its index; for example, 500 draws give
    // index 499.
    const AktuelleZiehung draw = day ? selectByDate(draws, *day, AktuelleZiehung{}).draw
                                     : AktuelleZiehung::from(draws.back(), static_cast<int>(draws.size()) - 1);
    // The slate's Euro range is taken from today's date, not from the chosen draw. The chance
    // figures below use the draw date's range instead.
    EvaluatedTipFile evaluated = slate ? evaluateSlate(readSlate("--slate", *slate, program.eurozahlMax(today())), draw)
                                       : evaluateListLines(readTipList("--list", *list), draw);
    evaluated.chance = evaluationChance(evaluated.counts, evaluated.tips, draw.date, draws);
    // Only the draw's date is asked for, so front() is the range for that single date.
    evaluated.euroMax = chance::euroRangesOn({draw.date}, draws).front();
    return evaluated;
}

int evaluateTipFile(const EvalRequest& request, std::ostream& out, std::ostream& err) {
    const EvaluatedTipFile evaluated =
        evaluateRequestedTipFile("eval", request.folder, request.slate, request.list, request.date, err);

    // The results list holds one entry per code, written as null for a slate row that has no code.
    if (request.json) {
        out << "{\"draw_date\":" << jsonString(formatDate(evaluated.draw.date)) << ",\"results\":";
        jsonList(out, evaluated.codes, [&](const std::optional<int>& code) {
            if (code)
                out << jsonString(listResultText(*code));
            else
                out << "null";
        });
        out << ",\"best_code\":" << evaluated.bestCode << ",\"klassenzaehler\":";
        // The class counts are written as a list of lists, one inner list per row of counts.cells.
        jsonList(out, evaluated.counts.cells, [&](const auto& row) { jsonList(out, row, [&](int v) { out << v; }); });
        out << ",\"tips\":" << evaluated.tips << ',';
        jsonRunChance(out, evaluated.chance);
        out << "}\n";
    } else {
        // A slate row that is not evaluated shows no result in the window either.
        for (const std::optional<int>& code : evaluated.codes) out << (code ? listResultText(*code) : "-") << '\n';
        out << "best: " << evaluated.bestCode << '\n';
    }
    return 0;
}

}  // namespace tombolix::cli
