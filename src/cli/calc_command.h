#pragma once
// The "calc" command: one calculation run as the window's calculate button makes it.
#include <array>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "core/base/dates.h"
#include "core/settings/settings_store.h"
#include "core/calc/history_source.h"
#include "core/calc/options.h"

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

// The pieces of calc that every command running calculations shares. Bad values throw
// std::invalid_argument naming the option.
DayNumber pickerDate(const std::string& option, const std::string& text);  // dd.mm.yyyy, not before 23.03.2012
int wholeNumber(const std::string& what, const std::string& text);
std::array<bool, 12> lockedRows(const std::string& list);                 // "--lock 1,5"
std::optional<int> euroMaxOption(const std::optional<std::string>& text);  // 8, 10 or 12; nothing when not given

}  // namespace tombolix::cli
