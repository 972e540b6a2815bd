#pragma once
// Draw history as a table of text: what results sites hand out and what the program writes for them.
// One draw a line: a date, five main numbers, two Euro numbers.
#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/draws/ziehung.h"

namespace tombolix {

class DrawTableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A line of the file that gave no draw, or a draw that could not be taken over.
struct LineProblem {
    std::size_t line = 0;  // 1-based, counted in the file
    std::string text;  // German, starting "Zeile N: "
    friend bool operator==(const LineProblem&, const LineProblem&) = default;
};

struct TableDraw {
    std::size_t line = 0;
    Ziehung draw;  // main numbers ascending, Euro numbers as in the file, sixth slot 0
};

// Refused lines whose text is kept; the rest are only counted, so a file of junk costs no memory.
inline constexpr std::size_t kListedProblems = 20;
// No header or draw line comes near this; a longer line is refused without being held whole.
inline constexpr std::size_t kMaxTableLineBytes = 4096;

struct DrawTable {
    std::vector<TableDraw> draws;  // in file order, every one a possible draw
    std::vector<LineProblem> refused;  // the first kListedProblems refused lines, in file order
    std::size_t unlisted = 0;  // refused lines after those, counted only
};

// Reads a results table. The bytes are UTF-8 when they are valid UTF-8 (a byte-order mark is dropped),
// UTF-16 after its mark, else Windows-1252. Fields are split by tab, semicolon or comma, whichever the first non-empty line holds
// most of (runs of spaces when it holds none); "quoted" fields lose their quotes. The first non-empty line
// is a header when its date column holds no date: columns are then found by their names (German or
// English), the unnamed ones following the one before; the date is the first column named like a date that
// holds one in the first draw line (a weekday under "Ziehungstag" gives way to a "Datum" beside it), else
// another column that holds one. Without a header, or with one the program does not
// understand: date, five main numbers, two Euro numbers; further columns are ignored. Dates are dd.mm.yyyy,
// yyyy-mm-dd or dd.mm.yy (20yy). Blank lines are skipped, a line longer than kMaxTableLineBytes is refused.
// Every other line is a draw or a refused line: a draw needs a draw day of its era up to `today`, five
// distinct main numbers 1–50 and two distinct Euro numbers of the era's range. Time linear in the size.
// Throws DrawTableError above kMaxTextFileBytes.
DrawTable readDrawTable(std::string_view bytes, DayNumber today);

// The same for a file, read in pieces of pieceBytes (a first pass finds the encoding, the second reads the
// lines), so the memory is that of the draws found, not of the file. Throws FileAccessError when the file
// cannot be read or is no regular file, DrawTableError above kMaxTextFileBytes (the draws of a larger file
// could fill the memory).
DrawTable readDrawTableFile(const std::filesystem::path& file, DayNumber today, std::size_t pieceBytes = 1 << 20);

// The header line of writeDrawTable.
inline constexpr std::string_view kDrawTableHeader = "Datum;Zahl 1;Zahl 2;Zahl 3;Zahl 4;Zahl 5;Euro 1;Euro 2";
// The draws as readDrawTable reads them back: kDrawTableHeader, then "dd.mm.yyyy;n;n;n;n;n;e;e" per draw,
// numbers as stored, LF after every line, UTF-8 (all of it ASCII).
std::string writeDrawTable(const std::vector<Ziehung>& draws);

// "1 7 12 33 40 + 4 9", for messages.
std::string numbersText(const Ziehung& draw);

}  // namespace tombolix
