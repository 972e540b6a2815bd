#include "analyse_database_command.h"

#include <ostream>
#include <stdexcept>

#include "app/dates.h"
#include "app/window_state.h"
#include "eval/database_analysis.h"
#include "program_folder.h"

namespace tombolix::cli {

namespace {

[[noreturn]] void bad(const std::string& what) { throw std::invalid_argument(what); }

DayNumber dateOf(const std::string& option, const std::string& text) {
    const auto date = parseDate(text);
    if (!date) bad("option " + option + " needs a date dd.mm.yyyy, not \"" + text + "\"");
    return *date;
}

// Says Yes to every question; the finds are listed from the result.
class ListingHost : public AnalysisHost {
public:
    bool confirm(const std::string&, const std::string&) override { return true; }
};

}  // namespace

int analyseDatabase(const AnalyseDatabaseRequest& request, std::ostream& out, std::ostream& err) {
    if (!request.from) bad("analyse database needs the first draw: --from dd.mm.yyyy");
    DatabaseAnalysisInput input;
    input.stopValue = stopValueFromAnswer(request.stop, kDatabaseStopProposal);
    input.chosenDate = dateOf("--from", *request.from);
    input.chartStart = request.start ? dateOf("--start", *request.start)
                                     : restoreWindowState(loadSettings(request.settings, err), today()).state.startDate;

    const std::vector<Ziehung> draws = readDrawFileOf(request.folder, err).draws;
    ListingHost host;
    const DatabaseAnalysisResult result = runDatabaseAnalysis(input, draws, MessageTable(), host);
    for (const DatabaseFind& f : result.finds)
        err << "found " << formatDate(f.foundDate) << "\ttip " << formatDate(f.tipDate) << '\t' << f.hits << '\n';
    for (const std::string& line : result.report) out << line << '\n';
    return 0;
}

}  // namespace tombolix::cli
