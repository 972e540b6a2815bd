/*
 * Builds the two hand-over paths inside the program folder's "Tipps" and writes their contents
 * there. The path functions only compose names. Each writer holds the program folder's lock for
 * the whole call, creates the missing folder and then writes, so the file's parent is expected to
 * be that folder. Failures come out as std::runtime_error carrying a text from the message table.
 */
#include "core/handover/click_script_files.h"

#include "core/draws/euro_range.h"

#include <stdexcept>
#include <system_error>

#include "core/base/atomic_file.h"
#include "core/base/folder_lock.h"
#include "core/settings/message_table.h"
#include "core/base/text_codec.h"

namespace tombolix {

namespace {

std::filesystem::path tipsFolder(const std::filesystem::path& programFolder) { return programFolder / "Tipps"; }

// Creates every missing level of the parent, and an existing folder gives no error. The error_code
// form keeps the filesystem exception from escaping, so the user sees the table's message with the
// system's reason instead.
void makeFolderOf(const std::filesystem::path& file) {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    if (error)
        throw std::runtime_error(message(Msg::FolderCannotCreate, {file.parent_path().string(), systemReason(error)}));
}

}  // namespace

std::filesystem::path handoverTipFile(const std::filesystem::path& programFolder, DayNumber pickerDay,
                                      int eurozahlMax) {
    return tipsFolder(programFolder) / (formatFileDate(roundHalfEven(followingDrawDate(pickerDay, eurozahlMax))) + ".vlt");
}

std::filesystem::path clickScriptFile(const std::filesystem::path& programFolder, DayNumber today) {
    return tipsFolder(programFolder) / (formatFileDate(today) + ".vks");
}

void writeHandoverTipFile(const std::filesystem::path& programFolder, const std::filesystem::path& file,
                          const std::vector<std::string>& lines) {
    const FolderLock lock(programFolder);
    makeFolderOf(file);
    writeAnsiLines(file, lines);
}

void saveClickScript(const std::filesystem::path& programFolder, const std::filesystem::path& file,
                     const std::string& bytes) {
    const FolderLock lock(programFolder);
    makeFolderOf(file);
    // Filled by replaceFileAtomically with the reason for a failure, which then becomes part of
    // the message.
    std::string why;
    if (!replaceFileAtomically(file, bytes, &why)) throw std::runtime_error(message(Msg::FileUnwritable, {why}));
}

}  // namespace tombolix
