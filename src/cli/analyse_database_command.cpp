#include "cli/analyse_database_command.h"

#include <ostream>
#include <stdexcept>

#include "core/base/dates.h"
#include "core/eval/database_analysis.h"
#include "cli/arguments.h"
#include "cli/program_folder.h"

namespace tombolix::cli {

int analyseDatabase(const AnalyseDatabaseRequest& request, std::ostream& out, std::ostream& err) {
    if (!request.from) badArgument("analyse database needs the first draw: --from dd.mm.yyyy");
    DatabaseAnalysisInput input;
    input.stopValue = stopArgument(request.stop, kDatabaseStopProposal);
    input.chosenDate = dateArgument("--from", *request.from);
    Program program(request.folder, request.settings);
    input.chartStart = request.start ? dateArgument("--start", *request.start) : program.chartStart(today());
    reportNotes(program, err);

    const std::vector<Ziehung>& draws = programDraws(program, err).draws;
    AnswerYes host;  // the finds are listed from the result
    const DatabaseAnalysisResult result = runDatabaseAnalysis(input, draws, currentMessages(), host);
    for (const DatabaseFind& f : result.finds)
        err << "found " << formatDate(f.foundDate) << "\ttip " << formatDate(f.tipDate) << '\t' << f.hits << '\n';
    for (const std::string& line : result.report) out << line << '\n';
    return 0;
}

}  // namespace tombolix::cli
