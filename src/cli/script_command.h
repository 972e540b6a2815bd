#pragma once
// The "script" command: the click script the window hands to the form filler, built from a template and
// a tip file, as bytes on standard output. It writes no file.
#include <iosfwd>
#include <optional>
#include <string>

namespace tombolix::cli {

struct ScriptRequest {
    std::string folder;                       // the program folder: the tip file's path is named after it
    std::optional<std::string> templateFile;  // the click-script template (".vks")
    std::optional<std::string> slate;         // a tip file in slate form (".vlt")
    std::optional<std::string> today;         // dd.mm.yyyy: the day of the day flags; default the clock's
    std::optional<std::string> date;          // dd.mm.yyyy: the date picker's day; default the last draw, else today
};

// Bad input throws std::invalid_argument (exit code 2); a file that cannot be read throws FileProblem
// (exit code 1), and nothing is printed then.
int printClickScript(const ScriptRequest& request, std::ostream& out, std::ostream& err);

}  // namespace tombolix::cli
