#pragma once
// What every command does with its arguments: a bad one ends the command with exit code 2 and a message
// naming the option; the questions of a run through the history are all answered Yes.
#include <optional>
#include <string>

#include "core/base/dates.h"
#include "core/eval/tip_search.h"

namespace tombolix::cli {

// Throws std::invalid_argument, which the front turns into the message and exit code 2.
[[noreturn]] void badArgument(const std::string& what);

// A date dd.mm.yyyy given to `option`.
DayNumber dateArgument(const std::string& option, const std::string& text);

// The stop value of a run through the history (--stop): the proposal without one, else a whole number of
// hits from 0 on (a value above the most hits there can be asks nothing).
int stopArgument(const std::optional<std::string>& text, int proposal);

// The command line has no one to ask: it goes on wherever the window would ask.
class AnswerYes : public AnalysisHost {
public:
    bool confirm(const std::string&, const std::string&) override { return true; }
};

}  // namespace tombolix::cli
