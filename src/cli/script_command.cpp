#include "cli/script_command.h"

#include <ostream>
#include <vector>

#include "core/base/file_access.h"
#include "core/base/text_codec.h"
#include "cli/arguments.h"
#include "core/draws/euro_range.h"
#include "core/handover/click_script.h"
#include "core/handover/click_script_files.h"
#include "cli/calc_command.h"
#include "cli/eval_command.h"
#include "core/slate/tip_file.h"
#include "cli/program_folder.h"

namespace tombolix::cli {

namespace {

// The picker starts on the last draw; without one on today.
DayNumber pickerDay(Program& program, DayNumber today, std::ostream& err) {
    if (!DrawFile(program.folder()).exists()) return today;
    const std::vector<Ziehung>& draws = programDraws(program, err).draws;
    return draws.empty() ? today : draws.back().date;
}

}  // namespace

int printClickScript(const ScriptRequest& request, std::ostream& out, std::ostream& err) {
    if (!request.templateFile || !request.slate) badArgument("script needs --template FILE and --slate FILE.vlt");
    const DayNumber today = request.today ? dateArgument("--today", *request.today) : tombolix::today();
    Program program(request.folder, {});
    const DayNumber picker =
        request.date ? dateArgument("--date", *request.date) : pickerDay(program, today, err);

    const std::string templateBytes =
        readOptionFile("--template", *request.templateFile, [](const std::string& f) { return readRegularFile(f); });
    const int euroMax = program.eurozahlMax(today);
    // The tips pass through the slate as in the window: loaded onto it, then written as the hand-over's
    // tip file, whose lines the script takes.
    const std::vector<std::string> tips = slateTipFileLines(readSlate("--slate", *request.slate, euroMax));
    const std::filesystem::path folder = std::filesystem::absolute(request.folder);
    // The tip file is named after the draw a week on: it needs a day a file name can hold.
    if (!isCalendarDay(followingDrawDate(picker, euroMax)))
        badArgument("option --date " + request.date.value_or(formatDate(picker)) + ": the draw after it has no date");
    const std::filesystem::path tipFile = handoverTipFile(folder, picker, euroMax);
    // A folder whose path the script cannot name is a problem of the folder, as one that cannot be read.
    try {
        checkScriptablePath(tipFile.string());
    } catch (const std::exception& e) {
        throw FileProblem(e.what());
    }
    out << clickScriptBytes(templateBytes, tips, handoverFlagsOn(today), tipFile.string());
    return 0;
}

}  // namespace tombolix::cli
