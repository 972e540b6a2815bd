#pragma once
// The printout of the tips: "Tipp.txt" in the program folder, which the window then shows in its report view
// for reading, saving and printing. A heading with the date of the next draw, a rule, an empty line, then one line per tip, from the
// slate or from the tip list, whichever view the user prints.
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/settings/message_table.h"
#include "core/draws/current_draw.h"
#include "core/eval/slate_evaluation.h"

namespace tombolix {

inline constexpr const char* kPrintoutFile = "Tipp.txt";

// A tip field that is no whole number. It stops the whole printout: a sheet with a tip missing or guessed
// would be worse than none, so nothing is written and the old file stays.
class TipConversionError : public std::runtime_error {
public:
    TipConversionError(std::string text, int tip);
    const std::string& text() const { return text_; }  // the field text, as it stood
    int tip() const { return tip_; }                   // slate row 1 … 12, or list position from 1
private:
    std::string text_;
    int tip_;
};

// The lines of the printout for the slate: rows 1 to 12 in order, a row with an empty first field left out
// while the others keep their row numbers as labels (" 1. " … "12. "). Every field of a printed row must
// be a whole number (toInt), an empty Euro field included. Texts come from the message table (32, 28, 33);
// the heading date is that of the draw after the current one (followingDrawDate: a week later, the next
// draw day once twelve Euro numbers are offered). Throws TipConversionError.
std::vector<std::string> printoutLines(const SlateTexts& slate, const AktuelleZiehung& draw,
                                       const MessageTable& messages, int eurozahlMax = 10);

// The same for the tip list: every entry is printed, labelled with its position ("  1. " … "1000. ").
// An entry is split as splitListLine does (three tabs in a row count as one); one with fewer than six
// tabs lacks a field, and the empty text it gets is no number either. Throws TipConversionError.
std::vector<std::string> printoutLines(std::span<const std::string> listEntries, const AktuelleZiehung& draw,
                                       const MessageTable& messages, int eurozahlMax = 10);

// Writes the lines as the folder's "Tipp.txt" (Windows-1252, CR LF after every line, no byte-order mark),
// replaced atomically under the folder's lock, and returns its path for the desktop to open.
// Throws std::runtime_error (FolderLockError when the folder stays busy); the old file stays then.
std::filesystem::path writePrintout(const std::filesystem::path& folder, const std::vector<std::string>& lines);

}  // namespace tombolix
