#pragma once
// The run-time texts of the program, addressed by a zero-based index.
#include <filesystem>
#include <string>
#include <vector>

namespace tombolix {

class MessageTable {
public:
    // Holds the built-in German texts (69 lines).
    MessageTable();

    // Line index, or empty text beyond the end of the table.
    const std::string& text(std::size_t index) const;
    std::size_t size() const { return lines_.size(); }

    // Replaces the whole table; every line is cut at 4096 characters.
    void replace(std::vector<std::string> lines);
    // Replaces the table with the lines of a message file (any encoding readTextLines accepts).
    // Throws std::runtime_error if the file cannot be read; the table stays as it was then.
    void load(const std::filesystem::path& messageFile);
    void resetToDefaults();

    static const std::vector<std::string>& defaults();

private:
    std::vector<std::string> lines_;
};

}  // namespace tombolix
