#pragma once
// The two files of a hand-over in the program folder's "Tipps": the tip file the script names and the
// click script itself. Both are replaced atomically under the folder's lock.
#include <filesystem>
#include <string>
#include <vector>

#include "core/base/dates.h"

namespace tombolix {

// "Tipps/yyyymmdd.vlt" for the draw after the picker's date (followingDrawDate), rounded to a whole day.
std::filesystem::path handoverTipFile(const std::filesystem::path& programFolder, DayNumber pickerDay,
                                      int eurozahlMax = 10);
// "Tipps/yyyymmdd.vks" for today.
std::filesystem::path clickScriptFile(const std::filesystem::path& programFolder, DayNumber today);

// Creates "Tipps" when it is missing and replaces `file` (inside it) by these lines, Windows-1252 with
// CR LF. Throws std::runtime_error (FolderLockError included) naming the cause.
void writeHandoverTipFile(const std::filesystem::path& programFolder, const std::filesystem::path& file,
                          const std::vector<std::string>& lines);
// Replaces `file` by these bytes. Throws std::runtime_error.
void saveClickScript(const std::filesystem::path& programFolder, const std::filesystem::path& file,
                     const std::string& bytes);

}  // namespace tombolix
