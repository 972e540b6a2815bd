#pragma once
// The "calc" command: one calculation run as the window's calculate button makes it.
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace tombolix::cli {

struct CalcRequest {
    std::string folder;
    std::string settings;
    std::optional<std::string> seed;
    std::optional<std::string> start;
    std::optional<std::string> end;
    std::optional<std::string> euroMax;
    std::vector<std::string> sets;   // NAME=VALUE, in command-line order
    std::optional<std::string> slate;
    std::optional<std::string> list;  // a tip list: the run starts in the list view with it
    std::optional<std::string> lock;
    bool json = false;
};

// Bad input throws std::invalid_argument (exit code 2), a file problem FileProblem (exit code 1);
// nothing is written in any case.
int calculate(const CalcRequest& request, std::ostream& out, std::ostream& err);

}  // namespace tombolix::cli
