#pragma once
// "update": the online update of the draw file without the window (needs the network module).
#include <iosfwd>
#include <optional>
#include <string>

namespace tombolix::cli {

struct UpdateRequest {
    std::string folder;
    std::string settings;
    std::optional<std::string> server;  // instead of the stored draw server
    std::optional<std::string> today;   // dd.mm.yyyy, instead of the clock's day; not after it
    std::optional<std::string> results; // a published results file's address instead of the draw server
};

// Prints each stored draw on out as `draws` lists them, each request's date and status line on err.
// Returns 0 when every day was asked and each answer stored or found empty (with --results: the file's new
// draws stored); 1 when it could not start (no server, a proxy port that is no number, another update on
// the folder) or ended early: a day whose request failed (asked again next time), an answer that is no
// draw of the game or ambiguous (its start is printed on err), a draw stored otherwise already, a results
// file that disagrees with a stored draw, or the draw file failed. Nothing wrong is ever stored. Bad
// arguments (also --today after today) throw std::invalid_argument.
int updateDraws(const UpdateRequest& request, std::ostream& out, std::ostream& err);

}  // namespace tombolix::cli
