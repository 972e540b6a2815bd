/*
 * Runs the tip search: the options become a TipSearchInput, the draw history and the slate rows
 * are loaded from the program folder, and runTipSearch answers its questions through an AnswerYes
 * host. The result is written either as tab-separated lines or as one JSON object that also
 * carries the chance figures for the same draws.
 */
#include "cli/search_command.h"

#include <ostream>
#include <stdexcept>

#include "core/base/dates.h"
#include "core/draws/euro_range.h"
#include "core/eval/tip_search.h"
#include "cli/arguments.h"
#include "cli/json_output.h"
#include "cli/program_folder.h"
#include "core/eval/slate_evaluation.h"

namespace tombolix::cli {

namespace {

// An absent option gives the fallback. A present one must parse as a date, or dateArgument reports
// it under the option's name.
DayNumber dateOf(const std::string& option, const std::optional<std::string>& text, DayNumber fallback) {
    if (!text) return fallback;
    return dateArgument(option, *text);
}

}  // namespace

int searchTips(const SearchRequest& request, std::ostream& out, std::ostream& err) {
    if (!request.slate) badArgument("search needs the rows: --slate FILE.vlt");
    // The stop value is read first, as the window converts the input box's answer before anything else.
    TipSearchInput input;
    input.combined = request.combined;
    input.stopValue = stopArgument(request.stop, tipSearchProposal(request.combined));
    const DayNumber now = today();
    input.start = dateOf("--start", request.start, kFirstDrawDay);
    input.end = dateOf("--end", request.end, now);
    // Equal dates pass; only an end strictly before the start is rejected, and the message shows
    // the texts as typed or the formatted defaults.
    if (input.end < input.start)
        badArgument("--end " + request.end.value_or(formatDate(now)) + " lies before --start " +
                    request.start.value_or(formatDate(kFirstDrawDay)));

    Program program(request.folder, {});
    // The draws are read before the slate, so notes about the draw file are printed even if the
    // slate then fails.
    const std::vector<Ziehung>& draws = programDraws(program, err).draws;
    try {
        // The slate is loaded with the Euro range in force on today's date, and any failure
        // becomes a FileProblem prefixed with "--slate: ".
        input.rows = loadTipFileOntoSlate(*request.slate, program.eurozahlMax(now));
    } catch (const std::exception& e) {
        throw FileProblem(std::string("--slate: ") + e.what());
    }

    AnswerYes host;
    const TipSearchResult result = runTipSearch(input, draws, currentMessages(), host);
    if (request.json) {
        // The questions, the rows' last results and what random tips would have found on the same draws.
        out << "{\"questions\":";
        jsonList(out, result.questions, [&](const SearchQuestion& q) {
            out << '[' << jsonString(formatDate(q.date)) << ',' << q.row << ',' << jsonString(q.hitsText) << ']';
        });
        out << ",\"rows\":";
        jsonList(out, result.rows, [&](const RowHitsText& row) { out << jsonString(row.text); });
        // The chance figures compare the observed count with what random tips would give on the
        // same draws; expected and p_value go through jsonNumber.
        const chance::CountChance figures = tipSearchChance(input, result, draws);
        out << ",\"chance\":{\"observed\":" << figures.observed << ",\"expected\":" << jsonNumber(figures.expected)
            << ",\"p_value\":" << jsonNumber(figures.atLeast) << "}}\n";
        return 0;
    }
    for (const SearchQuestion& q : result.questions)
        out << formatDate(q.date) << '\t' << q.row << '\t' << q.hitsText << '\n';
    for (const RowHitsText& row : result.rows) out << row.text << '\n';
    return 0;
}

}  // namespace tombolix::cli
