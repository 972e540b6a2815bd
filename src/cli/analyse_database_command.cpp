/*
 * Runs the database analysis from the command line. It checks the dates and the stop value, opens
 * the program folder for the default chart start and the draws, and runs the analysis with every
 * question answered Yes. Each find goes to err. Out gets either the report lines or, with --json,
 * one object holding the hit counts, what chance expects for them and a p-value.
 */
#include "cli/analyse_database_command.h"

#include <ostream>
#include <stdexcept>

#include "core/base/dates.h"
#include "core/eval/database_analysis.h"
#include "cli/arguments.h"
#include "cli/json_output.h"
#include "core/stats/chance.h"
#include "cli/program_folder.h"

namespace tombolix::cli {

int analyseDatabase(const AnalyseDatabaseRequest& request, std::ostream& out, std::ostream& err) {
    // This is checked before the stop value, the date or the folder, so a missing --from fails
    // first and no file is read.
    if (!request.from) badArgument("analyse database needs the first draw: --from dd.mm.yyyy");
    DatabaseAnalysisInput input;
    input.stopValue = stopArgument(request.stop, kDatabaseStopProposal);
    input.chosenDate = dateArgument("--from", *request.from);
    Program program(request.folder, request.settings);
    // Without --start, the chart start is the one the program's settings give for today, so the
    // Program must be built before this line.
    input.chartStart = request.start ? dateArgument("--start", *request.start) : program.chartStart(today());
    reportNotes(program, err);

    const std::vector<Ziehung>& draws = programDraws(program, err).draws;
    AnswerYes host;  // the finds are listed from the result
    const DatabaseAnalysisResult result = runDatabaseAnalysis(input, draws, currentMessages(), host);
    for (const DatabaseFind& f : result.finds)
        err << "found " << formatDate(f.foundDate) << "\ttip " << formatDate(f.tipDate) << '\t' << f.hits << '\n';
    if (!request.json) {
        for (const std::string& line : result.report) out << line << '\n';
        return 0;
    }
    // Both tables by main hits 0…5 and what chance gives for each; the p-value is the following draw's.
    const std::vector<long long> earlier(result.earlier.begin(), result.earlier.begin() + 6);
    const std::vector<long long> next(result.next.begin(), result.next.begin() + 6);
    const chance::HitsChance earlierChance = chance::hitsChance(earlier), nextChance = chance::hitsChance(next);
    const auto numbers = [&](const auto& values) { jsonList(out, values, [&](double v) { out << jsonNumber(v); }); };
    out << "{\"earlier\":";
    numbers(earlier);
    out << ",\"next\":";
    numbers(next);
    out << ",\"chance\":{\"expected_earlier\":";
    numbers(earlierChance.expected);
    out << ",\"expected_next\":";
    numbers(nextChance.expected);
    // The observed count is written as it stands, while the expected values and the p-value go
    // through jsonNumber.
    out << ",\"next_three_or_more_observed\":" << nextChance.threeOrMoreObserved
        << ",\"next_three_or_more_expected\":" << jsonNumber(nextChance.threeOrMoreExpected)
        << ",\"p_value\":" << jsonNumber(nextChance.atLeast) << "}}\n";
    return 0;
}

}  // namespace tombolix::cli
