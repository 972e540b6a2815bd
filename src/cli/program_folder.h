#pragma once
// The program folder and its draw file as the commands meet them: every problem is named as it is
// (missing, no permission, not a folder) and is a file problem, exit code 1.
#include <iosfwd>
#include <stdexcept>
#include <string>

#include "core/settings/settings_store.h"
#include "core/draws/draw_file.h"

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

// The folder's draw file after checking that both exist and can be reached. Throws FileProblem.
DrawFile checkedDrawFile(const std::string& folder);
// Its draws; warns on err once for a damaged end and once for records without a real date.
DrawFileContent readDrawFileOf(const std::string& folder, std::ostream& err);
// The settings; a file that exists but cannot be read is named on err and the defaults are used.
FileSettingsStore loadSettings(const std::string& file, std::ostream& err);

}  // namespace tombolix::cli
