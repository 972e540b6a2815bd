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
    o.setChecked(Check::HistoryRule, true);
    o.setChecked(Check::RecentRule, true);
    o.setPosition(Spin::RecentHits, 2);
    o.setChecked(Check::EuroNumbersCount, true);
    // With the Euro numbers counting, UpDown6 may go up to 7.
    o.setRange(Spin::HistoryHits, 3, 7);
    o.setPosition(Spin::HistoryHits, 3);
    o.setRadio(Radio::FirstEuro, static_cast<int>(EuroOption::Rarest));
    o.setRadio(Radio::SecondEuro, static_cast<int>(EuroOption::LongestOverdue));
    o.setPosition(Spin::Budget, budgetThousands);
    return o;
}

}  // namespace tombolix::bench
