#include "cli/help_text.h"

#include <set>
#include <vector>

namespace tombolix::cli {

namespace {

using Lines = std::vector<std::string_view>;

Lines linesOf(std::string_view text) {
    Lines lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

std::string_view between(std::string_view text, std::string_view from, std::string_view to) {
    const std::size_t start = text.find(from);
    if (start == std::string_view::npos) return {};
    const std::size_t end = text.find(to, start + from.size());
    return text.substr(start + from.size(), end == std::string_view::npos ? std::string_view::npos : end - start - from.size());
}

// Entries of lines: one starts where `starts` says, the lines after it belong to it.
template <class Starts>
std::vector<Lines> entriesOf(const Lines& lines, Starts starts) {
    std::vector<Lines> entries;
    for (const std::string_view line : lines) {
        if (starts(line)) entries.emplace_back();
        if (!entries.empty()) entries.back().push_back(line);
    }
    return entries;
}

// "--folder" and the like in a text.
std::set<std::string> flagsIn(std::string_view text) {
    std::set<std::string> flags;
    for (std::size_t at = text.find("--"); at != std::string_view::npos; at = text.find("--", at + 2)) {
        std::size_t end = at + 2;
        while (end < text.size() && ((text[end] >= 'a' && text[end] <= 'z') || (text[end] >= '0' && text[end] <= '9'))) ++end;
        if (end > at + 2) flags.insert(std::string(text.substr(at, end - at)));
    }
    return flags;
}

// "calc" of "       tombolix-cli calc [--folder …", "analyse params" of "… analyse params --from …".
std::string synopsisName(std::string_view line) {
    const std::size_t at = line.find("tombolix-cli ");
    std::string_view rest = line.substr(at + 13);
    std::string name(rest.substr(0, rest.find(' ')));
    if (name == "analyse" && rest.size() > 8) name += " " + std::string(rest.substr(8, rest.find(' ', 8) - 8));
    return name;
}

// "eval" of "  eval    a tip file …", "folders" of "  folders where …" (a name as long as the column),
// "analyse params" of "  analyse params" (a name on a line of its own).
std::string_view descriptionName(std::string_view line) {
    line.remove_prefix(2);
    if (const std::size_t gap = line.find("  "); gap != std::string_view::npos) return line.substr(0, gap);
    constexpr std::size_t kLongestName = 16;
    return line.size() <= kLongestName ? line : line.substr(0, line.find(' '));
}

bool names(std::string_view entry, std::string_view command) {
    return entry == command || (command == "analyse" && entry.starts_with("analyse "));
}

}  // namespace

std::string commandHelp(std::string_view usage, std::string_view command) {
    const std::size_t commandsAt = usage.find("\nCommands:\n");
    const Lines synopsis = linesOf(usage.substr(0, commandsAt));
    const Lines descriptions = linesOf(between(usage, "\nCommands:\n", "\nOptions:\n"));
    const Lines options = linesOf(between(usage, "\nOptions:\n", "\nExit codes"));
    const std::size_t exitAt = usage.find("\nExit codes");

    std::string help;
    std::string synopsisText;
    for (const Lines& entry : entriesOf(synopsis, [](std::string_view l) { return l.find("tombolix-cli ") != std::string_view::npos; })) {
        if (!names(synopsisName(entry.front()), command)) continue;
        for (const std::string_view line : entry) {
            std::string text(line);
            if (help.empty()) text.replace(0, text.find("tombolix-cli"), "Usage: ");
            help += text + "\n";
            synopsisText += text;
        }
    }
    if (help.empty()) return {};
    help += "\n";
    for (const Lines& entry : entriesOf(descriptions, [](std::string_view l) { return l.size() > 2 && l[2] != ' '; })) {
        if (!names(descriptionName(entry.front()), command)) continue;
        for (const std::string_view line : entry) help += std::string(line) + "\n";
    }
    std::set<std::string> wanted = flagsIn(synopsisText);
    wanted.insert("--help");
    help += "\nOptions:\n";
    for (const Lines& entry : entriesOf(options, [](std::string_view l) { return l.starts_with("  -"); })) {
        const std::string_view head = entry.front().substr(0, entry.front().find("  ", 2));
        bool shown = false;
        for (const std::string& flag : flagsIn(head)) shown = shown || wanted.contains(flag);
        if (!shown) continue;
        for (const std::string_view line : entry) help += std::string(line) + "\n";
    }
    if (exitAt != std::string_view::npos) help += std::string(usage.substr(exitAt));
    return help;
}

}  // namespace tombolix::cli
