#include "cli/program_folder.h"

#include <filesystem>
#include <ostream>

#include "cli/arguments.h"
#include "core/base/convert.h"

namespace tombolix::cli {

namespace fs = std::filesystem;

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

Program openProgram(const std::string& folder, const std::string& settings, const std::vector<std::string>& sets,
                    std::ostream& err) {
    Program program(folder, settings);
    if (!program.settingsProblem().empty())
        err << "tombolix-cli: warning: cannot read the settings (" << program.settingsProblem()
            << "); the defaults are used\n";
    for (const std::string& assignment : sets) {
        const auto equals = assignment.find('=');
        if (equals == std::string::npos || equals == 0) badArgument("--set needs NAME=VALUE, not \"" + assignment + "\"");
        const std::string name = assignment.substr(0, equals);
        const auto value = toInt(assignment.substr(equals + 1));
        if (!value) badArgument("--set " + name + " needs a whole number, not \"" + assignment.substr(equals + 1) + "\"");
        try {
            storeOptionValue(program.settings(), name, *value);
        } catch (const OptionValueProblem& e) {
            badArgument((e.unknownName() ? "--set: " : "--set ") + std::string(e.what()));
        }
    }
    return program;
}

Berechnungsoptionen programOptions(Program& program, DayNumber today, std::optional<DayNumber> start, DayNumber end,
                                   int euroMax, std::ostream& err) {
    std::vector<std::string> reset;
    Berechnungsoptionen options = restoredOptions(program.settings(), today, start, end, euroMax, reset);
    for (const std::string& name : reset)
        err << "tombolix-cli: the stored value " << name << " could not be read and counts as its default\n";
    return options;
}

}  // namespace tombolix::cli
