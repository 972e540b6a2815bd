#pragma once
// The help of one command, cut from the one usage text, so a command's help never says other than the whole.
#include <string>
#include <string_view>

namespace tombolix::cli {

// command: "update", "analyse params", or "analyse" for both analyses. Its synopsis lines, its description,
// the options its synopsis names (and --help), then the exit codes. Empty when the text has no such command.
std::string commandHelp(std::string_view usage, std::string_view command);

}  // namespace tombolix::cli
