// Fuzz target: a results file as the import reads it, merged into a short stored history. Every draw it
// yields must be a possible draw, every line is accounted for once, the stored draws stay as they are,
// and the merged history written as a table reads back as the same draws.
#include "core/draws/draw_import.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/draws/draw_csv.h"
#include "core/draws/euro_range.h"
#include "fuzz_support.h"

using namespace tombolix;
using tombolix::fuzz::require;

namespace {

// A fixed day, used as "today" for every read and as the latest day a draw may have, so the result
// does not depend on the clock.
const DayNumber kToday = dayNumber(2026, 12, 11);

// A draw passes only on a real calendar day from kFirstDrawDay to kToday that is a draw day, with
// its sixth number slot zero. Its five main numbers must be strictly ascending in 1…50, so 3, 7, 7
// fails at the second 7. Its two Euro numbers must be distinct, each from 1 up to the maximum
// drawEuroMaxOn gives for that date.
bool possibleDraw(const Ziehung& z) {
    if (!isCalendarDay(z.date) || z.date < kFirstDrawDay || z.date > kToday || !isDrawDay(z.date) || z.numbers[5] != 0)
        return false;
    for (int i = 0; i < 5; ++i)
        if (z.main(i) < 1 || z.main(i) > 50 || (i > 0 && z.main(i - 1) >= z.main(i))) return false;
    const int euroMax = drawEuroMaxOn(z.date);
    return z.euro(0) >= 1 && z.euro(0) <= euroMax && z.euro(1) >= 1 && z.euro(1) <= euroMax && z.euro(0) != z.euro(1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Built once per process from a fixed day, so every input merges into the same history.
    static const std::vector<Ziehung> stored = makeDemoHistory(dayNumber(2012, 6, 30));
    const DrawTable table = readDrawTable(tombolix::fuzz::asText(data, size), kToday);

    // Collects the line of every accepted draw and every listed refusal, so a line reported twice
    // shows up as a neighbouring duplicate after sorting.
    std::vector<std::size_t> lines;
    for (const TableDraw& d : table.draws) {
        require(possibleDraw(d.draw));
        lines.push_back(d.line);
    }
    // Unlisted refusals may only exist once the listed ones have reached kListedProblems.
    require(table.unlisted == 0 || table.refused.size() == kListedProblems);
    for (const LineProblem& p : table.refused) {
        require(p.text.starts_with("Zeile " + std::to_string(p.line) + ": "));
        require(tombolix::fuzz::isValidUtf8(p.text));
        lines.push_back(p.line);
    }
    // One result per line at most, every line number within the input.
    std::sort(lines.begin(), lines.end());
    require(std::adjacent_find(lines.begin(), lines.end()) == lines.end());
    // Line numbers start at 1 and never exceed the input's byte count.
    require(lines.empty() || (lines.front() >= 1 && lines.back() <= size));

    std::vector<Ziehung> merged;
    const DrawImportResult result = mergeDrawTable(stored, table, merged);
    // Every draw and every refusal of the table, listed or not, is counted exactly once as taken,
    // already present or refused.
    require(result.taken + result.present + result.refused ==
            table.draws.size() + table.refused.size() + table.unlisted);
    require(result.problems.size() + result.unlisted == result.refused);
    require(result.problems.size() <= kListedProblems);
    require(std::is_sorted(result.problems.begin(), result.problems.end(),
                           [](const LineProblem& a, const LineProblem& b) { return a.line < b.line; }));
    // The merge only adds: the history grows by exactly the draws taken.
    require(merged.size() == stored.size() + result.taken);
    require(std::is_sorted(merged.begin(), merged.end(),
                           [](const Ziehung& a, const Ziehung& b) { return a.date < b.date; }));
    // Compared by date only: every stored draw's date is still in the merged history.
    require(std::includes(merged.begin(), merged.end(), stored.begin(), stored.end(),
                          [](const Ziehung& a, const Ziehung& b) { return a.date < b.date; }));
    for (std::size_t i = 1; i < merged.size(); ++i) require(merged[i - 1].date != merged[i].date);
    // For example, 3 taken, 1 present and 2 refused with none unlisted give "3 übernommen, 1 schon
    // vorhanden, 2 abgewiesen"; with 1 unlisted, ", davon 1 nicht einzeln aufgeführt" follows.
    require(result.summary() ==
            std::to_string(result.taken) + " übernommen, " + std::to_string(result.present) + " schon vorhanden, " +
                std::to_string(result.refused) + " abgewiesen" +
                (result.unlisted ? ", davon " + std::to_string(result.unlisted) + " nicht einzeln aufgeführt" : ""));

    // The merged history is written as a table and read again with the same day. It must come back
    // with no refusal and the same draws in the same order.
    const DrawTable again = readDrawTable(writeDrawTable(merged), kToday);
    require(again.refused.empty() && again.draws.size() == merged.size());
    for (std::size_t i = 0; i < merged.size(); ++i) require(again.draws[i].draw == merged[i]);
    return 0;
}
