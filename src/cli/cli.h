#pragma once
// The headless front over the core.
#include <iosfwd>
#include <string>
#include <vector>

namespace tombolix::cli {

// args without the program name; defaultFolder is the program folder unless --folder names another, and
// shippedFolder the installed program's own files (empty in a build tree).
// Exit codes: 0 success, 1 a file could not be read or written, 2 bad arguments.
int run(const std::vector<std::string>& args, const std::string& defaultFolder, std::ostream& out, std::ostream& err,
        const std::string& shippedFolder = {});

}  // namespace tombolix::cli
