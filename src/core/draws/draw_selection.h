#pragma once
// Choosing the current draw among the draws of the draw file, and the texts that show it.
// Pure functions: the caller reads the file (in file order) and writes the picker, labels and position back.
#include <array>
#include <string>
#include <vector>

#include "core/base/dates.h"
#include "core/settings/message_table.h"
#include "core/draws/current_draw.h"
#include "core/draws/ziehung.h"

namespace tombolix {

// Layout of the draw text; each operation that selects a draw uses one of these.
enum class AnzeigeForm {
    FirstOfFile,  // by date: the first draw of the file, not the last
    Later,        // by date: a later draw, not the last
    Last,         // by date: the last draw of the file
    Stepped,      // previous / next
};

struct DrawSelection {
    bool shown = false;  // false: the draw text is left as it was
    AnzeigeForm form = AnzeigeForm::Stepped;
    AktuelleZiehung draw;  // the new current draw, position included
};

// The first draw dated on or after target (rounded to a whole day), else the last draw.
// Empty file: shown = false and draw = current unchanged, position included.
DrawSelection selectByDate(const std::vector<Ziehung>& draws, DayNumber target, const AktuelleZiehung& current);
// One draw back, not below the first. A position past the end reads to the end: the last draw becomes
// current while the position keeps the stepped value. Empty file: a draw dated 0, not shown.
DrawSelection selectPrevious(const std::vector<Ziehung>& draws, const AktuelleZiehung& current);
// One draw on; at the last draw it stays there. The sixth slot is cleared. Empty file: a draw dated 0, not shown.
DrawSelection selectNext(const std::vector<Ziehung>& draws, const AktuelleZiehung& current);

// The draw text: date, gap, "  " + each main number, tail, lead-in, first Euro, " S: ", second Euro.
std::string ziehungsanzeige(const AktuelleZiehung& draw, AnzeigeForm form,
                            const std::array<std::string, 7>& weekdayNames);
// Cross-sum text: message 8, a blank and the sum of numbers 1 to 6.
std::string quersummeText(const AktuelleZiehung& draw, const MessageTable& messages);

}  // namespace tombolix
