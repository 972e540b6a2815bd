#pragma once
// The program folder and its draw file as the commands meet them: every problem is named as it is
// (missing, no permission, not a folder) and is a file problem, exit code 1.
#include <iosfwd>
#include <stdexcept>
#include <string>

#include <vector>

#include "core/draws/draw_file.h"
#include "core/program/program.h"
#include "core/settings/settings_store.h"

namespace tombolix::cli {

class FileProblem : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What read(file) gives; whatever it throws becomes a FileProblem named after the option.
template <class Read>
auto readOptionFile(const std::string& option, const std::string& file, Read read) {
    try {
        return read(file);
    } catch (const std::exception& e) {
        throw FileProblem(option + ": " + e.what());
    }
}

using tombolix::checkedDrawFile;
// Names on err what the program met since the last call: settings that could not be read, a damaged draw
// file (once for a damaged end, once for records without a real date).
void reportNotes(Program& program, std::ostream& err);
// The program's draw file and its settings, with what reading them met named on err.
const DrawFileContent& programDraws(Program& program, std::ostream& err);
FileSettingsStore& programSettings(Program& program, std::ostream& err);

// The program a calculation starts from: its settings read (a file that cannot be read is named on err),
// each "--set NAME=VALUE" written over them in command-line order, as the window would have stored it, then
// the folder and its draw file checked (FileProblem-like errors, exit code 1).
Program openProgram(const std::string& folder, const std::string& settings, const std::vector<std::string>& sets,
                    std::ostream& err);
// The calculation options the window would restore, with the run's dates and Euro range; a stored value
// that could not be read is named on err.
Berechnungsoptionen programOptions(Program& program, DayNumber today, std::optional<DayNumber> start, DayNumber end,
                                   int euroMax, std::ostream& err);

}  // namespace tombolix::cli
