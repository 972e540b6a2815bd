// Program entry of the command-line program.
#include <clocale>
#include <filesystem>
#include <iostream>
#include <system_error>

#include "cli.h"

int main(int argc, char* argv[]) {
    std::setlocale(LC_ALL, "");
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    const std::string folder = ec ? std::filesystem::current_path().string() : exe.parent_path().string();
    return tombolix::cli::run(std::vector<std::string>(argv + 1, argv + argc), folder, std::cout, std::cerr);
}
