#pragma once
// Runs the command line's entry in the test process, with the program folder it would find beside itself.
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.h"

namespace tombolix::test {

struct CliResult {
    int code;
    std::string out;
    std::string err;
};

inline CliResult runCli(const std::vector<std::string>& args, const std::string& programFolder) {
    std::ostringstream out, err;
    const int code = tombolix::cli::run(args, programFolder, out, err);
    return {code, out.str(), err.str()};
}

}  // namespace tombolix::test
