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
    std::optional<std::string> today;   // dd.mm.yyyy, instead of the clock's day
};

// Prints each stored draw on out as `draws` lists them, each request's date and status line on err.
// Returns 0 when the update ran to its end, 1 when it could not start (no server, a proxy port that is no
// number), an answer could not be read (it is printed on err) or the draw file failed. Bad arguments throw
// std::invalid_argument.
int updateDraws(const UpdateRequest& request, std::ostream& out, std::ostream& err);

}  // namespace tombolix::cli
