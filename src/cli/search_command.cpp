#include "search_command.h"

#include <ostream>
#include <stdexcept>

#include "app/dates.h"
#include "draws/euro_range.h"
#include "eval/tip_search.h"
#include "program_folder.h"
#include "slate/tip_file.h"

namespace tombolix::cli {

namespace {

[[noreturn]] void bad(const std::string& what) { throw std::invalid_argument(what); }

DayNumber dateOf(const std::string& option, const std::optional<std::string>& text, DayNumber fallback) {
    if (!text) return fallback;
    const auto date = parseDate(*text);
    if (!date) bad("option " + option + " needs a date dd.mm.yyyy, not \"" + *text + "\"");
    return *date;
}

// The command line says Yes to every question.
class YesHost : public AnalysisHost {
public:
    bool confirm(const std::string&, const std::string&) override { return true; }
};

}  // namespace

int searchTips(const SearchRequest& request, std::ostream& out, std::ostream& err) {
    if (!request.slate) bad("search needs the rows: --slate FILE.vlt");
    // The stop value is read first, as the window converts the input box's answer before anything else.
    TipSearchInput input;
    input.combined = request.combined;
    input.stopValue = stopValueFromAnswer(request.stop, tipSearchProposal(request.combined));
    const DayNumber now = today();
    input.start = dateOf("--start", request.start, kFirstDrawDay);
    input.end = dateOf("--end", request.end, now);

    const std::vector<Ziehung> draws = readDrawFileOf(request.folder, err).draws;
    try {
        input.rows = loadSlateTipFile(*request.slate, eurozahlMaxOn(now));
    } catch (const std::exception& e) {
        throw FileProblem(std::string("--slate: ") + e.what());
    }

    YesHost host;
    const TipSearchResult result = runTipSearch(input, draws, MessageTable(), host);
    for (const SearchQuestion& q : result.questions)
        out << formatDate(q.date) << '\t' << q.row << '\t' << q.hitsText << '\n';
    for (const RowHitsText& row : result.rows) out << row.text << '\n';
    return 0;
}

}  // namespace tombolix::cli
