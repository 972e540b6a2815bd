#pragma once
// Entering or correcting one draw by hand.
#include <array>
#include <string>
#include <vector>

#include "core/base/dates.h"
#include "core/draws/draw_file.h"
#include "core/draws/ziehung.h"

namespace tombolix {

// What the entry dialog holds when the user confirms it.
struct EnteredDraw {
    DayNumber date = 0;
    std::array<int, 5> main{};
    std::array<int, 2> euro{};
};

// Date and numbers the dialog starts with when the draw file is empty.

// The draw the dialog offers: the first record dated pickerDate, else the last record;
// 23.03.2012 with 1 2 3 4 5 and Euro 1 2 for an empty file.
Ziehung offeredDraw(const std::vector<Ziehung>& draws, DayNumber pickerDate);

// The message for an impossible draw (a main number outside 1…50, a Euro number below 1 or above the
// highest of the draw's era, a repeated main number, equal Euro numbers), or empty when it can be stored.
std::string checkEnteredDraw(const EnteredDraw& entry);

// The record to store: main numbers ascending, Euro numbers as entered, sixth slot 0;
// Spiel 77, Super 6 and padding bytes are those of the offered record (nothing supplies them).
Ziehung enteredRecord(const EnteredDraw& entry, const Ziehung& offered);
// It is stored with DrawFile::store.

}  // namespace tombolix
