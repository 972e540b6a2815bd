/*
 * Decides whether the server holds a newer click-script template and swaps it in. Building the
 * address and comparing the times are pure checks a caller makes first. replaceTemplate then
 * writes the backup before the template, both while the program folder's lock is held.
 */
#include "core/handover/click_script_update.h"

#include <sys/stat.h>

#include <stdexcept>

#include "core/base/atomic_file.h"
#include "core/base/file_access.h"
#include "core/base/folder_lock.h"
#include "core/settings/message_table.h"

namespace tombolix {

std::optional<std::string> templateUpdateAddress(const std::string& base, const std::filesystem::path& templateFile,
                                                 bool plainHttp) {
    const bool https = base.rfind("https://", 0) == 0;
    const bool http = plainHttp && base.rfind("http://", 0) == 0;
    if (!https && !http) return std::nullopt;
    return base + "/scripts/" + templateFile.filename().string() + ".txt";
}

std::optional<long long> templateWriteTime(const std::filesystem::path& templateFile) {
    struct stat info {};
    if (::stat(templateFile.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    return static_cast<long long>(info.st_mtime);
}

bool isNewerTemplate(long long lastModified, const std::filesystem::path& templateFile) {
    const std::optional<long long> local = templateWriteTime(templateFile);
    // The comparison is strictly greater, so an equal time stamp keeps the local file.
    return local && lastModified > *local;
}

void replaceTemplate(const std::filesystem::path& programFolder, const std::filesystem::path& templateFile,
                     const std::string& body) {
    const FolderLock lock(programFolder);
    const std::string old = readRegularFile(templateFile);
    std::filesystem::path backup = templateFile;
    backup += ".bak";
    std::string why;
    // The backup is written first, so when it cannot be written the throw comes before the
    // template is touched.
    if (!replaceFileAtomically(backup, old, &why)) throw std::runtime_error(message(Msg::FileUnwritable, {why}));
    if (!replaceFileAtomically(templateFile, body, &why)) throw std::runtime_error(message(Msg::FileUnwritable, {why}));
}

}  // namespace tombolix
