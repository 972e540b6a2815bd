#pragma once
// Selecting, stepping, deleting and entering draws; shows the current draw and evaluates after each change.
#include <QObject>
#include <vector>

#include "draws/draw_selection.h"

class QLabel;
class DatePicker;
class TForm1;

class CurrentDrawController : public QObject {
    Q_OBJECT
public:
    explicit CurrentDrawController(TForm1& window);

public slots:
    void selectByDate();   // SpeedButton5
    void previous();       // SpeedButton6
    void next();           // SpeedButton7
    void deleteCurrent();  // BitBtn6
    void enterDraw();      // BitBtn8

private:
    void show(const tombolix::DrawSelection& selection);
    void finish();
    void setPickerDate(tombolix::DayNumber day);
    void step(bool forward);

    TForm1& window_;
    DatePicker* picker_;
    QLabel* drawText_;      // Label29
    QLabel* drawTextTop_;   // Label35
    QLabel* crossSum_;      // Label13
};
