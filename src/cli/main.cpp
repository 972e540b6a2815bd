// Program entry of the command-line program.
#include <clocale>
#include <filesystem>
#include <iostream>
#include <system_error>

#include "core/settings/install_layout.h"
#include "cli/cli.h"

int main(int argc, char* argv[]) {
    std::setlocale(LC_ALL, "");
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    const std::filesystem::path exeFolder = ec ? std::filesystem::current_path() : exe.parent_path();
    const tombolix::ProgramPlaces places = tombolix::programPlaces(exeFolder, tombolix::processEnvironment());
    // An installed program's data folder is made on first use, as the window makes it.
    if (places.folder != exeFolder) std::filesystem::create_directories(places.folder, ec);
    return tombolix::cli::run(std::vector<std::string>(argv + 1, argv + argc), places.folder.string(), std::cout,
                              std::cerr, places.shipped.string());
}
