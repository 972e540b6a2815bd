#pragma once
// The "print" command: the bytes of the printout "Tipp.txt", as the window writes it for the slate or the
// tip list, to standard output or to a file of the user's choice.
#include <iosfwd>
#include <optional>
#include <string>

namespace tombolix::cli {

struct PrintRequest {
    std::string folder;               // its draw file gives the current draw
    std::optional<std::string> slate; // a tip file in slate form (".vlt"), printed as the slate view does
    std::optional<std::string> list;  // one list entry a line, printed as the list view does
    std::optional<std::string> date;  // dd.mm.yyyy: the draw chosen by date as the date picker does; default the last
    std::optional<std::string> out;   // the file to replace; default standard output
};

// Bad input throws std::invalid_argument (exit code 2); a file problem or a tip that is no number throws
// FileProblem (exit code 1). Nothing is written then, neither to the file nor to `out`.
int printTips(const PrintRequest& request, std::ostream& out, std::ostream& err);

}  // namespace tombolix::cli
