/*
 * Checks the program folder and its draw file, stores and restores calculation options, and
 * implements Program, which opens its settings, draw file content and history lazily. Each
 * accessor reads on its first call and keeps the result. Notes about what it met are added only on
 * that successful first read, so each is reported once until takeNotes drains them.
 */
#include "core/program/program.h"

#include <system_error>

#include "core/calc/option_catalogue.h"
#include "core/draws/euro_range.h"
#include "core/settings/message_table.h"

namespace tombolix {

namespace fs = std::filesystem;

namespace {

// Why the path is not of the kind wanted, in the words of the message table; nothing when it is.
std::optional<std::string> pathProblem(const fs::path& path, fs::file_type wanted) {
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    // Checked before ec, so a missing path gets the table's own message rather than the system's
    // reason for the failed status call.
    if (status.type() == fs::file_type::not_found) return message(Msg::NoSuchFile);
    if (ec) return systemReason(ec);
    if (status.type() != wanted)
        return message(wanted == fs::file_type::directory ? Msg::NotADirectory : Msg::NotARegularFile);
    return std::nullopt;
}

}  // namespace

void checkProgramFolder(const fs::path& folder) {
    if (const auto problem = pathProblem(folder, fs::file_type::directory))
        throw ProgramFolderProblem(message(Msg::ProgramFolderUnreachable, {folder.string(), *problem}));
}

DrawFile checkedDrawFile(const fs::path& folder) {
    // The folder first, so a missing folder is reported as such and not as a missing draw file.
    checkProgramFolder(folder);
    DrawFile file(folder);
    if (const auto problem = pathProblem(file.path(), fs::file_type::regular))
        throw ProgramFolderProblem(message(Msg::DrawFileCannotOpen, {file.path().string(), *problem}));
    return file;
}

void storeOptionValue(SettingsStore& store, std::string_view name, int value) {
    const auto id = optionCatalogue().find(name);
    if (!id) {
        throw OptionValueProblem("unknown option name " + std::string(name) +
                                     " (CheckBox1 … CheckBox31, UpDown1 … UpDown20, RadioGroup1, RadioGroup2)",
                                 true);
    }
    const OptionRow& row = optionRow(*id);
    // The range is inclusive; on either throw nothing is written to the store.
    if (value < row.minimum || value > row.maximum) {
        throw OptionValueProblem(std::string(name) + "=" + std::to_string(value) + " is out of its range " +
                                     std::to_string(row.minimum) + " … " + std::to_string(row.maximum),
                                 false);
    }
    // A check box stores true only for 1.
    if (row.kind == OptionKind::Check) store.writeBool(row.settingName, value == 1);
    else store.writeInt(row.settingName, value);
}

Berechnungsoptionen restoredOptions(const SettingsStore& store, DayNumber today, std::optional<DayNumber> start,
                                    DayNumber end, int euroMax, std::vector<std::string>& resetValues) {
    RestoreOutcome restored = restoreWindowState(store, today);
    resetValues = std::move(restored.resetValues);
    const WindowState& s = restored.state;
    Berechnungsoptionen options;
    // The maximum of UpDown6 first, so that its position passes through the right range.
    options.setRange(Spin::HistoryHits, optionRow(Spin::HistoryHits).minimum, s.upDown6Maximum);
    for (std::size_t i = 0; i < s.options.size(); ++i) options.setValue(OptionId(i), s.options[i]);
    // A given start overrides the stored one; the end date and Euro range always come from the
    // caller.
    options.startDate = start ? *start : s.startDate;
    options.endDate = end;
    options.eurozahlMax = euroMax;
    return options;
}

Program::Program(fs::path folder, fs::path settingsFile)
    : folder_(std::move(folder)), settingsFile_(std::move(settingsFile)) {}

FileSettingsStore& Program::settings() {
    if (!settings_) {
        settings_.emplace(settingsFile_);
        if (!settings_->loadError().empty())
            notes_.push_back({.kind = ProgramNote::Kind::SettingsUnreadable, .detail = settings_->loadError()});
    }
    return *settings_;
}

const DrawFileContent& Program::drawFileContent() {
    if (!content_) {
        // If the check or the read throws, content_ stays empty and no notes are added, so the
        // next call tries again.
        content_ = checkedDrawFile(folder_).read();
        if (content_->strayBytes > 0)
            notes_.push_back({.kind = ProgramNote::Kind::StrayBytes, .count = content_->strayBytes});
        if (content_->undatedDraws > 0)
            notes_.push_back({.kind = ProgramNote::Kind::UndatedDraws, .count = content_->undatedDraws});
    }
    return *content_;
}

CachedHistory& Program::history() {
    // Built from the folder without checkProgramFolder, unlike drawFileContent.
    if (!history_) history_ = std::make_unique<CachedHistory>(DrawFile(folder_));
    return *history_;
}

// Restores the window state anew on every call; the first call also opens the settings.
DayNumber Program::chartStart(DayNumber today) { return restoreWindowState(settings(), today).state.startDate; }

int Program::eurozahlMax(DayNumber today) {
    // A failed read leaves content_ empty, so every call retries the read before falling back to
    // the date.
    try {
        return eurozahlMaxFor(today, drawFileContent().draws);
    } catch (const std::exception&) {
        // The next read of the draws reports why.
        return eurozahlMaxOn(today);
    }
}

}  // namespace tombolix
