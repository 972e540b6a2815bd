#pragma once
// What a wheel does on every draw, one row per count of drawn numbers among the chosen ones (five first):
// the fewest hits its best tip has, how often that tip has 5, 4, 3 or 2 of them, and the share of all
// draws that put that count among the chosen numbers.
#include <QTableWidget>

#include "core/wheel/wheel_play.h"

class WheelOutcomeTable : public QTableWidget {
    Q_OBJECT
public:
    // With its rows and headers and dashes, so it is measured at its full width from the start.
    explicit WheelOutcomeTable(QWidget* parent);

    // The table of this wheel; none: the dashes again.
    void showWheel(const tombolix::wheel::WheelPlay* play);
};
