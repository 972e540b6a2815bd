/*
 * Caches the draw file's contents for the window, keyed by the file's size and modification time.
 * read returns the cached draws while both are unchanged, and otherwise it reads again and updates
 * eurozahlMax_. Every change to the file runs under guard, and only a successful change calls
 * forget. forget drops the cache and has the engine's history recheck the file. The filled signal
 * marks the step from no draws to some draws.
 */
#include "ui/draws/draw_history.h"

#include <QWidget>
#include <system_error>

#include "core/calc/history_source.h"
#include "core/draws/euro_range.h"
#include "core/program/program.h"
#include "ui/base/message_text.h"
#include "ui/base/modal_seam.h"

namespace fs = std::filesystem;

DrawHistory::DrawHistory(tombolix::Program& program, ModalSeam& seam, QWidget* window,
                         std::function<tombolix::DayNumber()> today)
    : QObject(window),
      program_(program),
      seam_(seam),
      window_(window),
      today_(std::move(today)),
      eurozahlMax_(tombolix::eurozahlMaxOn(today_())) {
    // A file that cannot be read here is reported when the window reads it.
    try {
        const std::vector<tombolix::Ziehung> draws = file().read().draws;
        eurozahlMax_ = tombolix::eurozahlMaxFor(today_(), draws);
        empty_ = draws.empty();
    } catch (const std::exception&) {
        // An unreadable file that exists does not count as empty, so its later first draws do not
        // emit filled.
        empty_ = missing();
    }
}

QString DrawHistory::path() const { return QString::fromStdString(file().path().string()); }

tombolix::DrawFile DrawHistory::file() const { return tombolix::DrawFile(program_.folder()); }

bool DrawHistory::missing() const { return file().missing(); }

bool DrawHistory::guard(const std::function<void()>& action) {
    try {
        action();
        return true;
    } catch (const std::exception& e) {
        seam_.message(window_, window_->windowTitle(), QString::fromStdString(e.what()), MessageKind::Error);
        return false;
    }
}

bool DrawHistory::read(std::vector<tombolix::Ziehung>& draws) {
    // Stat first: a change between this look and the read below shows up as a change next time.
    const fs::path filePath = file().path();
    std::error_code sizeError;
    std::error_code timeError;
    const std::uintmax_t size = fs::file_size(filePath, sizeError);
    const fs::file_time_type modified = fs::last_write_time(filePath, timeError);
    // If either stat fails, the cache is not used, and after the read loaded_ stays false.
    const bool known = !sizeError && !timeError;
    if (loaded_ && known && size == size_ && modified == modified_) {
        draws = draws_;
        return true;
    }

    tombolix::DrawFileContent content;
    // The cache is cleared first, so a failed read leaves nothing stale to reuse.
    loaded_ = false;
    if (!guard([&] { content = file().read(); })) return false;
    // Told once per damage, not on every step through the draws.
    const std::uintmax_t damagedSize = content.draws.size() * tombolix::Ziehung::kSize + content.strayBytes;
    // The warning is given again only when the draw count or the stray bytes change.
    if (content.strayBytes > 0 && damagedSize != reportedDamage_) {
        reportedDamage_ = damagedSize;
        seam_.message(window_, window_->windowTitle(),
                      messageText(tombolix::Msg::DrawFileStrayBytes, path(), content.strayBytes), MessageKind::Warning);
    }
    if (content.undatedDraws > 0 && !reportedUndated_) {
        reportedUndated_ = true;
        seam_.message(window_, window_->windowTitle(),
                      messageText(tombolix::Msg::DrawFileUndated, path(), content.undatedDraws), MessageKind::Warning);
    }
    eurozahlMax_ = tombolix::eurozahlMaxFor(today_(), content.draws);
    draws_ = std::move(content.draws);
    size_ = size;
    modified_ = modified;
    // A file that could not be stat'ed is read from disk again on every call.
    loaded_ = known;
    draws = draws_;
    // For example, a constructor that found an empty file sets empty_. The first read after an
    // import then finds draws and emits filled once.
    const bool filled = empty_ && !draws_.empty();
    empty_ = draws_.empty();
    if (filled) emit this->filled();
    return true;
}

void DrawHistory::forget() {
    loaded_ = false;
    // The engine's history is rechecked too, so both views follow the same change.
    program_.history().recheck();
}

bool DrawHistory::createEmpty() {
    const bool done = guard([&] { file().create({}); });
    if (done) forget();
    return done;
}

bool DrawHistory::deleteDraw(tombolix::DayNumber date) {
    const bool done = guard([&] { file().deleteByDate(date); });
    if (done) forget();
    return done;
}

bool DrawHistory::storeDraw(const tombolix::Ziehung& record) {
    const bool done = guard([&] { file().store(record); });
    if (done) forget();
    return done;
}

bool DrawHistory::fillWithDemo(tombolix::DayNumber lastDay, std::size_t& written) {
    // `written` is set only when the demo fill returns without throwing.
    const bool done = guard([&] { written = tombolix::fillEmptyWithDemoHistory(file(), lastDay); });
    if (done) forget();
    return done;
}

void DrawHistory::migrateOldFile() {
    // This is not guarded, so an exception goes to the caller, and forget runs only if there was
    // none.
    file().migrateOldFile();
    forget();
}

tombolix::DrawImportResult DrawHistory::importFrom(const std::filesystem::path& resultsFile) {
    tombolix::DrawImportResult result = tombolix::importDrawsFromFile(file(), resultsFile, today_());
    // The cache is dropped only when the import took at least one draw.
    if (result.taken > 0) forget();
    return result;
}

tombolix::CachedHistory& DrawHistory::engineHistory() { return program_.history(); }
