/*
 * Picks the program folder and the shipped-files folder from the executable's folder and two
 * environment variables. programPlaces looks for the shipped folder first, because finding one
 * marks the program as installed. firstFound then resolves a file across such folders in order.
 */
#include "core/settings/install_layout.h"

#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace tombolix {

namespace fs = std::filesystem;

UserEnvironment processEnvironment() {
    const auto variable = [](const char* name) {
        const char* value = std::getenv(name);
        // An unset variable reads as empty, so it counts the same as one set to nothing.
        return std::string(value ? value : "");
    };
    return {variable("XDG_DATA_HOME"), variable("HOME")};
}

// Creating a file needs both write and search permission on the folder.
bool folderWritable(const fs::path& folder) { return ::access(folder.c_str(), W_OK | X_OK) == 0; }

fs::path defaultProgramFolder(const fs::path& executableFolder, bool installed, const UserEnvironment& environment) {
    if (!installed) return executableFolder;
    // Relative values are not meant for this: the data folder must not move with the current folder.
    if (!environment.xdgDataHome.empty() && fs::path(environment.xdgDataHome).is_absolute())
        return fs::path(environment.xdgDataHome) / "Tombolix";
    if (!environment.home.empty()) return fs::path(environment.home) / ".local" / "share" / "Tombolix";
    return fs::current_path() / "Tombolix";
}

fs::path shippedFolder(const fs::path& executableFolder) {
    // Only when the last component is exactly "bin": /usr/bin gives /usr/share/tombolix if that is
    // a folder.
    if (executableFolder.filename() != "bin") return {};
    const fs::path shared = executableFolder.parent_path() / "share" / "tombolix";
    std::error_code ec;
    return fs::is_directory(shared, ec) ? shared : fs::path();
}

ProgramPlaces programPlaces(const fs::path& executableFolder, const UserEnvironment& environment) {
    ProgramPlaces places;
    places.shipped = shippedFolder(executableFolder);
    const bool installed = !places.shipped.empty() || !folderWritable(executableFolder);
    places.folder = defaultProgramFolder(executableFolder, installed, environment);
    // A program run from its build folder keeps the shipped files beside itself, for any program folder.
    std::error_code ec;
    if (places.shipped.empty() && fs::is_directory(executableFolder / "land", ec)) places.shipped = executableFolder;
    return places;
}

fs::path firstFound(const std::vector<fs::path>& folders, const fs::path& relative) {
    fs::path first;
    for (const fs::path& folder : folders) {
        if (folder.empty()) continue;
        if (first.empty()) first = folder / relative;
        std::error_code ec;
        // An error from exists counts as not found; when no folder holds the file, the first
        // folder's path is returned.
        if (fs::exists(folder / relative, ec)) return folder / relative;
    }
    return first;
}

}  // namespace tombolix
