/*
 * Converts between slate rows, tip-file lines and the list view's tab-separated lines, and saves
 * the kept tip list as a pair of text and tip files. saveTipList and finishTipListSave share
 * completePair. The bytes go first into the pending file, whose presence marks a pair save still
 * to be completed. Every save runs under a FolderLock on the folder.
 */
#include "core/slate/tip_file.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "core/base/atomic_file.h"
#include "core/base/file_access.h"
#include "core/base/folder_lock.h"
#include "core/base/text_codec.h"
#include "core/slate/slate_rules.h"

namespace tombolix {

std::vector<std::string> slateTipFileLines(const SlateFieldTexts& slate) {
    std::vector<std::string> lines;
    for (const auto& row : slate) {
        // A row with an empty first field is skipped, so later rows move up on reload; the other
        // six fields are joined even when empty, as in "3,,,,,2,5".
        if (row[0].empty()) continue;
        std::string line = row[0];
        for (std::size_t i = 1; i < row.size(); ++i) line += "," + row[i];
        lines.push_back(line);
    }
    return lines;
}

std::array<std::string, 7> splitTipLine(const std::string& line) {
    std::array<std::string, 7> fields;
    std::string rest = line;
    for (std::size_t i = 0; i < 6; ++i) {
        const auto comma = rest.find(',');
        // Once the commas run out, the remaining slots up to index 5 stay empty and all the rest
        // lands in field 6: "3,12" gives "3" in field 0 and "12" in field 6.
        if (comma == std::string::npos) continue;
        fields[i] = rest.substr(0, comma);
        rest.erase(0, comma + 1);
    }
    fields[6] = rest;
    return fields;
}

SlateFieldTexts loadSlateTipFile(const std::filesystem::path& file, int euroMax) {
    return slateFromTipLines(readTextLines(file), euroMax);
}

SlateFieldTexts slateFromTipLines(const std::vector<std::string>& lines, int euroMax) {
    SlateFieldTexts slate;
    for (std::size_t r = 0; r < slate.size(); ++r) {
        const auto fields = splitTipLine(r < lines.size() ? lines[r] : std::string());
        // Fields 0–4 are checked against 50 and fields 5–6 against euroMax.
        for (std::size_t i = 0; i < 7; ++i) slate[r][i] = normaliseField(fields[i], i < 5 ? 50 : euroMax);
    }
    return slate;
}

std::vector<std::string> loadTipListFile(const std::filesystem::path& file) {
    return listLinesFromTipFile(readTextLines(file));
}

std::vector<std::string> listLinesFromTipFile(std::vector<std::string> lines) {
    // Only commas change, so tab-separated lines pass through as they are.
    for (std::string& line : lines) std::replace(line.begin(), line.end(), ',', '\t');
    return lines;
}

namespace {

void replaceOrThrow(const std::filesystem::path& file, const std::string& bytes) {
    std::string error;
    if (!replaceFileAtomically(file, bytes, &error)) throw std::runtime_error(error);
}

// Replacement order: the text file first, then the tip file; saveTipList replaces index 0 itself
// and passes 1.
constexpr const char* kPair[] = {kTipListTextFile, kTipListTipFile};

// The files of the pair from `first` on get the bytes, then the pending file goes. The caller holds the lock.
void completePair(const std::filesystem::path& folder, const std::string& bytes, std::size_t first) {
    // The pending file is removed only after every replacement has succeeded; a throw leaves it in
    // place for finishTipListSave.
    for (std::size_t i = first; i < std::size(kPair); ++i) replaceOrThrow(folder / kPair[i], bytes);
    std::filesystem::remove(folder / kTipListPendingFile);
    syncFolder(folder);
}

}  // namespace

void saveTipList(const std::filesystem::path& folder, const std::vector<std::string>& lines) {
    const FolderLock lock(folder);
    const std::string bytes = encodeAnsiLines(lines);
    // The pending file is complete before either target is touched, so a save killed after this
    // point can be finished from it.
    replaceOrThrow(folder / kTipListPendingFile, bytes);
    std::string error;
    if (!replaceFileAtomically(folder / kTipListTextFile, bytes, &error)) {
        // Nothing was changed (a folder or a read-only file in the way, a full disk): nothing to finish later.
        std::error_code ignored;
        std::filesystem::remove(folder / kTipListPendingFile, ignored);
        throw std::runtime_error(error);
    }
    completePair(folder, bytes, 1);
}

bool finishTipListSave(const std::filesystem::path& folder) {
    const FolderLock lock(folder);
    std::error_code ec;
    // symlink_status does not follow links, so only a plain pending file counts as work to finish.
    if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(folder / kTipListPendingFile, ec))) return false;
    // Starts again from index 0 and rewrites both files, because the killed save may have stopped
    // before either replacement.
    completePair(folder, readRegularFile(folder / kTipListPendingFile), 0);
    return true;
}

void saveTipListText(const std::filesystem::path& folder, const std::vector<std::string>& lines) {
    const FolderLock lock(folder);
    // Writes directly, without the pending file, and leaves the tip file untouched.
    writeAnsiLines(folder / kTipListTextFile, lines);
}

}  // namespace tombolix
