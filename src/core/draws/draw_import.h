#pragma once
// Taking a results file's draws over into the draw file: new dates are merged in, stored draws are never
// changed, and everything is written in one replace of the draw file.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/draws/draw_csv.h"
#include "core/draws/draw_file.h"

namespace tombolix {

struct DrawImportResult {
    std::size_t taken = 0;  // new dates, stored
    std::size_t present = 0;  // stored already with the same numbers, or repeated in the file
    std::size_t refused = 0;  // lines that gave no draw, and conflicts
    std::size_t drawLines = 0;  // lines that were a draw: taken, present or a conflict
    // The first kListedProblems refused lines and conflicts in the order of their lines, each text starting
    // "Zeile N: "; the rest of the refused ones are only counted.
    std::vector<LineProblem> problems;
    std::size_t unlisted = 0;
    // "N übernommen, M schon vorhanden, K abgewiesen", with how many of them are not listed when there are.
    std::string summary() const;
    // A file without a single draw line is no results file (or the wrong one): the import failed.
    bool holdsNoDraw() const { return drawLines == 0; }
};

// The merge alone. A draw whose date is not stored yet is taken over; the same numbers on a stored date
// (main numbers and Euro numbers each compared as a set) are "schon vorhanden", other numbers a conflict
// that leaves the stored draw as it is. Within the file the first line of a date counts, later ones are
// compared with it the same way. merged gets every stored draw unchanged and in its place, the new ones
// between them by date.
DrawImportResult mergeDrawTable(const std::vector<Ziehung>& stored, const DrawTable& table,
                                std::vector<Ziehung>& merged);

// Reads the file's bytes (readDrawTable, draws up to `today`) and merges them into the draw file in one
// replaceWith (under the folder's lock); nothing is written when nothing is new. Throws DrawTableError for a
// file too large, DrawFileError when the draw file cannot be read or replaced; it is left as it was then.
DrawImportResult importDraws(const DrawFile& file, std::string_view bytes, DayNumber today);

// The same for a results file, read in pieces (readDrawTableFile): the import of the window and the
// command line. Also throws FileAccessError when the results file cannot be read.
DrawImportResult importDrawsFromFile(const DrawFile& file, const std::filesystem::path& resultsFile, DayNumber today);

}  // namespace tombolix
