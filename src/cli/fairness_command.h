#pragma once
// The "fairness" command: are the draws random? The report of the draws between two dates, as the window's
// dialog shows it.
#include <iosfwd>
#include <optional>
#include <string>

namespace tombolix::cli {

struct FairnessRequest {
    std::string folder;
    std::string settings;
    std::optional<std::string> start;  // dd.mm.yyyy, default the chart page's stored start date
    std::optional<std::string> end;    // dd.mm.yyyy, default today
    bool json = false;
};

// One line per test (its name, then in the language's numbers its title, statistic, degrees of freedom, p and
// Holm-adjusted p, tab-separated), then the verdict; with json one JSON object. Bad input throws
// std::invalid_argument (exit code 2).
int showFairness(const FairnessRequest& request, std::ostream& out, std::ostream& err);

}  // namespace tombolix::cli
