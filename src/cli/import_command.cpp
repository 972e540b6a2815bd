#include "import_command.h"

#include <filesystem>
#include <ostream>
#include <system_error>

#include "app/file_access.h"
#include "arguments.h"
#include "draws/draw_csv.h"
#include "draws/draw_import.h"
#include "program_folder.h"

namespace tombolix::cli {

int importDrawFile(const ImportRequest& request, std::ostream& out, std::ostream&) {
    if (!request.file) badArgument("import needs the file to read: import FILE");
    std::error_code ec;
    // The draw file may be missing (a new folder), the folder itself must be there.
    if (!std::filesystem::is_directory(request.folder, ec))
        throw FileProblem("program folder not found or not a folder: " + request.folder);

    std::string bytes;
    try {
        bytes = readRegularFile(*request.file);
    } catch (const FileAccessError& e) {
        throw FileProblem(std::string("cannot read the file to import: ") + e.what());
    }
    const DrawImportResult result = importDraws(DrawFile(request.folder), bytes);
    out << result.summary() << '\n';
    for (const LineProblem& problem : result.problems) out << problem.text << '\n';
    return result.refused == 0 ? 0 : 1;
}

int writeDrawsCsv(const std::string& folder, std::ostream& out, std::ostream& err) {
    out << writeDrawTable(readDrawFileOf(folder, err).draws);
    return 0;
}

}  // namespace tombolix::cli
