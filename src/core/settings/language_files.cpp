/*
 * Finds, reads, parses and writes the language files of the folder land. languageFilesInUse
 * resolves each of the four relative file names against the program folder and then the shipped
 * folder, and both languageFilesPresent and loadLanguageFiles work from that result.
 * loadLanguageFiles turns the base file into five-line BaseRecords through parseBaseRecords and
 * keeps the other three files as raw lines; an unreadable file is left empty, so
 * missingLanguageFiles can name it. In the other direction, baseFileLines and languageFileLines
 * flatten records back into lines, realignLanguageLines carries a translation over to a changed
 * base file, and writeUtf8Lines stores the result.
 */
#include "core/settings/language_files.h"

#include <deque>
#include <map>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>

#include "core/base/atomic_file.h"
#include "core/base/convert.h"
#include "core/base/text_codec.h"
#include "core/settings/install_layout.h"

namespace tombolix {

namespace {

// Lines per base-file record: window, component, caption, hint and character set. Every offset,
// reserve and stride in this file counts in steps of this size.
constexpr std::size_t kRecordLines = 5;

bool isBlankOrControl(char c) {
    const auto byte = static_cast<unsigned char>(c);
    // Space (0x20), every byte below it, and DEL (0x7F) count. Bytes 0x80 and above never do, so
    // UTF-8 letters at the edges of a name are kept.
    return byte <= 0x20 || byte == 0x7F;
}

// A file that exists but cannot be read (no permission, not a regular file, too large) counts as missing:
// the program then shows its built-in texts instead of refusing to start.
std::optional<std::vector<std::string>> readIfPossible(const std::filesystem::path& path) {
    try {
        // A std::runtime_error from readTextLines, or any type derived from it, becomes nullopt
        // here, so the caller treats the file as absent.
        return readTextLines(path);
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

}  // namespace

LanguageFilePaths languageFilePaths(const std::filesystem::path& programFolder, std::string_view code) {
    // With an empty programFolder, as languageFilesInUse and missingLanguageFiles pass it, the
    // paths come out relative. For code fr, options is then land/Radio.txt.fr.
    const std::filesystem::path land = programFolder / "land";
    const std::string suffix = "." + std::string(code);
    LanguageFilePaths paths;
    // The base file carries no language suffix, so it is the same path for every code.
    paths.base = land / "Tombolix.txt";
    paths.language = land / ("Tombolix.txt" + suffix);
    paths.options = land / ("Radio.txt" + suffix);
    paths.messages = land / ("meldungen.txt" + suffix);
    return paths;
}

LanguageFilePaths languageFilesInUse(const std::filesystem::path& programFolder, std::string_view code,
                                     const std::filesystem::path& shippedFolder) {
    // Relative names only, so firstFound can try each one under both folders.
    const LanguageFilePaths names = languageFilePaths({}, code);
    const auto inUse = [&](const std::filesystem::path& relative) {
        // The order of this list puts the program folder ahead of shippedFolder.
        return firstFound({programFolder, shippedFolder}, relative);
    };
    // The braces fill base, language, options and messages in the field order of
    // LanguageFilePaths.
    return {inUse(names.base), inUse(names.language), inUse(names.options), inUse(names.messages)};
}

bool languageFilesPresent(const std::filesystem::path& programFolder, std::string_view code,
                          const std::filesystem::path& shippedFolder) {
    const LanguageFilePaths paths = languageFilesInUse(programFolder, code, shippedFolder);
    // Checks exactly the paths loadLanguageFiles would read. The first one that is not a regular
    // file makes the whole language unavailable.
    for (const std::filesystem::path* path : {&paths.base, &paths.language, &paths.options, &paths.messages}) {
        std::error_code ec;
        // The error_code overload turns a filesystem error into a plain false instead of an
        // exception.
        if (!std::filesystem::is_regular_file(*path, ec)) return false;
    }
    return true;
}

LanguageFiles loadLanguageFiles(const std::filesystem::path& programFolder, std::string_view code,
                                const std::filesystem::path& shippedFolder) {
    const LanguageFilePaths paths = languageFilesInUse(programFolder, code, shippedFolder);
    LanguageFiles files;
    // Only the base file sets baseFound. When it is absent, records stays empty.
    if (const auto base = readIfPossible(paths.base)) {
        files.baseFound = true;
        files.records = parseBaseRecords(*base);
    }
    // An unreadable file stays nullopt, while a readable empty file gives an empty vector, so only
    // the former counts as missing.
    files.languageLines = readIfPossible(paths.language);
    files.optionLines = readIfPossible(paths.options);
    files.messageLines = readIfPossible(paths.messages);
    return files;
}

std::vector<std::string> missingLanguageFiles(const LanguageFiles& files, std::string_view code) {
    // Only file names are reported: filename() drops the folders, whichever folder was searched.
    const LanguageFilePaths paths = languageFilePaths({}, code);
    std::vector<std::string> missing;
    if (!files.baseFound) missing.push_back(paths.base.filename().string());
    if (!files.languageLines) missing.push_back(paths.language.filename().string());
    if (!files.optionLines) missing.push_back(paths.options.filename().string());
    if (!files.messageLines) missing.push_back(paths.messages.filename().string());
    return missing;
}

std::vector<BaseRecord> parseBaseRecords(const std::vector<std::string>& lines) {
    static const std::string kEmpty;
    // An index past the end reads as an empty line, so a last record with fewer than five lines
    // still parses.
    const auto line = [&](std::size_t i) -> const std::string& { return i < lines.size() ? lines[i] : kEmpty; };
    std::vector<BaseRecord> records;
    records.reserve((lines.size() + kRecordLines - 1) / kRecordLines);
    for (std::size_t first = 0; first < lines.size(); first += kRecordLines) {
        BaseRecord& record = records.emplace_back();
        // trimName returns a view; assigning it to the string field copies the trimmed name.
        record.window = trimName(line(first));
        record.component = trimName(line(first + 1));
        record.caption = line(first + 2);
        record.hint = line(first + 3);
        record.charset = toInt(line(first + 4));
    }
    return records;
}

namespace {

const std::string& singleLine(const std::string& text) {
    // A CR or LF inside a text would become an extra line once the file is written and read back,
    // shifting every later record.
    if (text.find_first_of("\r\n") != std::string::npos)
        throw std::invalid_argument("a text of the language files holds a line break: " + text);
    return text;
}

}  // namespace

std::vector<std::string> baseFileLines(const std::vector<BaseRecord>& records) {
    std::vector<std::string> lines;
    lines.reserve(records.size() * kRecordLines);
    // A missing charset is written as 0, so the file reads back 0 and not none.
    for (const BaseRecord& r : records)
        lines.insert(lines.end(), {singleLine(r.window), singleLine(r.component), singleLine(r.caption),
                                   singleLine(r.hint), std::to_string(r.charset.value_or(0))});
    return lines;
}

std::vector<std::string> languageFileLines(const std::vector<BaseRecord>& records) {
    std::vector<std::string> lines;
    lines.reserve(records.size() * 2);
    // Two lines per record, in record order: this is the 2*index layout that realignLanguageLines
    // expects in oldLines.
    for (const BaseRecord& r : records) lines.insert(lines.end(), {singleLine(r.caption), singleLine(r.hint)});
    return lines;
}

std::vector<std::string> realignLanguageLines(const std::vector<BaseRecord>& oldRecords,
                                              const std::vector<std::string>& oldLines,
                                              const std::vector<BaseRecord>& newRecords,
                                              std::vector<std::size_t>* untranslated) {
    // Each name's old record indexes, used up front to back.
    std::map<std::pair<std::string, std::string>, std::deque<std::size_t>> oldIndexes;
    // Indexes go in ascending order, so each deque's front is the earliest unused old record with
    // that name.
    for (std::size_t r = 0; r < oldRecords.size(); ++r)
        oldIndexes[{oldRecords[r].window, oldRecords[r].component}].push_back(r);
    std::vector<std::string> lines;
    lines.reserve(newRecords.size() * 2);
    for (std::size_t r = 0; r < newRecords.size(); ++r) {
        const BaseRecord& record = newRecords[r];
        auto found = oldIndexes.find({record.window, record.component});
        // A match is taken only when the old language file really holds both lines of that old
        // record. A record whose lines lie past the end of a short old file falls back to the base
        // texts.
        if (found != oldIndexes.end() && !found->second.empty() && 2 * found->second.front() + 1 < oldLines.size()) {
            const std::size_t old = found->second.front();
            // Popping hands a repeated name the next old record. For example, old indexes 3 and 7
            // for the same pair go to its first and second occurrence in newRecords.
            found->second.pop_front();
            lines.insert(lines.end(), {oldLines[2 * old], oldLines[2 * old + 1]});
            continue;
        }
        lines.insert(lines.end(), {record.caption, record.hint});
        // The index recorded is the position in newRecords. A null pointer skips the recording.
        if (untranslated) untranslated->push_back(r);
    }
    return lines;
}

void writeUtf8Lines(const std::filesystem::path& path, const std::vector<std::string>& lines) {
    // UTF-8 byte-order mark at the start of the file.
    std::string bytes = "\xEF\xBB\xBF";
    // Every line ends with CR LF, the last one included.
    for (const std::string& line : lines) bytes += line + "\r\n";
    std::string why;
    // `why` carries the reason from replaceFileAtomically, appended after the fixed wording.
    if (!replaceFileAtomically(path, bytes, &why)) throw std::runtime_error("Cannot write file " + why);
}

// The result is a view into the caller's characters, so that storage must outlive it.
std::string_view trimName(std::string_view name) {
    while (!name.empty() && isBlankOrControl(name.front())) name.remove_prefix(1);
    while (!name.empty() && isBlankOrControl(name.back())) name.remove_suffix(1);
    return name;
}

std::vector<std::string> fitLines(std::vector<std::string> lines, std::size_t count) {
    // resize cuts to `count` lines or appends empty strings. A count of 0 gives an empty vector.
    lines.resize(count);
    return lines;
}

}  // namespace tombolix
