#pragma once
// "analyse database": the window's database analysis, every question answered with Yes.
#include <iosfwd>
#include <optional>
#include <string>

namespace tombolix::cli {

struct AnalyseDatabaseRequest {
    std::string folder;
    std::string settings;              // its stored chart start is the default of --start
    std::optional<std::string> from;   // dd.mm.yyyy: the first tip draw, chosen as the date picker does (required)
    std::optional<std::string> start;  // dd.mm.yyyy: earlier draws count from this day on
    std::optional<std::string> stop;   // default 5
    bool json = false;                 // one JSON object instead of the report lines
};

// Prints the report lines (those of Test.txt) on out and each found draw on err, one a line:
// "found dd.mm.yyyy<TAB>tip dd.mm.yyyy<TAB>hits". Bad input throws std::invalid_argument (exit code 2),
// a file problem FileProblem (exit code 1).
int analyseDatabase(const AnalyseDatabaseRequest& request, std::ostream& out, std::ostream& err);

}  // namespace tombolix::cli
