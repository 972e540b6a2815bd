#pragma once
// The help of tombolix-cli, kept as one entry per command: its synopsis, what it does and the text of each
// of its options for it. The whole --help, each command's --help and the lines after a usage error are
// made from these entries, so none of them says other than the others.
#include <string>
#include <string_view>
#include <vector>

namespace tombolix::cli {

struct OptionText {
    std::string_view option;  // "--seed N", as the synopsis writes it
    std::string_view text;    // what it does for this command
};

struct CommandText {
    std::string_view name;         // "calc", "analyse params"
    std::string_view synopsis;     // what follows "tombolix-cli NAME"
    std::string_view description;
    std::vector<OptionText> options;  // the command's own options; --folder, --settings and --language are shared
};

// Every command, in the order the help shows them.
const std::vector<CommandText>& commandTexts();

// The whole usage text (--help).
std::string usageText();

// One command's part: its synopsis lines, its description, each option its synopsis names with the text
// for this command, then the exit codes. "analyse" gives both analyses. Empty for an unknown command.
std::string commandHelp(std::string_view command);

// What follows the message of a bad command line: the command's synopsis and where its help is, or the
// commands there are when the command is unknown (empty).
std::string usageHint(std::string_view command);

}  // namespace tombolix::cli
