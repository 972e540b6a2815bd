#pragma once
// Where the form filler is installed. The first place that names it wins:
// 1. the stored folder ("Path"): its "tastler", "Tastler" or "Tastler.exe", the first that exists; when
//    none does, "Tastler.exe", which the caller then finds missing and offers the installation. The
//    native names come first because only they run here; "Tastler.exe" is what a Windows set-up leaves;
// 2. beside the program: "Tastler/tastler.exe" in the folder whose name follows the vendor's name in the
//    program folder's path, when that file exists;
// 3. an executable "tastler" on the search path.
#include <cstddef>
#include <filesystem>
#include <string>

namespace tombolix {

// A longer program path or parameter is refused before anything is started.
inline constexpr std::size_t kMaxHandoverArgument = 1024;

struct FormFillerPlaces {
    std::string storedFolder;   // the setting "Path"; empty when not set
    std::string programFolder;  // ends with a separator
    std::string searchPath;     // the PATH variable: folders separated by ':'
};

// The vendor rule: the program folder cut after "VARNHOLT" (any case) and the one character after it, then
// "Tastler/tastler.exe"; the path keeps its own spelling. Empty when the name does not occur.
std::string vendorFormFiller(const std::string& programFolder);

// The form filler to start, empty when no place names one. Only the stored folder can name a file that
// does not exist.
std::filesystem::path findFormFiller(const FormFillerPlaces& places);

}  // namespace tombolix
