#pragma once
// Newer click-script templates from the vendor's server: what to ask for, whether the answer is newer than
// the local template, and how it replaces it (the old one kept as ".bak").
#include <filesystem>
#include <optional>
#include <string>

namespace tombolix {

// The address of the template's newest version: base + "/scripts/" + file name + ".txt". Only an https
// base is asked, since the answer becomes a script that drives the browser; anything else gives nothing.
// `plainHttp` also takes http, for a test server that speaks no TLS.
std::optional<std::string> templateUpdateAddress(const std::string& base, const std::filesystem::path& templateFile,
                                                 bool plainHttp = false);

// The template's last write in seconds since 1970 (UTC); nothing when it does not exist.
std::optional<long long> templateWriteTime(const std::filesystem::path& templateFile);

// Whether an answer modified at `lastModified` (seconds since 1970, 0 = unknown) is newer than the local
// template; a template that does not exist is never created.
bool isNewerTemplate(long long lastModified, const std::filesystem::path& templateFile);

// Keeps the template as "NAME.vks.bak", then replaces it by `body`: both complete new files renamed over
// the old ones, under the lock of the program folder. Throws std::runtime_error; the template is then
// unchanged.
void replaceTemplate(const std::filesystem::path& programFolder, const std::filesystem::path& templateFile,
                     const std::string& body);

}  // namespace tombolix
