/*
 * Turns a published results table into at most one locked replace of the draw file. An empty table
 * ends before the file is touched. Otherwise the merge inside the replace stores the merged list
 * only when nothing disagrees and some draw is new, and publishedResultsReport puts the outcome
 * into message lines.
 */
#include "core/draws/published_results.h"

#include <algorithm>
#include <cmath>

#include "core/settings/message_table.h"
#include "core/draws/draw_import.h"

namespace tombolix {

namespace {

// How many problems of each list the report names before giving the rest as a count.
constexpr std::size_t kNamedProblems = 10;

}  // namespace

PublishedResultsOutcome updateFromPublishedResults(const DrawFile& file, std::string_view bytes, DayNumber today) {
    // Draws after today or on a day without a draw are refused lines, as in the import.
    const DrawTable table = readDrawTable(bytes, today);
    PublishedResultsOutcome outcome;
    outcome.refused = table.refused;
    // Lines the table kept no problem for still count, so this can exceed refused.size().
    outcome.refusedLines = table.refused.size() + table.unlisted;
    if (table.draws.empty()) {
        outcome.noDraw = true;
        return outcome;
    }
    file.replaceWith([&](const DrawFileContent& content) -> std::optional<std::vector<Ziehung>> {
        std::vector<Ziehung> merged;
        const DrawImportResult merge = mergeDrawTable(content.draws, table, merged);
        outcome.present = merge.present;
        outcome.disagreements.clear();
        for (const LineProblem& problem : merge.problems)
            if (!std::binary_search(table.refused.begin(), table.refused.end(), problem,
                                    [](const LineProblem& a, const LineProblem& b) { return a.line < b.line; }))
                outcome.disagreements.push_back(problem);
        // Returning no list leaves the file unchanged, which also happens when the merge took no
        // draw.
        if (!outcome.disagreements.empty() || merge.taken == 0) return std::nullopt;
        outcome.added.clear();
        // This needs both lists ordered by date: stored dates 1 and 5 against merged 1, 3 and 5
        // leave 3 as added.
        std::set_difference(merged.begin(), merged.end(), content.draws.begin(), content.draws.end(),
                            std::back_inserter(outcome.added),
                            [](const Ziehung& a, const Ziehung& b) { return a.date < b.date; });
        return merged;
    });
    return outcome;
}

std::vector<std::string> publishedResultsReport(const PublishedResultsOutcome& outcome) {
    std::vector<std::string> lines;
    if (outcome.noDraw) {
        lines.push_back(message(Msg::ResultsNoDraw));
    } else if (!outcome.disagreements.empty()) {
        lines.push_back(message(Msg::ResultsDisagree));
    } else {
        lines.push_back(message(Msg::ResultsStored, {message(Msg::ImportSummary, {std::to_string(outcome.added.size()),
                                                                                   std::to_string(outcome.present),
                                                                                   std::to_string(outcome.refusedLines)})}));
    }
    // The first few by name, the rest as a count: `all` may be more than the problems listed.
    auto name = [&](const std::vector<LineProblem>& problems, std::size_t all) {
        for (std::size_t i = 0; i < problems.size() && i < kNamedProblems; ++i) lines.push_back(problems[i].text);
        // With 13 problems and 10 named, the last line reads "… +3".
        if (all > kNamedProblems) lines.push_back("… +" + std::to_string(all - kNamedProblems));
    };
    name(outcome.disagreements, outcome.disagreements.size());
    name(outcome.refused, outcome.refusedLines);
    return lines;
}

}  // namespace tombolix
