#pragma once
// One program folder with its settings, opened once: where its draws, its Euro range and its calculation
// options come from. The command line's commands start from it, the window's draw history wraps it; what
// they need is read on first use.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/base/dates.h"
#include "core/calc/history_source.h"
#include "core/calc/options.h"
#include "core/draws/draw_file.h"
#include "core/settings/settings_store.h"
#include "core/settings/window_state.h"

namespace tombolix {

// The program folder or its draw file is missing, cannot be reached or is of the wrong kind.
class ProgramFolderProblem : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An option name that is no row of the catalogue, or a value outside its row's range.
class OptionValueProblem : public std::invalid_argument {
public:
    OptionValueProblem(const std::string& what, bool unknownName)
        : std::invalid_argument(what), unknownName_(unknownName) {}
    bool unknownName() const { return unknownName_; }

private:
    bool unknownName_;
};

// Throws ProgramFolderProblem, naming the folder and why, unless it is a folder that can be reached.
void checkProgramFolder(const std::filesystem::path& folder);
// The folder's draw file after checking that both exist and can be reached. Throws ProgramFolderProblem.
DrawFile checkedDrawFile(const std::filesystem::path& folder);

// Stores an option's value under its setting name, as the window stores it at close, so the next restore
// applies it in its own order. Throws OptionValueProblem.
void storeOptionValue(SettingsStore& store, std::string_view name, int value);

// The calculation options as the window restores them at start-up, with the dates and Euro range of the
// run. `resetValues` names the stored values that could not be read and count as their defaults.
Berechnungsoptionen restoredOptions(const SettingsStore& store, DayNumber today, std::optional<DayNumber> start,
                                    DayNumber end, int euroMax, std::vector<std::string>& resetValues);

// Something a program met on the way that its user should hear of, once.
struct ProgramNote {
    enum class Kind {
        SettingsUnreadable,  // detail: why; the defaults are used
        StrayBytes,  // count: bytes at the draw file's end that are no whole draw
        UndatedDraws,  // count: draws without a real date
    };
    Kind kind;
    std::string detail;
    std::uint64_t count = 0;
};

class Program {
public:
    // Reads nothing yet: each part is read when first asked for.
    Program(std::filesystem::path folder, std::filesystem::path settingsFile);

    const std::filesystem::path& folder() const { return folder_; }
    // The settings file: one that exists but cannot be read leaves the defaults (with a note) and is
    // never written over.
    FileSettingsStore& settings();

    // The draw file as read once from the checked folder. Throws ProgramFolderProblem or DrawFileError.
    const DrawFileContent& drawFileContent();
    // The draws as the engine reads them at every rule: read at its first look, again after recheck()
    // when the file changed. A file that cannot be read fails there.
    CachedHistory& history();
    // The highest Euro number the window offers on `today`: by the draws, or by the date alone when they
    // cannot be read.
    int eurozahlMax(DayNumber today);
    // Where the chart page starts after a program start: the stored start date.
    DayNumber chartStart(DayNumber today);

    // The notes gathered since the last call.
    std::vector<ProgramNote> takeNotes() { return std::exchange(notes_, {}); }

private:
    std::filesystem::path folder_;
    std::filesystem::path settingsFile_;
    std::optional<FileSettingsStore> settings_;
    std::optional<DrawFileContent> content_;
    std::unique_ptr<CachedHistory> history_;
    std::vector<ProgramNote> notes_;
};

}  // namespace tombolix
