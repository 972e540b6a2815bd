#pragma once
// Where the program keeps its files. Started from its build tree or a copy the user owns, it keeps
// everything in the folder of its executable. Installed (that folder is not the user's to write), it keeps
// the user's files in the user's data folder and finds the files it ships in share/tombolix beside bin/.
#include <filesystem>
#include <string>
#include <vector>

namespace tombolix {

struct UserEnvironment {
    std::string xdgDataHome;  // $XDG_DATA_HOME, empty when unset
    std::string home;         // $HOME
};

// The environment of this process.
UserEnvironment processEnvironment();

// Whether this process may create files in the folder.
bool folderWritable(const std::filesystem::path& folder);

// The program folder when none is given: the executable's folder unless installed, else
// $XDG_DATA_HOME/Tombolix, else $HOME/.local/share/Tombolix (the current folder without either).
std::filesystem::path defaultProgramFolder(const std::filesystem::path& executableFolder, bool installed,
                                           const UserEnvironment& environment);

// The folder of the shipped read-only files of an installed program: <prefix>/share/tombolix for an
// executable in <prefix>/bin. Empty when there is none, as in a build tree.
std::filesystem::path shippedFolder(const std::filesystem::path& executableFolder);

// Both for the executable in this folder: an installed program (share/tombolix beside bin/, or a folder
// the user may not write) keeps the user's files in the data folder; any other keeps them beside itself.
struct ProgramPlaces {
    std::filesystem::path folder;   // the program folder, unless --folder names another
    std::filesystem::path shipped;  // the shipped files: an installed program's share folder, a build
                                    // folder's program folder when it holds "land", or empty
};
ProgramPlaces programPlaces(const std::filesystem::path& executableFolder, const UserEnvironment& environment);

// The file `relative` from the first folder that has it, so a user's own file wins over a shipped one;
// in the first folder when none has it. Empty folders are passed over.
std::filesystem::path firstFound(const std::vector<std::filesystem::path>& folders, const std::filesystem::path& relative);

}  // namespace tombolix
