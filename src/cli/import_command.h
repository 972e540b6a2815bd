#pragma once
// The "import" command, which takes a results file's draws over into the program folder's draw file, and
// "draws --csv", which writes the history in the form import reads back.
#include <iosfwd>
#include <optional>
#include <string>

namespace tombolix::cli {

struct ImportRequest {
    std::string folder;
    std::optional<std::string> file;  // the results file (required)
};

// Prints the summary "N übernommen, M schon vorhanden, K abgewiesen", then each listed refused line and
// conflict, one a line. Returns 0 when nothing was refused, 1 otherwise (the good lines are stored then),
// and 1 with a message on the error output when the file holds not one draw line. Draws after today are
// refused. No file given throws std::invalid_argument (exit code 2); a file or folder that cannot be read
// throws FileProblem (exit code 1), and nothing is written.
int importDrawFile(const ImportRequest& request, std::ostream& out, std::ostream& err);

// The folder's draws as writeDrawTable writes them. Throws FileProblem as the draws command does.
int writeDrawsCsv(const std::string& folder, std::ostream& out, std::ostream& err);

}  // namespace tombolix::cli
