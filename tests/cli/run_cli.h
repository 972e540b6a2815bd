#pragma once
// Runs the command line's entry in the test process, with the program folder it would find beside itself.
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "../support/test_paths.h"
#include "cli/cli.h"

namespace tombolix::test {

// The small history most command tests run on (its last draw: 10.05.2013), and a settings file that is not there.
inline const std::string kHistory = std::string(tombolix::test::testDataDir()) + "/short_history";
inline const std::string kNoSettings =
    (std::filesystem::temp_directory_path() / "tombolix-no-settings.conf").string();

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
