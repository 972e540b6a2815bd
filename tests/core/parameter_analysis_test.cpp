// The analysis of the settings: report texts, the steps against a literal loop over runHeadless as the
// window takes them, the same result on threads, failures and the stop.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/base/dates.h"
#include "core/settings/message_table.h"
#include "core/base/random.h"
#include "core/calc/calculation_run.h"
#include "core/calc/headless_run.h"
#include "core/calc/history_source.h"
#include "core/calc/options.h"
#include "core/draws/draw_file.h"
#include "core/draws/draw_selection.h"
#include "core/eval/analysis_report.h"
#include "core/eval/list_evaluation.h"
#include "core/eval/parameter_analysis.h"
#include "core/eval/slate_evaluation.h"

namespace tombolix {
namespace {

using Outcome = ParameterAnalysisResult::Outcome;
using Counts = std::array<std::array<int, 3>, 6>;

// Weekly draws from 23.03.2012 to 31.08.2012: 24 draws.
const std::vector<Ziehung>& smallHistory() {
    // The function-local static is built on the first call and is shared, read only, by every test
    // in the file.
    static const std::vector<Ziehung> draws = makeDemoHistory(dayNumber(2012, 8, 31));
    return draws;
}

// The window's loop, step by step, written out on its own: seed, run, a week on, select, evaluate.
// With a list, every run starts in the list view: it takes the list's tips along, its rows join the list,
// and the whole list is evaluated against the next draw.
struct LiteralOutcome {
    // The number of steps that found a later draw and were evaluated.
    int draws = 0;
    // Hit counts indexed by main-number hits 0 to 5, then by Euro-number hits 0 to 2, summed over
    // all evaluated draws.
    Counts counts{};
    SlateFieldTexts slate;
    // The generator's seed after the final run, which the comparison test expects
    // analyseParameters to leave in the caller's generator.
    std::uint32_t seedAfter = 0;
    // The picker date after the final step: the last run's end date plus seven days.
    DayNumber picker = 0;
    std::vector<std::string> list;
};

// Each list line is split into seven field texts and checked against the draw. The resulting hit
// pattern is added once per line, so every line in the list counts on every draw.
Klassenzaehler literalListCounts(const std::vector<std::string>& list, const AktuelleZiehung& draw) {
    Klassenzaehler counts;
    for (const std::string& line : list) {
        const std::array<std::string, 7> f = splitListLine(line);
        const Trefferbild t = Zettelcheck({f[0], f[1], f[2], f[3], f[4], f[5], f[6]}, draw);
        counts.add(t);
    }
    return counts;
}

// options is taken by value, so switching off the number choice here does not touch the caller's
// copy. The slate and the list are likewise copies that the loop rewrites.
LiteralOutcome literalAnalysis(Berechnungsoptionen options, const std::vector<Ziehung>& draws, std::uint32_t seed,
                               DayNumber picker, SlateFieldTexts slate, std::array<bool, 12> locked,
                               std::vector<std::string> list = {}) {
    options.setChecked(Check::ShowNumberChoice, false);
    FixedHistory history(draws);
    const MessageTable messages;
    Zufall random;
    LiteralOutcome out;
    for (;;) {
        // Every run starts again from the same seed, not from where the previous run left the
        // generator.
        random.setSeed(seed);
        HeadlessRunInput input;
        input.slate = slate;
        input.locked = locked;
        input.pickerDate = picker;
        // The list only grows, so once it holds a line every later step stays in the list view; an
        // empty list keeps the whole loop on the slate.
        const bool listView = !list.empty();
        if (listView) input.listTips = listTipsForRun(list);
        const HeadlessRunResult run = runHeadless(options, history, messages, random, input);
        slate = run.slate;
        if (listView)
            for (const std::string& line : slateListLines(slate)) list.push_back(line);
        // The next picker is read from options.endDate after the run, one week later.
        picker = options.endDate + 7;
        const AktuelleZiehung next = selectByDate(draws, picker, run.current).draw;
        // When selecting by the new picker returns the run's own draw position, no later draw
        // exists. The loop then ends without evaluating, so the last run adds to the slate or the
        // list but not to the counts.
        if (next.position == run.current.position) break;
        ++out.draws;
        Klassenzaehler counts;
        if (listView) {
            counts = literalListCounts(list, next);
        } else {
            const SlateEvaluation e = Komplettcheck(slate, next, true);
            // Only rows the evaluation marks complete are written back, so the next run starts
            // from the evaluated field texts of those rows.
            for (std::size_t r = 0; r < 12; ++r)
                if (e.rows[r].complete) slate[r] = e.rows[r].fields;
            counts = e.counts;
        }
        for (int h = 0; h <= 5; ++h)
            for (int k = 0; k <= 2; ++k) out.counts[std::size_t(h)][std::size_t(k)] += counts.at(h, k);
    }
    out.slate = slate;
    out.list = list;
    out.seedAfter = random.seed();
    out.picker = picker;
    return out;
}

// Each line is followed by "\n", including the last, so two reports can be compared as one string
// and a difference shows its line.
std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// The counts are indexed [main hits][Euro hits], and rows 4x and 5x print zeros because they are
// left unset. The last line multiplies 10 draws by 8 tips to give 80 rows, written with no blank
// before "Reihen".
TEST(ParameterReportTest, LinesAsTheFileHoldsThem) {
    Counts counts{};
    counts[0] = {12, 3, 0};
    counts[1] = {30, 7, 1};
    counts[2] = {9, 2, 1};
    counts[3] = {1, 0, 0};
    const std::vector<std::string> lines = parameterReportLines(MessageTable(), counts, 10, 8);
    EXPECT_EQ(joined(lines),
              "Aktuelle Einstellung brachten\n"
              "\n"
              "Anzahl ohne Eurozahlen\t1x Eurozahl\t2x Eurozahl\n"
              "0x\t=> 12\t\t=> 3\t\t=> 0\n"
              "1x\t=> 30\t\t=> 7\t\t=> 1\n"
              "2x\t=> 9\t\t=> 2\t\t=> 1\n"
              "3x\t=> 1\t\t=> 0\t\t=> 0\n"
              "4x\t=> 0\t\t=> 0\t\t=> 0\n"
              "5x\t=> 0\t\t=> 0\t\t=> 0\n"
              "\n"
              "Ziehungen : 10      Tipp: 8 => 80Reihen\n");
}

// The folder name carries the process id, so test processes running at the same time write
// separate files. The bytes are read in binary mode so the CR LF line ends and the single byte
// 0xC4 for Ä are seen as written.
TEST(ParameterReportTest, TestTxtIsWindows1252WithCrLf) {
    const auto folder = std::filesystem::temp_directory_path() / ("tombolix-params-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    writeAnalysisReport(folder, {"Aktuelle Einstellung brachten", "", "Ändern"});
    std::ifstream in(folder / "Test.txt", std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    EXPECT_EQ(bytes.str(), "Aktuelle Einstellung brachten\r\n\r\n\xC4ndern\r\n");
    std::filesystem::remove_all(folder);
}

TEST(ParameterReportTest, LuckyNumberStatus) {
    EXPECT_EQ(luckyNumberStatus(MessageTable(), "4711"), "Glückszahl 4711 gesetzt");
}

// Each test gets default options, the small history and a generator seeded with 99. The analyse
// helper fills only the seed text, picker date and job count.
class ParameterAnalysisTest : public ::testing::Test {
protected:
    ParameterAnalysisResult analyse(const std::string& seed, DayNumber picker, int jobs = 1) {
        ParameterAnalysisInput input;
        input.seedText = seed;
        input.pickerDate = picker;
        input.jobs = jobs;
        return analyseParameters(options, history, messages, random, input);
    }
    Berechnungsoptionen options;
    FixedHistory history{smallHistory()};
    const MessageTable messages;
    Zufall random{99};
};

TEST_F(ParameterAnalysisTest, StartedAtTheLastDrawCountsNothing) {
    for (const int jobs : {1, 2}) {
        SCOPED_TRACE(jobs);
        const ParameterAnalysisResult r = analyse("4711", dayNumber(2012, 8, 31), jobs);
        ASSERT_EQ(r.outcome, Outcome::Report);
        EXPECT_EQ(r.draws, 0);
        EXPECT_EQ(r.counts, Counts{});
        EXPECT_EQ(r.report.back(), "Ziehungen : 0      Tipp: 5 => 0Reihen");
        EXPECT_EQ(r.report[3], "0x\t=> 0\t\t=> 0\t\t=> 0");
        EXPECT_EQ(r.current.date, dayNumber(2012, 8, 31));
    }
}

// Eight rows over ten evaluated draws give 80 counted rows, spread over the hit classes.
TEST_F(ParameterAnalysisTest, EightTipsOverTenDraws) {
    options.setPosition(Spin::Rows, 8);
    // Ten draws follow 22.06.2012 up to 31.08.2012.
    const ParameterAnalysisResult r = analyse("4711", dayNumber(2012, 6, 22));
    ASSERT_EQ(r.outcome, Outcome::Report);
    EXPECT_EQ(r.draws, 10);
    EXPECT_EQ(r.report.back(), "Ziehungen : 10      Tipp: 8 => 80Reihen");
    int rows = 0;
    for (const auto& h : r.counts) rows += h[0] + h[1] + h[2];
    EXPECT_EQ(rows, 80) << "every one of the eight rows is counted once per draw";
}

// Two draws a week: with twelve Euro numbers offered every step goes on to the next draw day, Tuesday or
// Friday; with ten it goes a week on as always, and only every other draw is evaluated.
TEST(ParameterAnalysisSteps, NextDrawDayOnceTwelveEuroNumbersAreOffered) {
    // The demo history from 01.03.2022: Fridays, then Tuesdays and Fridays from 25.03.2022; 18.03.2022 on is
    // 18.03, 25.03, then eight draws to 22.04.2022.
    std::vector<Ziehung> draws = makeDemoHistory(dayNumber(2022, 4, 22));
    // Dropping the draws before 01.03.2022 leaves only the Fridays of March and the
    // Tuesday-and-Friday weeks from 25.03.2022 for the analysis to step through.
    std::erase_if(draws, [](const Ziehung& z) { return z.date < dayNumber(2022, 3, 1); });
    FixedHistory history(draws);
    const MessageTable messages;
    for (const int euroMax : {10, 12}) {
        SCOPED_TRACE(euroMax);
        Berechnungsoptionen options;
        options.eurozahlMax = euroMax;
        options.startDate = dayNumber(2022, 3, 1);
        Zufall random(99);
        ParameterAnalysisInput input;
        input.seedText = "4711";
        input.pickerDate = dayNumber(2022, 3, 18);
        const ParameterAnalysisResult r = analyseParameters(options, history, messages, random, input);
        ASSERT_EQ(r.outcome, Outcome::Report);
        // From 18.03: a week on reaches 25.03, 01.04, 08.04, 15.04, 22.04; every draw day reaches nine.
        EXPECT_EQ(r.draws, euroMax == 12 ? 9 : 5);
        EXPECT_EQ(r.current.date, dayNumber(2022, 4, 22));
    }
}

// Each case is run through the literal loop once and through analyseParameters with one, two and
// three jobs. Every job count must match the literal counts, slate, picker and final seed. The
// report text must also be identical across job counts.
TEST_F(ParameterAnalysisTest, SameAsTheWindowsLoopOneByOneAndOnThreads) {
    struct Case {
        const char* name;
        std::uint32_t seed;
        DayNumber picker;
        std::vector<std::pair<Spin, int>> spins;
        std::vector<std::pair<Check, bool>> checks;
        std::array<bool, 12> locked;
        SlateFieldTexts slate;
    };
    SlateFieldTexts lockedTexts{};
    lockedTexts[1] = {"07", "3", "41", "22", "15", "2", "8"};  // written plainly and sorted by the first run
    lockedTexts[4] = {"1", "2", "3", "4", "5", "1", "2"};
    std::array<bool, 12> lockRows{};
    lockRows[1] = lockRows[4] = true;
    const std::vector<Case> cases = {
        {"defaults", 4711, dayNumber(2012, 3, 23), {}, {}, {}, {}},
        {"eight rows, picker between draws", 1, dayNumber(2012, 5, 1), {{Spin::Rows, 8}}, {}, {}, {}},
        {"forced pair and history rule", 20121, dayNumber(2012, 4, 13), {{Spin::Budget, 3}},
         {{Check::ForcedPair, true}, {Check::HistoryRule, true}}, {}, {}},
        {"locked rows as typed", 77, dayNumber(2012, 6, 1), {{Spin::Rows, 10}}, {{Check::OverlapMaximum, true}},
         lockRows, lockedTexts},
        {"number choice asked for", 5, dayNumber(2012, 7, 6), {}, {{Check::ShowNumberChoice, true}}, {}, {}},
        {"picker after the last draw", 8, dayNumber(2013, 1, 4), {}, {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Berechnungsoptionen base;
        for (const auto& [n, v] : c.spins) base.setPosition(n, v);
        for (const auto& [n, v] : c.checks) base.setChecked(n, v);
        const LiteralOutcome expected = literalAnalysis(base, smallHistory(), c.seed, c.picker, c.slate, c.locked);
        std::string first;
        for (const int jobs : {1, 2, 3}) {
            SCOPED_TRACE(jobs);
            Berechnungsoptionen o = base;
            // The generator starts from 123 rather than the literal loop's default; the seed
            // parsed from seedText must take over before the first run.
            Zufall generator(123);
            ParameterAnalysisInput input;
            input.seedText = std::to_string(c.seed);
            input.pickerDate = c.picker;
            input.slate = c.slate;
            input.locked = c.locked;
            input.jobs = jobs;
            const ParameterAnalysisResult r = analyseParameters(o, history, messages, generator, input);
            ASSERT_EQ(r.outcome, Outcome::Report);
            EXPECT_EQ(r.draws, expected.draws);
            EXPECT_EQ(r.counts, expected.counts);
            EXPECT_EQ(r.slate, expected.slate);
            EXPECT_EQ(r.pickerDate, expected.picker);
            EXPECT_EQ(generator.seed(), expected.seedAfter) << "the generator ends where the last run left it";
            // The options changed for the runs must be handed back as they came in: the number
            // choice, the three limit spins and the forced pair.
            EXPECT_EQ(o.checked(Check::ShowNumberChoice), base.checked(Check::ShowNumberChoice));
            for (const Spin n : {Spin::LastDrawLimit, Spin::DrawBeforeLimit, Spin::HistoryHits})
                EXPECT_EQ(o.position(n), base.position(n));
            EXPECT_EQ(o.checked(Check::ForcedPair), base.checked(Check::ForcedPair));
            if (jobs == 1) first = joined(r.report);
            else EXPECT_EQ(joined(r.report), first);
        }
    }
}

TEST_F(ParameterAnalysisTest, InTheListViewEveryRunAppendsToTheListTheNextDrawIsCountedOn) {
    // Lines as the list holds them: from a slate row and from a tip file.
    const std::vector<std::string> list = {"3\t12\t17\t40\t44\t\t\t5\t7", "8\t9\t21\t33\t50\t1\t2"};
    std::array<bool, 12> locked{};
    locked[2] = true;
    SlateFieldTexts slate{};
    slate[2] = {"11", "22", "33", "44", "45", "6", "7"};
    options.setPosition(Spin::Rows, 4);
    const LiteralOutcome expected =
        literalAnalysis(options, smallHistory(), 4711, dayNumber(2012, 6, 1), slate, locked, list);
    for (const int jobs : {1, 2}) {
        SCOPED_TRACE(jobs);
        ParameterAnalysisInput input;
        input.seedText = "4711";
        input.pickerDate = dayNumber(2012, 6, 1);
        input.slate = slate;
        input.locked = locked;
        input.jobs = jobs;
        input.listView = true;
        input.list = list;
        const ParameterAnalysisResult r = analyseParameters(options, history, messages, random, input);
        ASSERT_EQ(r.outcome, Outcome::Report);
        EXPECT_EQ(r.draws, expected.draws);
        EXPECT_EQ(r.counts, expected.counts);
        EXPECT_TRUE(r.listView);
        EXPECT_EQ(r.list, expected.list);
        // There is one run more than there are evaluated draws, and each run appends at least one
        // row, so the list grows by more than the draw count.
        ASSERT_GT(r.list.size(), list.size() + std::size_t(r.draws));
        EXPECT_TRUE(std::equal(list.begin(), list.end(), r.list.begin())) << "the runs append";
        EXPECT_EQ(r.slate, expected.slate);
    }

    // Shown but empty, the list view is left by the first run and the slate is what counts.
    ParameterAnalysisInput empty;
    empty.seedText = "4711";
    empty.pickerDate = dayNumber(2012, 6, 1);
    empty.listView = true;
    const ParameterAnalysisResult r = analyseParameters(options, history, messages, random, empty);
    EXPECT_FALSE(r.listView);
    EXPECT_EQ(r.counts, literalAnalysis(options, smallHistory(), 4711, dayNumber(2012, 6, 1), {}, {}).counts);

    // A line the engine cannot read ends the analysis like any failure after the seed.
    ParameterAnalysisInput bad = empty;
    bad.list = {"1\t2\tdrei\t4\t5\t6\t7"};
    EXPECT_EQ(analyseParameters(options, history, messages, random, bad).outcome, Outcome::Failed);
}

// A seed that is not a whole number, an empty seed, and a locked row with a non-number field all
// fail with the same message. None of them produces a report, and the number choice the caller
// switched on stays on.
TEST_F(ParameterAnalysisTest, FailuresGiveMessage46AndNoReport) {
    struct Case {
        const char* name;
        std::string seed;
        bool badLockedRow;
    };
    const std::vector<Case> cases = {
        {"seed no whole number", "12a", false},
        {"empty seed", "", false},
        {"locked row that holds no number", "4711", true},
    };
    options.setChecked(Check::ShowNumberChoice, true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const int jobs : {1, 2}) {
            ParameterAnalysisInput input;
            input.seedText = c.seed;
            input.pickerDate = dayNumber(2012, 6, 1);
            input.jobs = jobs;
            if (c.badLockedRow) {
                input.locked[0] = true;
                input.slate[0] = {"1", "2", "x", "4", "5", "1", "2"};
            }
            const ParameterAnalysisResult r = analyseParameters(options, history, messages, random, input);
            EXPECT_EQ(r.outcome, Outcome::Failed);
            EXPECT_EQ(r.failure, "Fehler bei Eingabe der Zufallszahl");
            EXPECT_TRUE(r.report.empty());
            EXPECT_TRUE(options.checked(Check::ShowNumberChoice));
        }
    }
}

TEST_F(ParameterAnalysisTest, ALockedEuroNumberAboveTheMaximumFailsInTheSecondStep) {
    // The first run writes the field back empty (above EurozahlMax), so the second run finds no number.
    options.eurozahlMax = 8;
    // The failure must come for one job and for two.
    for (const int jobs : {1, 2}) {
        ParameterAnalysisInput input;
        input.seedText = "3";
        input.pickerDate = dayNumber(2012, 6, 1);
        input.jobs = jobs;
        input.locked[0] = true;
        input.slate[0] = {"1", "2", "3", "4", "5", "1", "10"};
        EXPECT_EQ(analyseParameters(options, history, messages, random, input).outcome, Outcome::Failed);
    }
}

// progress is called after every step with the step number and the total. Ten draws follow
// 22.06.2012 and one more run finds none, so the total is 11. Returning false stops the analysis;
// here that happens at step 3, which gives Stopped, no report and the number choice left switched
// on.
TEST_F(ParameterAnalysisTest, ProgressAfterEveryStepAndStop) {
    for (const int jobs : {1, 2}) {
        SCOPED_TRACE(jobs);
        std::vector<std::pair<int, int>> seen;
        ParameterAnalysisInput input;
        input.seedText = "4711";
        input.pickerDate = dayNumber(2012, 6, 22);
        input.jobs = jobs;
        input.progress = [&](int step, int total) {
            seen.emplace_back(step, total);
            return true;
        };
        ASSERT_EQ(analyseParameters(options, history, messages, random, input).outcome, Outcome::Report);
        ASSERT_EQ(seen.size(), 11u) << "ten steps with a later draw and the last one";
        for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(seen[i], std::make_pair(int(i) + 1, 11));

        options.setChecked(Check::ShowNumberChoice, true);
        input.progress = [](int step, int) { return step < 3; };
        const ParameterAnalysisResult stopped = analyseParameters(options, history, messages, random, input);
        EXPECT_EQ(stopped.outcome, Outcome::Stopped);
        EXPECT_TRUE(stopped.report.empty());
        EXPECT_TRUE(options.checked(Check::ShowNumberChoice));
        // The number choice is switched off again so the second pass of the jobs loop starts from
        // the same options as the first.
        options.setChecked(Check::ShowNumberChoice, false);
    }
}

}  // namespace
}  // namespace tombolix
