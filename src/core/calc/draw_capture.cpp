#include <cmath>

#include "core/calc/engine.h"
#include "core/draws/draw_selection.h"

namespace tombolix {

namespace {

// The date picker takes no date before the first draw; the window then shows the earliest it accepts.
DayNumber pickerShowing(DayNumber date) {
    return std::isfinite(date) && date >= kFirstDrawDay ? date : kFirstDrawDay;
}

}  // namespace

DrawCapture captureLastDraws(const std::vector<Ziehung>& draws, DayNumber pickerDate, const AktuelleZiehung& current) {
    DrawCapture capture;
    DayNumber picker = pickerDate;

    AktuelleZiehung cur = selectByDate(draws, picker, current).draw;
    picker = pickerShowing(cur.date);
    capture.last.letzte = cur;

    // At the first draw stepping back stays there, so the earlier draws repeat it.
    cur = selectPrevious(draws, cur).draw;
    picker = pickerShowing(cur.date);
    capture.last.vorletzte = cur;

    cur = selectPrevious(draws, cur).draw;
    picker = pickerShowing(cur.date);
    capture.last.vorvorletzte = cur;

    // Back to the remembered date; one the picker refuses is ignored.
    if (pickerDate >= kFirstDrawDay) picker = pickerDate;
    cur = selectByDate(draws, picker, cur).draw;
    capture.endDate = pickerShowing(cur.date);
    capture.current = cur;
    return capture;
}

}  // namespace tombolix
