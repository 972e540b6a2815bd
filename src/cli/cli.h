#pragma once
// The headless front over the core.
#include <iosfwd>
#include <string>
#include <vector>

namespace tombolix::cli {

// args without the program name; defaultFolder is the folder of the executable.
// Exit codes: 0 success, 1 a file could not be read or written, 2 bad arguments.
int run(const std::vector<std::string>& args, const std::string& defaultFolder, std::ostream& out, std::ostream& err);

}  // namespace tombolix::cli
