#include "draws/current_draw_controller.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <memory>

#include "app/main_window.h"
#include "app/modal_seam.h"
#include "app/window_state.h"
#include "dialogs/draw_entry_dialog.h"
#include "draws/manual_entry.h"
#include "widgets/busy_cursor.h"
#include "widgets/date_picker.h"

CurrentDrawController::CurrentDrawController(TForm1& window)
    : QObject(&window),
      window_(window),
      picker_(window.control<DatePicker>(QStringLiteral("DateTimePicker1"))),
      drawText_(window.control<QLabel>(QStringLiteral("Label29"))),
      drawTextTop_(window.control<QLabel>(QStringLiteral("Label35"))),
      crossSum_(window.control<QLabel>(QStringLiteral("Label13"))) {
    connect(window.control<QToolButton>(QStringLiteral("SpeedButton5")), &QToolButton::clicked, this,
            &CurrentDrawController::selectByDate);
    connect(window.control<QToolButton>(QStringLiteral("SpeedButton6")), &QToolButton::clicked, this,
            &CurrentDrawController::previous);
    connect(window.control<QToolButton>(QStringLiteral("SpeedButton7")), &QToolButton::clicked, this,
            &CurrentDrawController::next);
    connect(window.control<QPushButton>(QStringLiteral("BitBtn6")), &QPushButton::clicked, this,
            &CurrentDrawController::deleteCurrent);
    connect(window.control<QPushButton>(QStringLiteral("BitBtn8")), &QPushButton::clicked, this,
            &CurrentDrawController::enterDraw);
}

void CurrentDrawController::show(const tombolix::DrawSelection& selection) {
    if (!selection.shown) return;
    drawText_->setText(QString::fromStdString(
        tombolix::ziehungsanzeige(selection.draw, selection.form, tombolix::localeWeekdayNames())));
    crossSum_->setText(QString::fromStdString(tombolix::quersummeText(selection.draw, window_.messages())));
}

void CurrentDrawController::setPickerDate(tombolix::DayNumber day) {
    if (!picker_->setDay(day)) picker_->setDay(tombolix::kFirstDrawDay);
}

void CurrentDrawController::finish() {
    setPickerDate(window_.aktuelleZiehung.date);
    drawTextTop_->setText(drawText_->text());
    window_.evaluate();
}

void CurrentDrawController::selectByDate() {
    const tombolix::DrawFile file = window_.drawFile();
    // Only where nothing has the name: a file that cannot be read is reported below, never replaced.
    if (file.missing()) {
        window_.seam().message(&window_, window_.windowTitle(), QString::fromStdString(window_.messages().text(tombolix::Msg::ReadDrawsFirst)),
                               MessageKind::Information);
        window_.guard([&] { file.create({}); });
        return;
    }
    std::vector<tombolix::Ziehung> draws;
    if (!window_.readDraws(draws)) return;
    const auto selection = tombolix::selectByDate(draws, picker_->day(), window_.aktuelleZiehung);
    window_.aktuelleZiehung = selection.draw;
    show(selection);
    finish();
}

void CurrentDrawController::step(bool forward) {
    std::vector<tombolix::Ziehung> draws;
    if (!window_.readDraws(draws)) return;
    const auto selection = forward ? tombolix::selectNext(draws, window_.aktuelleZiehung)
                                   : tombolix::selectPrevious(draws, window_.aktuelleZiehung);
    window_.aktuelleZiehung = selection.draw;
    show(selection);
    finish();
}

void CurrentDrawController::previous() { step(false); }
void CurrentDrawController::next() { step(true); }

void CurrentDrawController::deleteCurrent() {
    bool deleted = false;
    {
        BusyCursor busy;
        deleted = window_.guard([&] { window_.drawFile().deleteByDate(window_.aktuelleZiehung.date); });
    }
    if (deleted) selectByDate();
}

void CurrentDrawController::enterDraw() {
    std::vector<tombolix::Ziehung> draws;
    if (!window_.readDraws(draws)) return;
    const tombolix::Ziehung offered = tombolix::offeredDraw(draws, picker_->day());

    auto dialog = std::make_unique<TForm3>(&window_, window_.seam(), window_.eurozahlMax());
    dialog->offer(offered);
    if (window_.seam().runDialog(*dialog) == QDialog::Accepted) {
        const tombolix::EnteredDraw entry = dialog->entry();
        // The dialog refuses impossible draws already; nothing impossible reaches the file.
        if (tombolix::checkEnteredDraw(entry, window_.eurozahlMax()).empty())
            window_.guard([&] { window_.drawFile().store(tombolix::enteredRecord(entry, offered)); });
    }
    dialog.reset();
    setPickerDate(offered.date);
    selectByDate();
}
