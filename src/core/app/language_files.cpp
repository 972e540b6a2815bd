/*
 * Finds and reads the language files in the program folder's "land" subfolder: one base file
 * shared by all languages and three files suffixed with the language code. Each file is read
 * through readIfPossible, so an unreadable one leaves its field empty instead of stopping the
 * load. The base file's lines are grouped five at a time into records; the other files are kept as
 * raw lines, and fitLines pads or cuts such a list to a needed count.
 */
#include "app/language_files.h"

#include <stdexcept>
#include <string>

#include "app/convert.h"
#include "app/text_codec.h"

namespace tombolix {

namespace {

constexpr std::size_t kRecordLines = 5;

bool isBlankOrControl(char c) {
    const auto byte = static_cast<unsigned char>(c);
    // Bytes up to the space and DEL are trimmable; bytes above 0x7F, as in UTF-8 text, are kept.
    return byte <= 0x20 || byte == 0x7F;
}

// A file that exists but cannot be read (no permission, not a regular file, too large) counts as missing:
// the program then shows its built-in texts instead of refusing to start.
std::optional<std::vector<std::string>> readIfPossible(const std::filesystem::path& path) {
    try {
        return readTextLines(path);
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

}  // namespace

LanguageFilePaths languageFilePaths(const std::filesystem::path& programFolder, std::string_view code) {
    const std::filesystem::path land = programFolder / "land";
    // With code "de" this gives Tombolix.txt.de, Radio.txt.de and meldungen.txt.de, while the base
    // Tombolix.txt has no suffix.
    const std::string suffix = "." + std::string(code);
    LanguageFilePaths paths;
    paths.base = land / "Tombolix.txt";
    paths.language = land / ("Tombolix.txt" + suffix);
    paths.options = land / ("Radio.txt" + suffix);
    paths.messages = land / ("meldungen.txt" + suffix);
    return paths;
}

LanguageFiles loadLanguageFiles(const std::filesystem::path& programFolder, std::string_view code) {
    const LanguageFilePaths paths = languageFilePaths(programFolder, code);
    LanguageFiles files;
    if (const auto base = readIfPossible(paths.base)) files.records = parseBaseRecords(*base);
    files.languageLines = readIfPossible(paths.language);
    files.optionLines = readIfPossible(paths.options);
    files.messageLines = readIfPossible(paths.messages);
    return files;
}

std::vector<BaseRecord> parseBaseRecords(const std::vector<std::string>& lines) {
    static const std::string kEmpty;
    const auto line = [&](std::size_t i) -> const std::string& { return i < lines.size() ? lines[i] : kEmpty; };
    std::vector<BaseRecord> records;
    // Rounds up: 7 lines reserve (7 + 4) / 5 = 2 records.
    records.reserve((lines.size() + kRecordLines - 1) / kRecordLines);
    for (std::size_t first = 0; first < lines.size(); first += kRecordLines) {
        BaseRecord& record = records.emplace_back();
        // Window and component names are trimmed; caption and hint are kept exactly as written.
        record.window = trimName(line(first));
        record.component = trimName(line(first + 1));
        record.caption = line(first + 2);
        record.hint = line(first + 3);
        record.charset = toInt(line(first + 4));
    }
    return records;
}

// The result is a view into the caller's text and is valid only as long as that text lives.
std::string_view trimName(std::string_view name) {
    while (!name.empty() && isBlankOrControl(name.front())) name.remove_prefix(1);
    while (!name.empty() && isBlankOrControl(name.back())) name.remove_suffix(1);
    return name;
}

std::vector<std::string> fitLines(std::vector<std::string> lines, std::size_t count) {
    // resize drops lines beyond count or appends empty strings up to it.
    lines.resize(count);
    return lines;
}

}  // namespace tombolix
