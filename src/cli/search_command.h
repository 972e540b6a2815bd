#pragma once
// The "search" command: the tip search of the window for a slate-form tip file, every question answered
// with Yes.
#include <iosfwd>
#include <optional>
#include <string>

namespace tombolix::cli {

struct SearchRequest {
    std::string folder;
    std::optional<std::string> slate;  // the rows, a slate-form tip file (required)
    std::optional<std::string> start;  // dd.mm.yyyy, default 23.03.2012
    std::optional<std::string> end;    // dd.mm.yyyy, default today
    std::optional<std::string> stop;   // default the input box's proposal: 7 combined, else 5
    bool combined = false;             // the Euro hits count towards the stop value
    bool json = false;                 // one JSON object: the questions, the rows and what chance gives
};

// Prints one line per question, "dd.mm.yyyy<TAB>row<TAB>hits text", then the twelve rows' hits texts.
// Bad input throws std::invalid_argument (exit code 2), a file problem FileProblem (exit code 1);
// nothing is printed on out in either case.
int searchTips(const SearchRequest& request, std::ostream& out, std::ostream& err);

}  // namespace tombolix::cli
