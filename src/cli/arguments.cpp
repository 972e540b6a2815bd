#include "arguments.h"

#include <stdexcept>

namespace tombolix::cli {

void badArgument(const std::string& what) { throw std::invalid_argument(what); }

DayNumber dateArgument(const std::string& option, const std::string& text) {
    const auto date = parseDate(text);
    if (!date) badArgument("option " + option + " needs a date dd.mm.yyyy, not \"" + text + "\"");
    return *date;
}

}  // namespace tombolix::cli
