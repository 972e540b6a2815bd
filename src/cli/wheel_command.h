#pragma once
// The "wheel" command: a reduced wheel for the chosen numbers and guarantee, as the window's wheel dialog
// builds it.
#include <iosfwd>
#include <optional>
#include <string>

namespace tombolix::cli {

struct WheelCommandRequest {
    std::optional<std::string> numbers;    // "3,7,12,…": 6 to 25 main numbers (required)
    std::optional<std::string> guarantee;  // "3if4" (required)
    std::optional<std::string> euro;       // Euro numbers: two for a fixed pair, more to cycle through
    std::optional<std::string> seed;       // default 1
    std::optional<std::string> seconds;    // the budget, default 5
    bool json = false;                     // one JSON object: tickets, Euro pairs, guarantee, outcomes
};

// Prints the tickets one a line: five main numbers ascending, then the Euro pair. Bad input (numbers out of
// range or repeated, a guarantee that cannot be met) throws std::invalid_argument before anything is
// printed (exit code 2).
int buildWheelCommand(const WheelCommandRequest& request, std::ostream& out);

}  // namespace tombolix::cli
