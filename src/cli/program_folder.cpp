#include "cli/program_folder.h"

#include <filesystem>
#include <ostream>
#include <system_error>

namespace tombolix::cli {

namespace fs = std::filesystem;

namespace {

void check(const fs::path& path, const std::string& missing, const std::string& what, fs::file_type wanted) {
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (status.type() == fs::file_type::not_found) throw FileProblem(missing + path.string());
    if (ec) throw FileProblem("cannot reach " + what + " " + path.string() + ": " + ec.message());
    if (status.type() != wanted)
        throw FileProblem(path.string() + (wanted == fs::file_type::directory ? " is not a folder" : " is not a regular file"));
}

}  // namespace

DrawFile checkedDrawFile(const std::string& folder) {
    check(folder, "program folder not found: ", "the program folder", fs::file_type::directory);
    DrawFile file(folder);
    check(file.path(), "no draw file ", "the draw file", fs::file_type::regular);
    return file;
}

DrawFileContent readDrawFileOf(const std::string& folder, std::ostream& err) {
    DrawFileContent content = checkedDrawFile(folder).read();
    if (content.strayBytes > 0)
        err << "tombolix-cli: warning: the draw file is damaged; " << content.strayBytes
            << " bytes at its end are no whole draw and were not read\n";
    if (content.undatedDraws > 0)
        err << "tombolix-cli: warning: the draw file is damaged; " << content.undatedDraws
            << " draws have no real date and show as ??.??.????\n";
    return content;
}

FileSettingsStore loadSettings(const std::string& file, std::ostream& err) {
    FileSettingsStore store(file);
    if (!store.loadError().empty())
        err << "tombolix-cli: warning: cannot read the settings (" << store.loadError()
            << "); the defaults are used\n";
    return store;
}

}  // namespace tombolix::cli
