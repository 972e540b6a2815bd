#pragma once
// "analyse params": the analysis of the current settings over the draws from a date on, as the window
// runs it, with the report Test.txt on the output or into a file.
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace tombolix::cli {

struct AnalyseParamsRequest {
    std::string folder;
    std::string settings;
    std::optional<std::string> from;     // DateTimePicker1: the first step's latest known draw
    std::optional<std::string> start;    // start date of the statistics
    std::optional<std::string> seed;     // the lucky number, as typed
    std::optional<std::string> euroMax;
    std::vector<std::string> sets;       // NAME=VALUE, in command-line order
    std::optional<std::string> slate;
    std::optional<std::string> list;     // the tip list shown in the list view
    std::optional<std::string> lock;
    std::optional<std::string> jobs;     // threads; default: the processor's
    std::optional<std::string> out;      // Test.txt's bytes go there instead of the lines to the output
    bool json = false;                   // one JSON object on the output: the counts, the draws and chance
};

// Bad arguments throw std::invalid_argument (exit code 2), a file problem FileProblem (exit code 1).
// A failing analysis prints message 46 on err and returns 1; nothing is written then.
int analyseParams(const AnalyseParamsRequest& request, std::ostream& out, std::ostream& err);

}  // namespace tombolix::cli
