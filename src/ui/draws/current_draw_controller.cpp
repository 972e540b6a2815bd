/*
 * Keeps the current draw and the selection last shown, and turns button clicks into selections in
 * the draw history. Each selecting path reads the history first and lets a tombolix selection
 * function choose the draw. It then stores that draw in current_, shows it, and calls finish.
 * finish moves the date picker to the draw, copies the text to the top label and emits
 * drawChanged. present and retranslate only show a draw: neither moves the picker nor emits the
 * signal.
 */
#include "ui/draws/current_draw_controller.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <memory>

#include "ui/base/modal_seam.h"
#include "core/settings/window_state.h"
#include "ui/dialogs/draw_entry_dialog.h"
#include "ui/draws/draw_history.h"
#include "core/draws/manual_entry.h"
#include "ui/widgets/busy_cursor.h"
#include "ui/widgets/date_picker.h"

CurrentDrawController::CurrentDrawController(const CurrentDrawWidgets& widgets, DrawHistory& draws, ModalSeam& seam,
                                             const tombolix::MessageTable& messages, QWidget* window)
    : QObject(window),
      w_(widgets),
      draws_(draws),
      seam_(seam),
      messages_(messages),
      window_(window) {
    // The controller's parent is the window, so these connections last as long as the window does.
    connect(w_.show, &QToolButton::clicked, this, &CurrentDrawController::selectByDate);
    connect(w_.previous, &QToolButton::clicked, this, &CurrentDrawController::previous);
    connect(w_.next, &QToolButton::clicked, this, &CurrentDrawController::next);
    connect(w_.deleteDraw, &QPushButton::clicked, this, &CurrentDrawController::deleteCurrent);
    connect(w_.enterDraw, &QPushButton::clicked, this, &CurrentDrawController::enterDraw);
}

void CurrentDrawController::show(const tombolix::DrawSelection& selection) {
    // A selection that shows nothing leaves the texts and shown_ as they were. The caller may
    // still have changed current_.
    if (!selection.shown) return;
    // The selection is kept so that retranslate can redraw it in another language.
    shown_ = selection;
    // The weekday names come from the message table, so the text follows the language that is
    // chosen.
    w_.drawText->setText(QString::fromStdString(
        tombolix::ziehungsanzeige(selection.draw, selection.form, tombolix::weekdayNames(messages_))));
    w_.crossSum->setText(QString::fromStdString(tombolix::quersummeText(selection.draw, messages_)));
}

void CurrentDrawController::present(const tombolix::AktuelleZiehung& draw) {
    current_ = draw;
    show({.shown = true, .form = tombolix::AnzeigeForm::Stepped, .draw = draw});
    // The top label always copies whatever the main label now shows.
    w_.drawTextTop->setText(w_.drawText->text());
}

void CurrentDrawController::retranslate() {
    // Before any draw has been shown there is nothing to redraw.
    if (!shown_) return;
    show(*shown_);
    w_.drawTextTop->setText(w_.drawText->text());
}

void CurrentDrawController::presentAndPick(const tombolix::AktuelleZiehung& draw) {
    present(draw);
    setPickerDate(draw.date);
}

void CurrentDrawController::setPickerDate(tombolix::DayNumber day) {
    // If the picker refuses the day, it falls back to kFirstDrawDay instead of keeping its old
    // date.
    if (!w_.picker->setDay(day)) w_.picker->setDay(tombolix::kFirstDrawDay);
}

void CurrentDrawController::finish() {
    // The picker follows current_, which a selection may have moved away from the day the picker
    // held.
    setPickerDate(current_.date);
    w_.drawTextTop->setText(w_.drawText->text());
    emit drawChanged();
}

bool CurrentDrawController::selectByDate() {
    // Only where nothing has the name: a file that cannot be read is reported below, never replaced.
    if (draws_.missing()) {
        // The user is told to read in draws first, and an empty file is created. The method
        // returns false without showing anything or emitting drawChanged.
        seam_.message(window_, window_->windowTitle(),
                      QString::fromStdString(messages_.text(tombolix::Msg::ReadDrawsFirst)), MessageKind::Information);
        draws_.createEmpty();
        return false;
    }
    std::vector<tombolix::Ziehung> draws;
    // A failed read has already been reported by the history, and the current draw stays as it
    // was.
    if (!draws_.read(draws)) return false;
    const auto selection = tombolix::selectByDate(draws, w_.picker->day(), current_);
    current_ = selection.draw;
    show(selection);
    finish();
    return true;
}

void CurrentDrawController::step(bool forward) {
    std::vector<tombolix::Ziehung> draws;
    if (!draws_.read(draws)) return;
    // Stepping starts from current_, not from the picker's day.
    const auto selection = forward ? tombolix::selectNext(draws, current_) : tombolix::selectPrevious(draws, current_);
    current_ = selection.draw;
    show(selection);
    finish();
}

void CurrentDrawController::previous() { step(false); }
void CurrentDrawController::next() { step(true); }

void CurrentDrawController::deleteCurrent() {
    bool deleted = false;
    {
        BusyCursor busy;
        // The braces end the busy cursor before selectByDate runs, since that may show messages. A
        // failed deletion has already been reported by the guard, and the shown draw is left as it
        // was.
        deleted = draws_.deleteDraw(current_.date);
    }
    if (deleted) selectByDate();
}

void CurrentDrawController::enterDraw() {
    std::vector<tombolix::Ziehung> draws;
    if (!draws_.read(draws)) return;
    const tombolix::Ziehung offered = tombolix::offeredDraw(draws, w_.picker->day());

    // The dialog is held by a pointer so that reset can destroy it before the selection below
    // runs.
    auto dialog = std::make_unique<DrawEntryDialog>(window_, seam_, draws_.eurozahlMax());
    dialog->offer(offered);
    // If the dialog is cancelled or storing fails, the picker goes to the offered date.
    tombolix::DayNumber shown = offered.date;
    if (seam_.runDialog(*dialog) == QDialog::Accepted) {
        const tombolix::EnteredDraw entry = dialog->entry();
        // The dialog refuses impossible draws already; nothing impossible reaches the file.
        if (tombolix::checkEnteredDraw(entry).empty()) {
            const tombolix::Ziehung record = tombolix::enteredRecord(entry, offered);
            if (draws_.storeDraw(record)) shown = record.date;  // the draw just entered, whatever date was offered
        }
    }
    dialog.reset();
    // The selection runs even after a cancel, so drawChanged is always emitted once the history
    // has been read.
    setPickerDate(shown);
    selectByDate();
}
