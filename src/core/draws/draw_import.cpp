/*
 * Merges a parsed results table into the stored draws and writes the outcome in one replace of the
 * draw file. mergeDrawTable indexes the stored draws by whole day, then walks the table in line
 * order and sorts each line into taken, present or refused. It collects conflict texts, merges
 * them with the table's own refused lines by line, and builds merged by slotting the sorted new
 * draws into the unchanged stored sequence. importTable runs that merge inside replaceWith on the
 * content read there, and both public entry points read the table before entering it.
 */
#include "core/draws/draw_import.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <optional>
#include <unordered_map>

#include "core/settings/message_table.h"

namespace tombolix {

namespace {

std::int64_t dayKey(DayNumber day) { return static_cast<std::int64_t>(std::floor(day)); }

}  // namespace

std::string DrawImportResult::summary() const {
    // The longer message is chosen only when some refused lines were counted but not listed.
    if (unlisted > 0)
        return message(Msg::ImportSummaryUnlisted, {std::to_string(taken), std::to_string(present),
                                                    std::to_string(refused), std::to_string(unlisted)});
    return message(Msg::ImportSummary, {std::to_string(taken), std::to_string(present), std::to_string(refused)});
}

DrawImportResult mergeDrawTable(const std::vector<Ziehung>& stored, const DrawTable& table,
                                std::vector<Ziehung>& merged) {
    DrawImportResult result;
    std::unordered_map<std::int64_t, std::size_t> storedOn;  // first stored draw of a day
    storedOn.reserve(stored.size());
    // try_emplace keeps the first stored draw of each day as the one to compare with. Dates that
    // are not a calendar day are left out, so no table line can match them.
    for (std::size_t i = 0; i < stored.size(); ++i)
        if (isCalendarDay(stored[i].date)) storedOn.try_emplace(dayKey(stored[i].date), i);

    std::unordered_map<std::int64_t, std::size_t> firstInFile;  // index into table.draws
    firstInFile.reserve(table.draws.size());
    std::vector<Ziehung> added;
    // Conflicts come in line order; only the first ones can be among the listed problems.
    std::vector<LineProblem> conflicts;
    auto lineText = [](const TableDraw& line, const std::string& problem) {
        return message(Msg::ImportLine, {std::to_string(line.line), problem});
    };
    // Only the conflicts are counted here; the cut to kListedProblems across both lists follows
    // the merge.
    auto listable = [&] { return conflicts.size() < kListedProblems; };
    for (std::size_t i = 0; i < table.draws.size(); ++i) {
        const TableDraw& line = table.draws[i];
        const std::int64_t key = dayKey(line.draw.date);
        // A stored day is never changed. The line counts as present or refused and skips
        // firstInFile, so it never becomes the reference for later lines of that day.
        if (const auto s = storedOn.find(key); s != storedOn.end()) {
            const Ziehung& kept = stored[s->second];
            if (sameDraw(kept, line.draw)) {
                ++result.present;
            } else {
                ++result.refused;
                if (listable())
                    conflicts.push_back({line.line, lineText(line, message(Msg::ImportStoredOtherwise,
                                                                           {formatDate(line.draw.date), numbersText(kept),
                                                                            numbersText(line.draw)}))});
            }
            continue;
        }
        const auto [first, isFirst] = firstInFile.try_emplace(key, i);
        if (isFirst) {
            ++result.taken;
            added.push_back(line.draw);
        } else if (const TableDraw& earlier = table.draws[first->second]; sameDraw(earlier.draw, line.draw)) {
            ++result.present;
        } else {
            ++result.refused;
            if (listable())
                conflicts.push_back(
                    {line.line, lineText(line, message(Msg::ImportRepeatedDay,
                                                       {formatDate(line.draw.date), std::to_string(earlier.line),
                                                        numbersText(earlier.draw), numbersText(line.draw)}))});
        }
    }
    result.drawLines = table.draws.size();
    // With the table's unreadable lines and its unlisted count added, refused covers every line
    // that gave no draw plus every conflict.
    result.refused += table.refused.size() + table.unlisted;
    // Both lists hold the first of their kind, so the first of both together are among them.
    result.problems.reserve(table.refused.size() + conflicts.size());
    // std::merge needs both ranges ordered by line. conflicts is filled in table order;
    // table.refused must be in line order too.
    std::merge(table.refused.begin(), table.refused.end(), conflicts.begin(), conflicts.end(),
               std::back_inserter(result.problems),
               [](const LineProblem& a, const LineProblem& b) { return a.line < b.line; });
    if (result.problems.size() > kListedProblems) result.problems.resize(kListedProblems);
    // Whatever was refused but is not in problems is only counted: 12 refused with 10 listed
    // leaves 2 unlisted.
    result.unlisted = result.refused - result.problems.size();

    // The stored draws keep their order, even a damaged one without a date; the new ones go in before
    // the first stored draw that is later.
    std::stable_sort(added.begin(), added.end(), [](const Ziehung& a, const Ziehung& b) { return a.date < b.date; });
    // Cleared so that a reused vector holds only this merge.
    merged.clear();
    merged.reserve(stored.size() + added.size());
    auto next = added.begin();
    for (const Ziehung& draw : stored) {
        // Each new draw goes before the first stored draw dated later. A stored draw dated below
        // every new one, such as a damaged one, gets none placed before it.
        for (; next != added.end() && next->date < draw.date; ++next) merged.push_back(*next);
        merged.push_back(draw);
    }
    // New draws later than the last stored draw go at the end.
    merged.insert(merged.end(), next, added.end());
    return result;
}

namespace {

DrawImportResult importTable(const DrawFile& file, const DrawTable& table) {
    DrawImportResult result;
    // The callback sees the content read inside replaceWith. result is assigned there, so the
    // counts describe the draws that were actually merged.
    file.replaceWith([&](const DrawFileContent& content) -> std::optional<std::vector<Ziehung>> {
        std::vector<Ziehung> merged;
        result = mergeDrawTable(content.draws, table, merged);
        // Returning nullopt makes replaceWith write nothing when no line was taken.
        if (result.taken == 0) return std::nullopt;
        return merged;
    });
    return result;
}

}  // namespace

// The results file is read before taking the lock: only the merge needs the stored draws.
DrawImportResult importDraws(const DrawFile& file, std::string_view bytes, DayNumber today) {
    return importTable(file, readDrawTable(bytes, today));
}

DrawImportResult importDrawsFromFile(const DrawFile& file, const std::filesystem::path& resultsFile, DayNumber today) {
    return importTable(file, readDrawTableFile(resultsFile, today));
}

}  // namespace tombolix
