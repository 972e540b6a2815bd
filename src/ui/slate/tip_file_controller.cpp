/*
 * Moves tips between tip files and the screen. Saving writes either the list view's lines or the
 * slate's filled rows, under a name proposed from the next draw date. Loading reads a file's lines
 * and, depending on whether the list view is shown, puts them into the tip list or onto the slate,
 * asking first when something there would be replaced. A wheel's tickets take the same path with
 * an empty name. After a load the current draw is selected by date, which evaluates what is shown;
 * when that selects nothing, the shown view is evaluated directly.
 */
#include "ui/draws/draw_history.h"
#include "ui/slate/tip_file_controller.h"

#include <algorithm>

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "ui/base/file_path.h"
#include "ui/base/message_text.h"
#include "ui/base/modal_seam.h"
#include "core/draws/euro_range.h"
#include "core/base/text_codec.h"
#include "ui/draws/current_draw_controller.h"
#include "core/eval/list_evaluation.h"
#include "ui/slate/list_view_controller.h"
#include "ui/slate/slate_controller.h"
#include "core/slate/tip_file.h"
#include "ui/slate/tip_list_model.h"
#include "ui/widgets/date_picker.h"

TipFileController::TipFileController(const TipFileWidgets& widgets, SlateController& slate,
                                     ListViewController& listView, CurrentDrawController& currentDraw,
                                     ModalSeam& seam, const DrawHistory& history, const QString& programFolder, QWidget* window)
    : QObject(window),
      w_(widgets),
      slate_(slate),
      listView_(listView),
      currentDraw_(currentDraw),
      seam_(seam),
      history_(history),
      folder_(programFolder),
      window_(window) {
    connect(w_.save, &QToolButton::clicked, this, &TipFileController::save);
    connect(w_.load, &QToolButton::clicked, this, &TipFileController::load);
}

// folder_ is joined without a separator, so it is expected to end in one.
QString TipFileController::tipFolder() const { return folder_ + QStringLiteral("Tipps/"); }

void TipFileController::showError(const std::exception& e) {
    seam_.message(window_, window_->windowTitle(), QString::fromStdString(e.what()), MessageKind::Error);
}

QString TipFileController::chooseFile(const QString& proposed) {
    // The folder is created first so the dialog can open inside it; mkpath also succeeds when it
    // already exists.
    QDir().mkpath(tipFolder());
    QString file = seam_.saveFileName(window_, messageText(tombolix::Msg::TipSaveCaption), proposed,
                                      messageText(tombolix::Msg::TipFileFilter));
    // "tips" becomes "tips.vlt"; "tips.txt" keeps its own extension.
    if (!file.isEmpty() && QFileInfo(file).suffix().isEmpty()) file += QStringLiteral(".vlt");
    return file;
}

// Any exception from writing, e.g. a folder without write access, becomes an error message and
// false.
bool TipFileController::write(const QString& file, const std::vector<std::string>& lines) {
    try {
        tombolix::writeAnsiLines(toPath(file), lines);  // a complete new file, renamed over the old one
    } catch (const std::exception& e) {
        showError(e);
        return false;
    }
    return true;
}

QString TipFileController::save() {
    // The proposal is the next draw's date: a week after the date of the draw shown, or the next draw day
    // once twelve Euro numbers are offered.
    const tombolix::DayNumber next = tombolix::followingDrawDate(currentDraw_.picker()->day(), history_.eurozahlMax());
    const QString file =
        chooseFile(tipFolder() + QString::fromStdString(tombolix::formatFileDate(next)) + QStringLiteral(".vlt"));
    if (file.isEmpty()) return {};
    // The name is kept before writing, so even a failed write changes what the load dialog
    // proposes.
    lastSaved_ = file;
    const std::vector<std::string> lines =
        listView_.isShown() ? listView_.lines() : tombolix::slateTipFileLines(slate_.texts());
    return write(file, lines) ? file : QString();
}

bool TipFileController::saveListElsewhere() {
    // The list is written whatever the view shown, under the list's own file name in the tip
    // folder.
    const QString file = chooseFile(tipFolder() + QLatin1String(tombolix::kTipListTipFile));
    return !file.isEmpty() && write(file, listView_.lines());
}

