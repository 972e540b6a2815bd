#pragma once
// The database analysis: every draw from a chosen one on is taken as a tip and compared with the draws
// before it (from the chart's start date on) and with the draw after it. The two tables go into
// "Test.txt" in the program folder. A host answers the questions (the window through its modal seam,
// the command line with Yes) and may stop the run from its progress callback.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/base/dates.h"
#include "core/settings/message_table.h"
#include "core/draws/current_draw.h"
#include "core/draws/ziehung.h"
#include "core/eval/tip_search.h"

namespace tombolix {

// Proposal of the stop value's input box (title message 58, prompt 59); stopValueFromAnswer reads the
// answer.
inline constexpr int kDatabaseStopProposal = 5;

struct DatabaseAnalysisInput {
    DayNumber chosenDate = 0;  // DateTimePicker1: "select by date" gives the first draw taken as a tip
    DayNumber chartStart = 0;  // DateTimePicker2: earlier draws count from this day on (whole days)
    int stopValue = kDatabaseStopProposal;
};

// One question asked: the draw taken as a tip, the earlier draw it was found in, and the hits.
struct DatabaseFind {
    DayNumber tipDate = 0;
    DayNumber foundDate = 0;
    int hits = 0;
    friend bool operator==(const DatabaseFind&, const DatabaseFind&) = default;
};

// Counts by main hits. Only a damaged draw (a main number repeated) can give more than five, up to 25;
// those are counted but not reported.
using HitTable = std::array<std::int64_t, 26>;

struct DatabaseAnalysisResult {
    HitTable earlier{};  // each tip draw against every earlier draw of the range
    HitTable next{};     // each tip draw against the draw after it
    std::vector<DatabaseFind> finds;  // every question, in the order asked
    // True when the run went through; only then are there report lines to write.
    bool completed = false;
    std::vector<std::string> report;
    // The draw that is current at the end: the found draw of a No, else the last draw compared with
    // (the draw after the last tip draw). Empty when nothing was compared.
    std::optional<AktuelleZiehung> current;
    // The last draw taken as a tip, which the window shows in row 1.
    std::optional<AktuelleZiehung> lastTip;
};

// The question of a find: message 60, " :", two blanks, the date, ". ", message 61.
std::string databaseQuestion(DayNumber foundDate, const MessageTable& messages);
// Message 63, "hx    =>n" for h = 0…5, a line of one blank, message 64, the second table the same way.
std::vector<std::string> databaseReportLines(const HitTable& earlier, const HitTable& next,
                                             const MessageTable& messages);

// Main hits of draw `tip` (as a tip row) against draw `drawn`, as Zettelcheck counts them; bit sets
// when both have five distinct main numbers in 1…63, else Zettelcheck's own walk.
int databaseHits(const Ziehung& tip, const Ziehung& drawn);

// The whole analysis. Draws in file order; the caption of the questions is message 62. A No or a false
// from progress (called with the tip draw's index of the number of draws) ends it without a report.
DatabaseAnalysisResult runDatabaseAnalysis(const DatabaseAnalysisInput& input, const std::vector<Ziehung>& draws,
                                           const MessageTable& messages, AnalysisHost& host);


}  // namespace tombolix
