#pragma once
// Selecting, stepping, deleting and entering draws; shows the current draw and reports each change.
#include <QObject>
#include <optional>
#include <vector>

#include "core/draws/current_draw.h"
#include "core/draws/draw_selection.h"

class DatePicker;
class DrawHistory;
class ModalSeam;
class QLabel;
class QPushButton;
class QToolButton;
namespace tombolix {
class MessageTable;
}

struct CurrentDrawWidgets {
    DatePicker* picker = nullptr;  // DateTimePicker1
    QToolButton* show = nullptr;  // SpeedButton5
    QToolButton* previous = nullptr;  // SpeedButton6
    QToolButton* next = nullptr;  // SpeedButton7
    QPushButton* deleteDraw = nullptr;  // BitBtn6
    QPushButton* enterDraw = nullptr;  // BitBtn8
    QLabel* drawText = nullptr;  // Label29
    QLabel* drawTextTop = nullptr;  // Label35
    QLabel* crossSum = nullptr;  // Label13
};

class CurrentDrawController : public QObject {
    Q_OBJECT
public:
    CurrentDrawController(const CurrentDrawWidgets& widgets, DrawHistory& draws, ModalSeam& seam,
                          const tombolix::MessageTable& messages, QWidget* window);

    // The current draw. The calculation and the group statistics select it anew or leave numbers in it.
    const tombolix::AktuelleZiehung& draw() const { return current_; }
    tombolix::AktuelleZiehung& draw() { return current_; }
    DatePicker* picker() const { return w_.picker; }
    // Makes a draw found by a walk through the history current and shows it as a step does; the date
    // chooser and the slate are left alone.
    void present(const tombolix::AktuelleZiehung& draw);
    // The same, and the date chooser moves to its date, so that what follows the chooser (the proposed
    // tip-file names, the statistics' end date) follows the draw; nothing is evaluated.
    void presentAndPick(const tombolix::AktuelleZiehung& draw);
    // The draw shown said again in the language just chosen; nothing is selected or evaluated.
    void retranslate();

public slots:
    // SpeedButton5; false when there was no history to select from (nothing was evaluated then).
    bool selectByDate();
    void previous();       // SpeedButton6
    void next();           // SpeedButton7
    void deleteCurrent();  // BitBtn6
    void enterDraw();      // BitBtn8

signals:
    // After every selection, step, deletion or entry: the slate is evaluated against the draw.
    void drawChanged();

private:
    void show(const tombolix::DrawSelection& selection);
    void finish();
    void setPickerDate(tombolix::DayNumber day);
    void step(bool forward);

    CurrentDrawWidgets w_;
    DrawHistory& draws_;
    ModalSeam& seam_;
    const tombolix::MessageTable& messages_;
    QWidget* window_;
    tombolix::AktuelleZiehung current_;
    std::optional<tombolix::DrawSelection> shown_;  // what the draw's texts show
};