void TipFileController::load() {
    const QString proposed = lastSaved_.isEmpty() ? tipFolder() : lastSaved_;
    const QString file = seam_.openFileName(window_, messageText(tombolix::Msg::TipLoadCaption), proposed,
                                            messageText(tombolix::Msg::TipFileFilter));
    // A cancelled dialog gives an empty name, which loadFile still passes on to the draw
    // selection.
    loadFile(file);
}

// A kept list is never written over unasked: the file's tips replace it or join it, or nothing happens.
bool TipFileController::takeIntoList(const QString& file, const std::vector<std::string>& fileLines) {
    TipListModel& list = listView_.tips();
    if (!list.lines().empty()) {
        const int listed = static_cast<int>(list.lines().size()), coming = static_cast<int>(fileLines.size());
        const QString question = file.isEmpty()
                                     ? messageText(tombolix::Msg::WheelIntoListQuestion, listed, coming)
                                     : messageText(tombolix::Msg::TipFileIntoListQuestion, listed, coming,
                                                   QFileInfo(file).fileName());
        const int choice = seam_.choose(window_, window_->windowTitle(), question,
                                        {messageText(tombolix::Msg::TipFileReplaceList), messageText(tombolix::Msg::TipFileAppendToList),
                                         messageText(tombolix::Msg::TipFileCancel)});
        if (choice == 1) {
            list.append(fileLines);
            return true;
        }
        if (choice != 0) return false;
    }
    list.setLines(fileLines);
    return true;
}

// The same for the slate: rows that hold anything are replaced only when the user says so.
bool TipFileController::takeOntoSlate(const QString& file, const std::vector<std::string>& fileLines) {
    // The rows are converted first so the question can give how many will hold something, e.g. 3
    // filled rows against 5 coming. Only choice 0 replaces, and replaceRows ignores locks.
    const tombolix::SlateFieldTexts rows = tombolix::slateFromTipLines(fileLines, history_.eurozahlMax());
    const int filled = slate_.filledRows();
    if (filled > 0) {
        const int coming = static_cast<int>(
            std::count_if(rows.begin(), rows.end(), [](const auto& row) {
                return std::any_of(row.begin(), row.end(), [](const std::string& f) { return !f.empty(); });
            }));
        const QString question = file.isEmpty()
                                     ? messageText(tombolix::Msg::WheelOntoSlateQuestion, filled, coming)
                                     : messageText(tombolix::Msg::TipFileOntoSlateQuestion, filled, coming,
                                                   QFileInfo(file).fileName());
        const int choice = seam_.choose(window_, window_->windowTitle(), question,
                                        {messageText(tombolix::Msg::TipFileReplaceSlate), messageText(tombolix::Msg::TipFileCancel)});
        if (choice != 0) return false;
    }
    slate_.replaceRows(rows);
    return true;
}

void TipFileController::loadFile(const QString& file) {
    bool loaded = false;
    if (!file.isEmpty()) {
        try {
            // The target follows the view shown at the moment of loading. A cancelled question
            // returns before the evaluation.
            if (!showTips(QFileInfo(file).fileName(), tombolix::readTextLines(toPath(file)), listView_.isShown())) return;
        } catch (const std::exception& e) {
            showError(e);
            return;
        }
        loaded = true;
    }
    // The selection evaluates what is shown; without a draw to select, the new tips are evaluated all the
    // same, so no result of the tips they replaced stays.
    if (!currentDraw_.selectByDate() && loaded) listView_.evaluateShown();
}

bool TipFileController::showTips(const QString& name, const std::vector<std::string>& lines, bool intoList) {
    // The view is switched before the question, so the user sees where the tips go; a cancel
    // leaves the view switched. Only the list gets its lines converted by listLinesFromTipFile.
    if (intoList) {
        if (!listView_.isShown()) listView_.setShown(true);
        return takeIntoList(name, tombolix::listLinesFromTipFile(lines));
    }
    if (listView_.isShown()) listView_.setShown(false);
    return takeOntoSlate(name, lines);
}

bool TipFileController::takeWheelTickets(const std::vector<std::string>& lines, bool intoList) {
    // The empty name makes the questions use the wheel wording.
    if (!showTips({}, lines, intoList)) return false;
    listView_.evaluateShown();
    return true;
}
