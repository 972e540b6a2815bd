// The database analysis: every draw from a chosen one on as a tip against the earlier draws and the next.
#include <gtest/gtest.h>

#include <cmath>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "core/base/dates.h"
#include "core/draws/draw_file.h"
#include "core/draws/draw_selection.h"
#include "core/eval/analysis_report.h"
#include "core/eval/database_analysis.h"
#include "core/eval/matching.h"
#include "../support/draws.h"

namespace tombolix {
namespace {

// Euro numbers default to 1 and 2, so draws built without them differ only in date and main
// numbers.
Ziehung drawOf(DayNumber date, std::array<std::uint8_t, 5> main, std::uint8_t e1 = 1, std::uint8_t e2 = 2) {
    return test::drawOf(date, main, e1, e2);
}

// Says No at question `noAt` (never by default) and stops at progress call `stopAt`.
class ScriptedHost : public AnalysisHost {
public:
    std::size_t noAt = SIZE_MAX;
    std::size_t stopAt = SIZE_MAX;
    std::vector<std::string> asked;
    std::vector<std::string> captions;
    std::size_t progressCalls = 0;

    // Records every question with its caption and answers No only to the question whose zero-based
    // index equals noAt, so noAt 0 refuses the first and SIZE_MAX refuses none.
    bool confirm(const std::string& text, const std::string& caption) override {
        asked.push_back(text);
        captions.push_back(caption);
        return asked.size() - 1 != noAt;
    }
    // Returns false once, on the call whose zero-based count equals stopAt; the post-increment
    // counts that call too.
    bool progress(std::size_t, std::size_t) override { return progressCalls++ != stopAt; }
};

// The analysis written as literally as it reads: every draw's numbers as row 1's texts, every earlier
// draw made current and compared by Zettelcheck.
struct Literal {
    // Hit tables indexed by the number of main hits, the finds in the order they were met, and
    // whether the walk ran to its end.
    HitTable earlier{}, next{};
    std::vector<DatabaseFind> finds;
    bool completed = false;
};

// Each draw from the chosen one up to the second to last is a tip; the last has no next draw and
// is never one. A refused find ends the walk with completed false, as the analysis ends on a No.
Literal literalAnalysis(const DatabaseAnalysisInput& input, const std::vector<Ziehung>& draws, std::size_t noAt) {
    Literal r;
    const std::size_t n = draws.size();
    // An empty history skips selectByDate and walks nothing.
    const std::size_t first =
        n == 0 ? 0 : static_cast<std::size_t>(selectByDate(draws, input.chosenDate, AktuelleZiehung{}).draw.position);
    for (std::size_t d = first; d + 1 < n; ++d) {
        std::array<std::string, 7> row;
        // The tip's fields are the decimal texts of the draw's numbers, as they would stand in row
        // 1.
        for (int i = 0; i < 5; ++i) row[static_cast<std::size_t>(i)] = std::to_string(draws[d].main(i));
        row[5] = std::to_string(draws[d].euro(0));
        row[6] = std::to_string(draws[d].euro(1));
        const TipTexts tip{row[0], row[1], row[2], row[3], row[4], row[5], row[6]};
        for (std::size_t e = 0; e < n; ++e) {
            // Earlier means an earlier date, not an earlier index, so with equal or descending
            // dates a later record can count and a record of the same date never does. A NaN date
            // or a NaN chart start fails both comparisons, so that draw is never counted.
            if (!(draws[e].date >= std::floor(input.chartStart) && draws[e].date < draws[d].date)) continue;
            const int h = Zettelcheck(tip, AktuelleZiehung::from(draws[e], static_cast<int>(e))).mainHits;
            ++r.earlier[static_cast<std::size_t>(h)];
            // A stop value of 0 or below makes every counted comparison a find.
            if (h >= input.stopValue) {
                r.finds.push_back({draws[d].date, draws[e].date, h});
                // The refused find stays in the list, since the host was asked about it before
                // saying No.
                if (r.finds.size() - 1 == noAt) return r;
            }
        }
        // The next draw is the following record whatever its date.
        ++r.next[static_cast<std::size_t>(
            Zettelcheck(tip, AktuelleZiehung::from(draws[d + 1], static_cast<int>(d + 1))).mainHits)];
    }
    r.completed = true;
    return r;
}

// A short history with a repeat: the fourth draw has the first draw's main numbers.
std::vector<Ziehung> shortHistory() {
    // Five draws seven days apart from 3 January 2020.
    const DayNumber day = dayNumber(2020, 1, 3);
    return {drawOf(day, {1, 2, 3, 4, 5}), drawOf(day + 7, {1, 2, 3, 10, 11}), drawOf(day + 14, {20, 21, 22, 23, 24}),
            drawOf(day + 21, {5, 4, 3, 2, 1}, 7, 8), drawOf(day + 28, {1, 2, 20, 30, 40})};
}

// shortHistory from its first draw with stop value 5: the report lines, the single question and
// the final state must match exactly.
TEST(DatabaseAnalysisTest, ReportTextsExactly) {
    ScriptedHost host;
    const auto draws = shortHistory();
    // The chosen draw and the chart start are both the first draw, and only five main hits count
    // as a find.
    const DatabaseAnalysisInput input{draws[0].date, draws[0].date, 5};
    const DatabaseAnalysisResult r = runDatabaseAnalysis(input, draws, MessageTable(), host);
    ASSERT_TRUE(r.completed);
    // Tips 1…4 against 0, 1, 2 and 3 earlier draws; the fourth finds the first (5 hits).
    const std::vector<std::string> expected = {
        "Treffer von Ziehungen in der Datenbank",
        "0x    =>3", "1x    =>0", "2x    =>0", "3x    =>2", "4x    =>0", "5x    =>1",
        " ",
        "Wie oft gab es bei der nächsten Ziehung ähnliche Zahlen",
        "0x    =>2", "1x    =>0", "2x    =>1", "3x    =>1", "4x    =>0", "5x    =>0",
    };
    // Earlier counts, e.g. the second draw {1,2,3,10,11} against the first has 3 hits, the fourth
    // {5,4,3,2,1} has 5 against the first, 3 against the second and 0 against the third, making 0x
    // 3, 3x 2, 5x 1. Next counts: 3, 0, 0 and 2 hits (the fourth against {1,2,20,30,40}).
    EXPECT_EQ(r.report, expected);
    ASSERT_EQ(host.asked.size(), 1u);
    // The question names the date of the earlier draw that was found, the first one, not the tip's
    // date.
    EXPECT_EQ(host.asked[0], "Ein Treffer gefunden am :  03.01.2020. Weiter?");
    EXPECT_EQ(host.captions[0], "Ziehung gefunden");
    EXPECT_EQ(r.finds, (std::vector<DatabaseFind>{{draws[3].date, draws[0].date, 5}}));
    // After a finished run the last draw is current, and the last tip is the draw before it, since
    // the last draw has no next one to be a tip against.
    ASSERT_TRUE(r.current);
    EXPECT_EQ(r.current->date, draws[4].date);
    ASSERT_TRUE(r.lastTip);
    EXPECT_EQ(r.lastTip->date, draws[3].date);
}

TEST(DatabaseAnalysisTest, HowARunEnds) {
    struct Case {
        const char* name;
        // stop is the stop value; noAt and stopAt go to the host; questions is how many
        // confirmations are expected.
        std::size_t start;  // index of the chosen draw
        int stop;
        std::size_t noAt, stopAt;
        bool completed;
        std::size_t questions;
    };
    // Stop value 0 asks 0 + 1 + 2 + 3 = 6 times, once per earlier draw of each of the four tips;
    // starting at the last draw leaves no tip at all.
    const std::vector<Case> cases = {
        {"started at the last draw: all counts 0", 4, 5, SIZE_MAX, SIZE_MAX, true, 0},
        {"stop value 6 never asks", 0, 6, SIZE_MAX, SIZE_MAX, true, 0},
        {"a No ends at once, without a report", 0, 5, 0, SIZE_MAX, false, 1},
        {"the stop button ends without a report", 0, 5, SIZE_MAX, 2, false, 0},
        {"stop value 0 asks for every earlier draw", 0, 0, SIZE_MAX, SIZE_MAX, true, 6},
    };
    const auto draws = shortHistory();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedHost host;
        host.noAt = c.noAt;
        host.stopAt = c.stopAt;
        const DatabaseAnalysisInput input{draws[c.start].date, draws[0].date, c.stop};
        const DatabaseAnalysisResult r = runDatabaseAnalysis(input, draws, MessageTable(), host);
        EXPECT_EQ(r.completed, c.completed);
        // A report is written exactly when the run completes.
        EXPECT_EQ(r.report.empty(), !c.completed);
        EXPECT_EQ(host.asked.size(), c.questions);
        if (c.start == 4) {
            EXPECT_EQ(r.earlier, HitTable{});
            EXPECT_EQ(r.next, HitTable{});
            EXPECT_EQ(r.report[1], "0x    =>0");
        }
        // With noAt 0 and stop 5 the first find is the fourth draw against the first, and the run
        // stops there.
        if (c.noAt == 0) {
            // The found draw stays current.
            ASSERT_TRUE(r.current);
            EXPECT_EQ(r.current->date, draws[0].date);
        }
    }
}

TEST(DatabaseAnalysisTest, ChartStartLimitsTheEarlierDraws) {
    ScriptedHost host;
    const auto draws = shortHistory();
    // From the second draw on, the repeat of the first is no longer found.
    const DatabaseAnalysisInput input{draws[0].date, draws[1].date - 0.5, 5};
    // Half a day before the second draw: the first draw is older than the chart start and never
    // counts as earlier.
    const DatabaseAnalysisResult r = runDatabaseAnalysis(input, draws, MessageTable(), host);
    EXPECT_TRUE(host.asked.empty());
    EXPECT_EQ(r.earlier[5], 0);
    EXPECT_EQ(r.earlier[3], 1);  // the fourth draw against the second; the second against the first is left out
}

// Histories of every shape the draw file can hold: regular, with repeated, zero or out-of-range
// numbers, equal or descending dates and dates that are no number.
std::vector<Ziehung> randomHistory(std::mt19937& rng, bool damaged) {
    // Up to 120 draws, so empty histories occur too.
    std::uniform_int_distribution<int> count(0, 120), number(1, 50), any(0, 255), percent(0, 99);
    std::vector<Ziehung> draws;
    const int n = count(rng);
    DayNumber day = kFirstDrawDay;
    for (int i = 0; i < n; ++i) {
        Ziehung z;
        z.date = day;
        // In damaged histories one step in ten either keeps the day, giving equal dates, or goes
        // back 14 days, giving descending ones.
        day += damaged && percent(rng) < 10 ? (percent(rng) < 50 ? 0 : -14) : 7;
        if (damaged && percent(rng) < 3) z.date = std::numeric_limits<double>::quiet_NaN();
        // A bit per used value keeps the five main numbers distinct before any damage.
        std::uint64_t used = 0;
        for (std::size_t k = 0; k < 5; ++k) {
            int v;
            do v = number(rng);
            while (used >> v & 1U);
            used |= std::uint64_t{1} << v;
            z.numbers[k] = static_cast<std::uint8_t>(v);
        }
        // Damage one main slot: a third of the time 0, otherwise any byte from 0 to 255.
        if (damaged && percent(rng) < 15) z.numbers[static_cast<std::size_t>(percent(rng) % 5)] = static_cast<std::uint8_t>(any(rng) % 3 == 0 ? 0 : any(rng));
        if (damaged && percent(rng) < 10) z.numbers[1] = z.numbers[0];
        // Few distinct numbers, so that four and five hits occur.
        if (percent(rng) < 20 && !draws.empty()) z.numbers = draws[static_cast<std::size_t>(any(rng)) % draws.size()].numbers;
        // The Euro numbers are drawn after any copy, so a copied draw keeps the main numbers but
        // gets its own Euro numbers.
        z.numbers[6] = static_cast<std::uint8_t>(1 + percent(rng) % 10);
        z.numbers[7] = static_cast<std::uint8_t>(1 + percent(rng) % 10);
        draws.push_back(z);
    }
    return draws;
}

TEST(DatabaseAnalysisTest, SameCountsAsTheLiteralWalkOnRandomAndDamagedHistories) {
    // A fixed seed gives the same 400 histories on every run, so a failure can be repeated.
    std::mt19937 rng(20260313);
    // Stops at or below 0 make every comparison a find; 30 is above any possible hit count.
    const std::array<int, 8> stops = {-1, 0, 2, 3, 4, 5, 6, 30};
    for (int run = 0; run < 400; ++run) {
        SCOPED_TRACE(run);
        const bool damaged = run % 2 == 1;
        const std::vector<Ziehung> draws = randomHistory(rng, damaged);
        std::uniform_int_distribution<int> pick(0, static_cast<int>(draws.size()) + 2);
        // The pick runs up to two past the number of draws, so the chosen day can also lie past
        // the last draw.
        const DayNumber chosen = kFirstDrawDay + 7 * (pick(rng) / 3);
        // Two runs in three take the start half a day early, which the literal walk floors to the
        // whole day before.
        DayNumber start = kFirstDrawDay + 7 * (pick(rng) / 4) - (run % 3 == 0 ? 0.0 : 0.5);
        if (run % 37 == 36) start = std::numeric_limits<double>::quiet_NaN();  // a picker without a day
        const int stop = stops[static_cast<std::size_t>(run) % stops.size()];
        const DatabaseAnalysisInput input{chosen, start, stop};
        ScriptedHost host;
        // Every fifth run refuses the question whose index is run % 7, so runs that end on a No
        // are compared too.
        host.noAt = run % 5 == 0 ? static_cast<std::size_t>(run % 7) : SIZE_MAX;
        const Literal expected = literalAnalysis(input, draws, host.noAt);
        const DatabaseAnalysisResult r = runDatabaseAnalysis(input, draws, MessageTable(), host);
        // Completion and finds are always compared; the tables only for finished runs, since a run
        // ended by a No is cut off midway.
        ASSERT_EQ(r.completed, expected.completed);
        ASSERT_EQ(r.finds, expected.finds);
        if (expected.completed) {
            EXPECT_EQ(r.earlier, expected.earlier);
            EXPECT_EQ(r.next, expected.next);
        }
    }
}

TEST(DatabaseAnalysisTest, BitSetHitsMatchZettelcheckForEveryPairShape) {
    std::mt19937 rng(7);
    for (int run = 0; run < 40; ++run) {
        const auto draws = randomHistory(rng, true);
        // Every third tip against every second draw keeps the number of pairs small while still
        // covering damaged pairs.
        for (std::size_t a = 0; a < draws.size(); a += 3)
            for (std::size_t b = 0; b < draws.size(); b += 2) {
                std::array<std::string, 7> row;
                for (std::size_t i = 0; i < 8; ++i)
                    if (i != 5) row[i < 5 ? i : i - 1] = std::to_string(draws[a].numbers[i]);
                const TipTexts tip{row[0], row[1], row[2], row[3], row[4], row[5], row[6]};
                // Only the main hits are compared; position 0 only fills the current draw.
                ASSERT_EQ(databaseHits(draws[a], draws[b]), Zettelcheck(tip, AktuelleZiehung::from(draws[b], 0)).mainHits);
            }
    }
}

TEST(DatabaseAnalysisTest, ReportIsWrittenAsWindowsTextWithCrLf) {
    // The process id in the folder name keeps concurrent test runs apart.
    const auto folder = std::filesystem::temp_directory_path() / ("tombolix_database_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    HitTable earlier{}, next{};
    earlier[3] = 12;
    next[0] = 4;
    writeAnalysisReport(folder, databaseReportLines(earlier, next, MessageTable()));
    std::ifstream in(folder / kAnalysisReportFile, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The 38 characters of the heading are followed by CR LF, which makes the first 40 bytes.
    EXPECT_EQ(bytes.substr(0, 40), "Treffer von Ziehungen in der Datenbank\r\n");
    EXPECT_NE(bytes.find("3x    =>12\r\n"), std::string::npos);
    // The blank separator line is a single space, and ä is the single byte 0xE4; the literal is
    // split there so that the following c is not read as part of the hex escape.
    EXPECT_NE(bytes.find("\r\n \r\nWie oft gab es bei der n\xE4" "chsten"), std::string::npos);
    EXPECT_NE(bytes.find("0x    =>4\r\n"), std::string::npos);
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace tombolix
