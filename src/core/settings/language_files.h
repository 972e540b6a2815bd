#pragma once
// The language files of the folder "land": the base file with one record per translatable component,
// and per language a caption/hint file, the option texts and the message table.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tombolix {

// One record of the base file: five lines. The names are kept trimmed, since that is how they compare;
// caption and hint are kept as they stand.
struct BaseRecord {
    std::string window;
    std::string component;
    std::string caption;
    std::string hint;
    std::optional<std::int32_t> charset;  // Windows character-set number; none when the line is no integer
};

// What one language brings. A file that is missing is simply not used.
struct LanguageFiles {
    bool baseFound = false;                                  // without a base file nothing is applied
    std::vector<BaseRecord> records;
    std::optional<std::vector<std::string>> languageLines;   // caption, hint per record
    std::optional<std::vector<std::string>> optionLines;     // the Euro-number option groups' texts
    std::optional<std::vector<std::string>> messageLines;    // message table, line 1 = index 0
};

struct LanguageFilePaths {
    std::filesystem::path base;      // land/Tombolix.txt
    std::filesystem::path language;  // land/Tombolix.txt.<code>
    std::filesystem::path options;   // land/Radio.txt.<code>
    std::filesystem::path messages;  // land/meldungen.txt.<code>
};

LanguageFilePaths languageFilePaths(const std::filesystem::path& programFolder, std::string_view code);

// The copy of each file the program reads, as the window and the command line both find it: the program
// folder's own, else the one in `shippedFolder` (an installed program's share folder; may be empty). A file
// neither has is named in the program folder.
LanguageFilePaths languageFilesInUse(const std::filesystem::path& programFolder, std::string_view code,
                                     const std::filesystem::path& shippedFolder);

// Reads whatever of the four files exists, each from languageFilesInUse; throws nothing.
LanguageFiles loadLanguageFiles(const std::filesystem::path& programFolder, std::string_view code,
                                const std::filesystem::path& shippedFolder = {});

// Whether all four files of the language are there, in either folder: only such a language can be chosen.
bool languageFilesPresent(const std::filesystem::path& programFolder, std::string_view code,
                          const std::filesystem::path& shippedFolder = {});

// The names of the files a language needs and lacks: the base file, its caption/hint file, option texts
// and message table. Applied without one of them, the window would speak two languages at once.
std::vector<std::string> missingLanguageFiles(const LanguageFiles& files, std::string_view code);

// Base file lines → records of five lines; a short last record gets empty lines for the missing ones.
std::vector<BaseRecord> parseBaseRecords(const std::vector<std::string>& lines);

// The base file's lines for these records: five per record, the character set as a decimal integer
// (0 when it has none). Throws std::invalid_argument for a text with a line break, which would shift
// every later record.
std::vector<std::string> baseFileLines(const std::vector<BaseRecord>& records);
// A language file's lines for these records: caption and hint of each.
std::vector<std::string> languageFileLines(const std::vector<BaseRecord>& records);
// A language file moved onto a new base file: every record keeps the caption and hint it had under the
// old base file (found by window and component name; a name that occurs twice pairs up in order). A
// record new to the base file gets the base file's own texts, and its index goes to `untranslated`.
std::vector<std::string> realignLanguageLines(const std::vector<BaseRecord>& oldRecords,
                                              const std::vector<std::string>& oldLines,
                                              const std::vector<BaseRecord>& newRecords,
                                              std::vector<std::size_t>* untranslated = nullptr);
// Replaces the file atomically by the lines in UTF-8 with a byte-order mark and CR LF, so that every
// language's characters survive. Throws std::runtime_error on failure.
void writeUtf8Lines(const std::filesystem::path& path, const std::vector<std::string>& lines);

// Without leading and trailing blanks and control characters.
std::string_view trimName(std::string_view name);

// Exactly `count` lines: cut, or padded with empty ones (a short message file leaves the rest empty).
std::vector<std::string> fitLines(std::vector<std::string> lines, std::size_t count);

}  // namespace tombolix
