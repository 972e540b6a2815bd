#pragma once
// One program folder with its settings, opened once: where its draws, its Euro range and its calculation
// options come from. The command line's commands start from it; what they need is read on first use.
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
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

// The folder's draw file after checking that both exist and can be reached. Throws ProgramFolderProblem.
DrawFile checkedDrawFile(const std::filesystem::path& folder);

// Stores an option's value under its setting name, as the window stores it at close, so the next restore
// applies it in its own order. Throws OptionValueProblem.
void storeOptionValue(SettingsStore& store, std::string_view name, int value);

// The calculation options as the window restores them at start-up, with the dates and Euro range of the
// run. `resetValues` names the stored values that could not be read and count as their defaults.
Berechnungsoptionen restoredOptions(const SettingsStore& store, DayNumber today, std::optional<DayNumber> start,
                                    DayNumber end, int euroMax, std::vector<std::string>& resetValues);

// The highest Euro number the window offers on `today` for these draws, or by the date alone when they
// cannot be read (the next read reports why).
int eurozahlMaxOf(HistorySource& history, DayNumber today);

class Program {
public:
    // Reads the settings file: one that exists but cannot be read leaves the defaults (settingsProblem()
    // says why) and is never written over.
    Program(std::filesystem::path folder, std::filesystem::path settingsFile);

    const std::filesystem::path& folder() const { return folder_; }
    FileSettingsStore& settings() { return settings_; }
    const std::string& settingsProblem() const { return settings_.loadError(); }

    // The draws, read once from the checked draw file. Throws ProgramFolderProblem or DrawFileError.
    HistorySource& history();
    // The highest Euro number the window offers on `today`: by the draws, or by the date alone when they
    // cannot be read.
    int eurozahlMax(DayNumber today);

private:
    std::filesystem::path folder_;
    FileSettingsStore settings_;
    std::unique_ptr<CachedHistory> history_;
};

}  // namespace tombolix
