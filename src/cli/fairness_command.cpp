/*
 * Runs the randomness tests over the draws between two dates and prints them. The output is either
 * one JSON object or tab-separated lines in the current message table's wording, followed by a
 * verdict. showFairness works out the date window, loads the draws through the program and asks
 * fairnessReport for the tests. It then passes the report to printJson or to the message-based
 * cell formatter.
 */
#include "cli/fairness_command.h"

#include <ostream>

#include "cli/arguments.h"
#include "cli/json_output.h"
#include "cli/program_folder.h"
#include "core/base/dates.h"
#include "core/settings/message_table.h"
#include "core/stats/fairness.h"

namespace tombolix::cli {

namespace {

// Only three methods get their own name; None, and any value the switch does not list, falls
// through to "none".
std::string_view methodName(chance::PValueMethod method) {
    switch (method) {
        case chance::PValueMethod::ChiSquare: return "chi-square";
        case chance::PValueMethod::MonteCarlo: return "monte-carlo";
        case chance::PValueMethod::Exact: return "exact";
        case chance::PValueMethod::None: break;
    }
    return "none";
}

void printJson(const chance::FairnessReport& report, std::ostream& out) {
    out << "{\"draws\":" << report.draws << ",\"tests\":";
    jsonList(out, report.tests, [&](const chance::FairnessTest& test) {
        out << "{\"name\":" << jsonString(std::string(chance::fairnessName(test.kind)))
            << ",\"statistic\":" << jsonNumber(test.statistic) << ",\"dof\":" << test.dof
            << ",\"p_value\":" << jsonNumber(test.pValue) << ",\"adjusted_p\":" << jsonNumber(test.adjustedP)
            << ",\"p_method\":\"" << methodName(test.method) << '"';
        // Only a Monte Carlo p carries a simulation count, so this key appears for that method
        // alone.
        if (test.method == chance::PValueMethod::MonteCarlo) out << ",\"simulations\":" << test.simulations;
        out << '}';
    });
    out << ",\"adjusted_min_p\":" << jsonNumber(report.adjustedMinP) << "}\n";
}

}  // namespace

int showFairness(const FairnessRequest& request, std::ostream& out, std::ostream& err) {
    const DayNumber now = today();
    // An unreadable --end throws std::invalid_argument before the Program is constructed.
    const DayNumber end = request.end ? dateArgument("--end", *request.end) : now;
    // Without --start the window starts where the chart page would start it after a program start.
    Program program(request.folder, request.settings);
    // A given --start is parsed only after the Program exists, because its default comes from
    // program.chartStart.
    const DayNumber start = request.start ? dateArgument("--start", *request.start) : program.chartStart(now);
    reportNotes(program, err);
    // The order is checked only when both dates were given. A defaulted start or end reaches
    // fairnessReport even when it lies on the wrong side of the other.
    if (request.start && request.end && end < start)
        badArgument("--end " + *request.end + " lies before --start " + *request.start);

    const chance::FairnessReport report = chance::fairnessReport(programDraws(program, err).draws, start, end);
    // The JSON form returns here, so the verdict line is part of the text form only.
    if (request.json) {
        printJson(report, out);
        return 0;
    }
    const MessageTable& messages = currentMessages();
    for (const chance::FairnessTest& test : report.tests) {
        // The cells are already formatted through the message table, so the text form prints them
        // as they come, one tab-separated line per test.
        const chance::FairnessCells cells = chance::fairnessCells(messages, test);
        out << chance::fairnessName(test.kind) << '\t' << cells.title << '\t' << cells.statistic << '\t' << cells.dof
            << '\t' << cells.p << '\t' << cells.adjustedP << '\n';
    }
    out << chance::fairnessVerdict(messages, report) << '\n';
    return 0;
}

}  // namespace tombolix::cli
