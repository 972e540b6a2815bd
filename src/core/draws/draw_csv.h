#pragma once
// Draw history as a table of text: what results sites hand out and what the program writes for them.
// One draw a line: a date, five main numbers, two Euro numbers.
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "draws/ziehung.h"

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

struct DrawTable {
    std::vector<TableDraw> draws;  // in file order, every one a possible draw
    std::vector<LineProblem> refused;  // in file order
};

// Reads a results table. The bytes are UTF-8 when they are valid UTF-8 (a byte-order mark is dropped),
// else Windows-1252. Fields are split by tab, semicolon or comma, whichever the first non-empty line holds
// most of (runs of spaces when it holds none); "quoted" fields lose their quotes. The first non-empty line
// is a header when its date column holds no date: columns are then found by their names (German or
// English), the unnamed ones following the one before. Without a header, or with one the program does not
// understand: date, five main numbers, two Euro numbers; further columns are ignored. Dates are dd.mm.yyyy,
// yyyy-mm-dd or dd.mm.yy (20yy). Blank lines are skipped. Every other line is a draw or a refused line.
// One pass, time linear in the size. Throws DrawTableError above kMaxTextFileBytes.
DrawTable readDrawTable(std::string_view bytes);

// The header line of writeDrawTable.
inline constexpr std::string_view kDrawTableHeader = "Datum;Zahl 1;Zahl 2;Zahl 3;Zahl 4;Zahl 5;Euro 1;Euro 2";
// The draws as readDrawTable reads them back: kDrawTableHeader, then "dd.mm.yyyy;n;n;n;n;n;e;e" per draw,
// numbers as stored, LF after every line, UTF-8 (all of it ASCII).
std::string writeDrawTable(const std::vector<Ziehung>& draws);

// "1 7 12 33 40 + 4 9", for messages.
std::string numbersText(const Ziehung& draw);

}  // namespace tombolix
