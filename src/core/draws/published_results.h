#pragma once
// Updating the draw history from a published results file (any table the import reads): the draws the
// folder lacks are added, but only when every draw both hold agrees. A published file that differs from one
// stored draw is not to be trusted for the others either, so then nothing is stored.
#include <string>
#include <string_view>
#include <vector>

#include "core/base/dates.h"
#include "core/draws/draw_csv.h"
#include "core/draws/draw_file.h"

namespace tombolix {

struct PublishedResultsOutcome {
    std::vector<Ziehung> added;  // stored now, by date
    std::size_t present = 0;     // stored already with the same numbers
    std::vector<LineProblem> refused;        // the first lines that gave no draw; the others are still taken
    std::size_t refusedLines = 0;            // all of them, listed or not
    std::vector<LineProblem> disagreements;  // draws that differ from a stored one or from an earlier line
    bool noDraw = false;                     // the file holds no readable draw at all: nothing stored
    bool complete() const { return refused.empty() && disagreements.empty() && !noDraw; }
};

// Reads the file's bytes and, under the folder's lock on the draws as they are then, stores what is new
// in one replace, or nothing when there is any disagreement or no draw. Lines dated after today or on a
// day without a draw are refused, as the import refuses them. Throws DrawTableError or DrawFileError as the
// import does.
PublishedResultsOutcome updateFromPublishedResults(const DrawFile& file, std::string_view bytes, DayNumber today);

// The outcome in words: what was stored, then every refused line and disagreement (the first few each).
std::vector<std::string> publishedResultsReport(const PublishedResultsOutcome& outcome);

}  // namespace tombolix
