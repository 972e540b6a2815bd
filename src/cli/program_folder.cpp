/*
 * Wraps a Program for the commands so that whatever reading its settings or draw file met is
 * printed on err right away. programDraws and programSettings fetch the draw file content or the
 * settings store first and only then call reportNotes, because the fetch is what raises the notes
 * that takeNotes hands over. openProgram reads the settings, writes each --set assignment over
 * them and then checks the folder's draw file. programOptions restores the calculation options and
 * names on err any stored values that had to be reset.
 */
#include "cli/program_folder.h"

#include <filesystem>
#include <ostream>

#include "cli/arguments.h"
#include "cli/calc_command.h"
#include "core/settings/message_table.h"

namespace tombolix::cli {

namespace fs = std::filesystem;

// In the words the window uses, so a run speaks the language of its messages throughout.
void reportNotes(Program& program, std::ostream& err) {
    for (const ProgramNote& note : program.takeNotes()) {
        // The two draw-file notes name the file by the path DrawFile derives from the program
        // folder, while the settings note brings its own text in detail.
        const std::string drawFile = DrawFile(program.folder()).path().string();
        switch (note.kind) {
            case ProgramNote::Kind::SettingsUnreadable:
                err << "tombolix-cli: " << message(Msg::SettingsUnreadable, {note.detail}) << '\n';
                break;
            case ProgramNote::Kind::StrayBytes:
                err << "tombolix-cli: " << message(Msg::DrawFileStrayBytes, {drawFile, std::to_string(note.count)})
                    << '\n';
                break;
            case ProgramNote::Kind::UndatedDraws:
                err << "tombolix-cli: " << message(Msg::DrawFileUndated, {drawFile, std::to_string(note.count)})
                    << '\n';
                break;
        }
    }
}

const DrawFileContent& programDraws(Program& program, std::ostream& err) {
    // The content is fetched before reportNotes, so the notes raised by reading it are printed in
    // this same call.
    const DrawFileContent& content = program.drawFileContent();
    reportNotes(program, err);
    return content;
}

FileSettingsStore& programSettings(Program& program, std::ostream& err) {
    FileSettingsStore& store = program.settings();
    reportNotes(program, err);
    return store;
}

Program openProgram(const std::string& folder, const std::string& settings, const std::vector<std::string>& sets,
                    std::ostream& err) {
    Program program(folder, settings);
    // Called only for its notes, so that an unreadable settings file is named before the --set
    // values are written over the settings.
    programSettings(program, err);
    for (const std::string& assignment : sets) {
        const auto equals = assignment.find('=');
        // An assignment with no '=' is rejected, and so is one with an empty name, e.g. "=5".
        // "cols=" passes here, and its empty value is left to wholeNumber.
        if (equals == std::string::npos || equals == 0) badArgument("--set needs NAME=VALUE, not \"" + assignment + "\"");
        const std::string name = assignment.substr(0, equals);
        const int value = wholeNumber("--set " + name, assignment.substr(equals + 1));
        try {
            storeOptionValue(program.settings(), name, value);
        } catch (const OptionValueProblem& e) {
            // An unknown name is reported as "--set: <what>" and any other problem as "--set
            // <what>", both through badArgument.
            badArgument((e.unknownName() ? "--set: " : "--set ") + std::string(e.what()));
        }
    }
    // The folder is checked only after every --set is stored, so a bad argument is reported before
    // a folder problem.
    checkedDrawFile(program.folder());
    return program;
}

Berechnungsoptionen programOptions(Program& program, DayNumber today, std::optional<DayNumber> start, DayNumber end,
                                   int euroMax, std::ostream& err) {
    std::vector<std::string> reset;
    Berechnungsoptionen options = restoredOptions(program.settings(), today, start, end, euroMax, reset);
    if (!reset.empty()) {
        std::string names;
        // Joins the reset names with ", ": ["a", "b"] gives "a, b".
        for (const std::string& name : reset) names += (names.empty() ? "" : ", ") + name;
        err << "tombolix-cli: " << message(Msg::SettingsReset, {names}) << '\n';
    }
    return options;
}

}  // namespace tombolix::cli
