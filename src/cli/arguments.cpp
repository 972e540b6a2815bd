/*
 * Turns command-line text into checked values: each helper returns the value or throws
 * std::invalid_argument through badArgument, with a message that names the option.
 */
#include "cli/arguments.h"

#include <stdexcept>

#include "core/base/convert.h"

namespace tombolix::cli {

void badArgument(const std::string& what) { throw std::invalid_argument(what); }

DayNumber dateArgument(const std::string& option, const std::string& text) {
    const auto date = parseDate(text);
    if (!date) badArgument("option " + option + " needs a date dd.mm.yyyy, not \"" + text + "\"");
    return *date;
}

int stopArgument(const std::optional<std::string>& text, int proposal) {
    if (!text) return proposal;
    const std::optional<std::int32_t> value = toInt(*text);
    if (!value) badArgument("option --stop: " + notAnIntegerMessage(*text));
    // "--stop 0" is accepted; only negative numbers are refused here.
    if (*value < 0) badArgument("option --stop needs a number of hits from 0 on, not " + *text);
    return *value;
}

}  // namespace tombolix::cli
