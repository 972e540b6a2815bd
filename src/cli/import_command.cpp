/*
 * Imports a results file's draws into the folder's draw file, and writes the stored draws back as
 * CSV. importDrawFile runs importDrawsFromFile against today's date, turns its errors into
 * FileProblem, then prints the summary and problem lines and picks the exit code.
 */
#include "cli/import_command.h"

#include <filesystem>
#include <ostream>
#include <system_error>

#include "core/base/dates.h"
#include "core/base/file_access.h"
#include "core/settings/message_table.h"
#include "cli/arguments.h"
#include "core/draws/draw_csv.h"
#include "core/draws/draw_import.h"
#include "cli/program_folder.h"

namespace tombolix::cli {

int importDrawFile(const ImportRequest& request, std::ostream& out, std::ostream& err) {
    if (!request.file) badArgument("import needs the file to read: import FILE");
    // The draw file may be missing (a new folder), the folder itself must be there.
    checkProgramFolder(request.folder);

    DrawImportResult result;
    try {
        // Both error kinds become FileProblem before anything is printed, so a failed import
        // leaves out empty; only the table error gets the file name put in front.
        result = importDrawsFromFile(DrawFile(request.folder), *request.file, today());
    } catch (const FileAccessError& e) {
        throw FileProblem(message(Msg::FileUnreadable, {e.what()}));
    } catch (const DrawTableError& e) {
        throw FileProblem(message(Msg::FileUnreadable, {*request.file + ": " + e.what()}));
    }
    out << result.summary() << '\n';
    for (const LineProblem& problem : result.problems) out << problem.text << '\n';
    // This is checked after printing, so the summary still shows when the file held no draw.
    if (result.holdsNoDraw()) {
        err << "tombolix-cli: " << message(Msg::ImportNoDraw, {*request.file}) << '\n';
        return 1;
    }
    return result.refused == 0 ? 0 : 1;
}

int writeDrawsCsv(const std::string& folder, std::ostream& out, std::ostream& err) {
    Program program(folder, {});
    out << writeDrawTable(programDraws(program, err).draws);
    return 0;
}

}  // namespace tombolix::cli
