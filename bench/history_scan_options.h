#pragma once
// The options of the history-scanning benchmarks: every candidate fails the history rule (three hits with
// some draw since 2012 are always there, the recent window with two hits and the Euro numbers counting
// make sure of it), so each run spends its whole budget scanning the draws.
#include "core/base/dates.h"
#include "core/calc/options.h"

namespace tombolix::bench {

inline Berechnungsoptionen historyScanOptions(int budgetThousands) {
    Berechnungsoptionen o;
    o.startDate = dayNumber(2012, 3, 23);
    o.eurozahlMax = 10;
    o.setChecked(9, true);
    o.setChecked(28, true);
    o.setPosition(17, 2);
    o.setChecked(31, true);
    // With the Euro numbers counting, UpDown6 may go up to 7.
    o.setRange(6, 3, 7);
    o.setPosition(6, 3);
    o.setRadio(1, 1);
    o.setRadio(2, 2);
    o.setPosition(7, budgetThousands);
    return o;
}

}  // namespace tombolix::bench
