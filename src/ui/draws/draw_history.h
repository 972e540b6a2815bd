#pragma once
// The window's draw history, the model over the program's folder: its one way to the draw file. It keeps the draws as
// last read and reads the file again only when it changed (by the window, or by an update or the command line beside
// it); every change the window makes goes through it. It tells the user once about damage or a failed action, keeps
// what the window derives from the history itself, the highest Euro number offered, up to date with every
// read, so controllers ask it instead of keeping a copy or reading the file.
#include <QObject>
#include <QString>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "core/base/dates.h"
#include "core/draws/draw_file.h"
#include "core/draws/draw_import.h"

class ModalSeam;
class QWidget;
namespace tombolix {
class CachedHistory;
class Program;
}  // namespace tombolix

class DrawHistory : public QObject {
    Q_OBJECT
public:
    // The program's folder is absolute; messages go to `window`; `today` is the window's day.
    DrawHistory(tombolix::Program& program, ModalSeam& seam, QWidget* window,
                std::function<tombolix::DayNumber()> today);

    QString path() const;
    // Whether nothing has the draw file's name (a file that cannot be read is not missing).
    bool missing() const;
    // The draws, read from the file only when it changed since the last read; tells the user about an
    // unreadable or damaged file. False when it could not be read.
    bool read(std::vector<tombolix::Ziehung>& draws);

    // The window's changes of the draw file. Each runs under the error guard; true when it succeeded.
    bool createEmpty();
    bool deleteDraw(tombolix::DayNumber date);
    bool storeDraw(const tombolix::Ziehung& record);
    // Writes the demo history up to `lastDay` into an empty draw file; `written` counts the draws.
    bool fillWithDemo(tombolix::DayNumber lastDay, std::size_t& written);
    // Gives a draw file of an older version the current name. Throws as the draw file does.
    void migrateOldFile();
    // Takes the draws of a results file over; throws as importDrawsFromFile does (the caller names the file).
    tombolix::DrawImportResult importFrom(const std::filesystem::path& file);
    // The draw file may have been written outside the window (an update): the next read reads it.
    void forget();

    // The program's draws as the engine reads them at every rule: the same file, read once per change; a
    // run or an analysis rechecks it when it starts.
    tombolix::CachedHistory& engineHistory();

    // The highest Euro number the window offers: by today's date, twelve once the history holds a draw with
    // one above ten. Follows every read.
    int eurozahlMax() const { return eurozahlMax_; }

    // Runs a file action; a failure ends it with the error message. True when it succeeded.
    bool guard(const std::function<void()>& action);

signals:
    // A read found draws where the read before found none (or no file): an import, an update, the demo
    // history or a draw entered by hand gave the history its first draws.
    void filled();

private:
    tombolix::DrawFile file() const;

    tombolix::Program& program_;
    ModalSeam& seam_;
    QWidget* window_;
    std::function<tombolix::DayNumber()> today_;
    int eurozahlMax_;
    std::vector<tombolix::Ziehung> draws_;  // as last read
    bool loaded_ = false;
    bool empty_ = false;  // the last read found no draws
    std::uintmax_t size_ = 0;
    std::filesystem::file_time_type modified_{};
    std::uintmax_t reportedDamage_ = 0;  // size of the damaged draw file the user was told about
    bool reportedUndated_ = false;  // draws without a real date were reported
};
