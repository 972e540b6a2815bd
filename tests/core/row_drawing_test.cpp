// Drawing rows under the shared budget, and the row phase of a run.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "core/base/dates.h"
#include "core/calc/calculation_run.h"
#include "core/calc/engine.h"
#include "engine_test_support.h"

namespace tombolix {
namespace {

using test_support::kandidat;

// Two draws a week over a few years, five different numbers and two different Euro numbers each.
std::vector<Ziehung> generatedHistory() {
    // The fixed seed makes the generated history the same on every run, so the expectations below
    // can rely on it.
    std::mt19937 rng(7);
    std::vector<Ziehung> draws;
    DayNumber date = dayNumber(2015, 1, 2);
    // 400 draws; each takes the first five of a shuffled 1 to 50 as its main numbers and the first
    // two of a shuffled 1 to 10 as its Euro numbers, so neither set can repeat a value.
    for (int d = 0; d < 400; ++d) {
        std::array<int, 50> numbers{};
        std::iota(numbers.begin(), numbers.end(), 1);
        std::shuffle(numbers.begin(), numbers.end(), rng);
        std::array<int, 10> euros{};
        std::iota(euros.begin(), euros.end(), 1);
        std::shuffle(euros.begin(), euros.end(), rng);
        Ziehung z;
        z.date = date;
        for (std::size_t i = 0; i < 5; ++i) z.numbers[i] = static_cast<std::uint8_t>(numbers[i]);
        // The two Euro numbers go into slots 6 and 7, after the five main numbers in slots 0 to 4.
        z.numbers[6] = static_cast<std::uint8_t>(euros[0]);
        z.numbers[7] = static_cast<std::uint8_t>(euros[1]);
        draws.push_back(z);
        // Steps alternate between 4 and 3 days, so every two draws span exactly 7 days.
        date += (d % 2 == 0) ? 4 : 3;
    }
    return draws;
}

// Records everything the engine reports to its host (statuses, candidate texts, written rows,
// event and overview counts) so tests can compare it afterwards.
class RecordingHost : public EngineHost {
public:
    MessageTable messages;
    void status(const std::string& text) override { statuses.push_back(text); }
    void candidate(int row, const Kandidat& candidate) override {
        // The candidate is rendered with the host's own message table, so the recorded texts are
        // what a user would see.
        candidates.push_back(candidateText(row, candidate, messages));
    }
    int candidatesPerLook() const override { return perLook; }
    void processEvents() override { ++events; }
    // Each call counts as one question; the answer turns true once the questions exceed
    // stopAfterQuestions or once stopAfterCandidates candidates have been recorded, and the 1 <<
    // 30 defaults keep both out of reach.
    bool stopped() override { return ++stopQuestions > stopAfterQuestions || candidates.size() >= stopAfterCandidates; }
    // The offered choices are ignored; the preset answer lets a test simulate a cancelled number
    // choice.
    ChoiceResult chooseNumbers(std::array<NumberChoice, kNumberRange>&) override { return choice; }
    void showTipOverview() override { ++overviews; }
    void rowWritten(int row, const std::array<int, 7>& values, const std::optional<std::string>& crossSum) override {
        written.push_back({row, values, crossSum});
    }

    struct Written {
        int row;
        std::array<int, 7> values;
        std::optional<std::string> crossSum;
    };
    std::vector<std::string> statuses;
    std::vector<std::string> candidates;
    std::vector<Written> written;
    // With 1 the engine hands over every candidate; larger values make it look only every
    // perLook-th one.
    int perLook = 1;
    int events = 0;
    int overviews = 0;
    int stopQuestions = 0;
    int stopAfterQuestions = 1 << 30;
    std::size_t stopAfterCandidates = std::size_t{1} << 30;
    ChoiceResult choice = ChoiceResult::Ok;
};

// Answers "stopped" only when asked right before the Euro choice, which is then skipped: every
// candidate costs exactly one run, so every count of the budget is reached.
class NoEuroHost : public RecordingHost {
public:
    // The counter starts at 0, so the first call gives 1 and answers false, the second gives 2 and
    // answers true, and so on alternately.
    bool stopped() override { return ++questions % 2 == 0; }
    int questions = 0;
};

// Builds a complete engine context over the generated history with a fixed random seed; the host
// type chooses how stop questions are answered.
template <class Host = RecordingHost>
struct Engine {
    Berechnungsoptionen options;
    FixedHistory history{generatedHistory()};
    MessageTable messages;
    Zufall random{4711};
    Host host;
    AktuelleZiehung current;
    // Declared after every member it receives, so all of them are constructed before the context
    // is.
    EngineContext context{options, history, messages, random, host, current};

    Engine() {
        // The date range runs from the day before the first generated draw to the last one.
        options.startDate = history.draws().front().date - 1;
        options.endDate = history.draws().back().date;
        const auto& d = history.draws();
        // The last three draws of the history, with their indices, serve as the latest, second and
        // third latest draw.
        context.last.letzte = AktuelleZiehung::from(d[d.size() - 1], static_cast<int>(d.size() - 1));
        context.last.vorletzte = AktuelleZiehung::from(d[d.size() - 2], static_cast<int>(d.size() - 2));
        context.last.vorvorletzte = AktuelleZiehung::from(d[d.size() - 3], static_cast<int>(d.size() - 3));
        // The budget is the spin position in thousands, so a position of 50 would give 50000 runs;
        // several tests overwrite it directly.
        context.maxLaeufe = options.position(Spin::Budget) * 1000;
    }
    // Every check box unticked and the widest cross-sum range: any five different numbers from 10 on pass.
    void permissive() {
        // Check ids are formed by casting 1 … kCheckBoxCount, the same numbering the controls use.
        for (int n = 1; n <= kCheckBoxCount; ++n) options.setChecked(static_cast<Check>(n), false);
        options.setPosition(Spin::CrossSumLowest, 21);
        options.setPosition(Spin::CrossSumHighest, 239);
    }
    // No candidate can pass: the cross sum must be at least 239 and at most 21.
    void hopeless() {
        permissive();
        options.setPosition(Spin::CrossSumLowest, 239);
        options.setPosition(Spin::CrossSumHighest, 21);
    }
};

// Numbers 1 to 50 plus a second 1: 51 entries, so a uniform draw by index picks 1 twice as often
// as any other number.
std::vector<int> basePool() {
    std::vector<int> pool(50);
    std::iota(pool.begin(), pool.end(), 1);
    pool.push_back(1);
    return pool;
}

TEST(CandidateTextTest, SeparatorsAndEuroNumberByRow) {
    const MessageTable messages;
    // The cross sum 95 in every expected text is 3 + 8 + 17 + 25 + 42.
    const Kandidat c = kandidat({3, 8, 17, 25, 42}, 4, 9);
    struct Case {
        int row;
        const char* text;
    };
    // The spacing before "QS" differs by row, and only rows 7 and 9 show the first Euro number, 4.
    const Case cases[] = {
        {1, "1.Tipp:  3 8  17  25  42  QS: 95"},     {2, "2.Tipp:  3 8  17  25  42   QS: 95"},
        {3, "3.Tipp:  3 8  17  25  42    QS: 95"},   {4, "4.Tipp:  3 8  17  25  42   QS: 95"},
        {5, "5.Tipp:  3 8  17  25  42  QS: 95"},     {6, "6.Tipp:  3 8  17  25  42  QS: 95"},
        {7, "7.Tipp:  3 8  17  25  42  4  QS: 95"},  {8, "8.Tipp:  3 8  17  25  42  QS: 95"},
        {9, "9.Tipp:  3 8  17  25  42  4  QS: 95"},  {12, "12.Tipp:  3 8  17  25  42  QS: 95"},
    };
    for (const Case& c2 : cases) EXPECT_EQ(candidateText(c2.row, c, messages), c2.text);

    MessageTable english;
    std::vector<std::string> lines = MessageTable::defaults();
    // Only entry 28 of the message table changes, and only the word before the numbers follows it.
    lines[28] = "Tip";
    english.replace(lines);
    EXPECT_EQ(candidateText(1, c, english), "1.Tip:  3 8  17  25  42  QS: 95");
    // An empty candidate renders as five zeros with cross sum 0.
    EXPECT_EQ(candidateText(1, Kandidat{}, messages), "1.Tipp:  0 0  0  0  0  QS: 0");
}

// The run budget: half of it gives up the forced pair, the last 20000, 10000 and 5000 runs relax the
// history limits, from row 3 on only.
TEST(RowDrawingTest, BudgetStepsHappenAtTheExactCounts) {
    struct Case {
        int row;
        int upDown6Maximum;
        std::vector<std::string> changes;
    };
    const Case cases[] = {
        {1, 5, {"25000 CheckBox8=0"}},
        {2, 5, {"25000 CheckBox8=0"}},
        {3, 5,
         {"25000 CheckBox8=0", "30000 UpDown6=5", "40000 UpDown5=2", "40000 UpDown4=1", "45000 UpDown5=3",
          "45000 UpDown4=2"}},
        {12, 7,
         {"25000 CheckBox8=0", "30000 UpDown6=6", "40000 UpDown5=2", "40000 UpDown4=1", "45000 UpDown5=3",
          "45000 UpDown4=2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.row);
        // A hopeless filter means no candidate ever passes, and NoEuroHost makes each cost one
        // run, so the counter passes through every step up to the budget.
        Engine<NoEuroHost> e;
        e.hopeless();
        e.options.setChecked(Check::ForcedPair, true);
        // The maximum bounds how far the run may raise UpDown6: with 5 it records 5, with 7 it
        // records 6.
        e.options.setRange(Spin::HistoryHits, 3, c.upDown6Maximum);
        // With 50000 runs the steps fall at 25000 (half), 30000 (50000 - 20000), 40000 (50000 -
        // 10000) and 45000 (50000 - 5000).
        e.context.maxLaeufe = 50000;
        std::vector<std::string> changes;
        // Each option the engine changes is logged with the run count at which it happened and its
        // new value.
        e.options.onEngineChange = [&](OptionId id) {
            changes.push_back(std::to_string(e.context.laufzaehler) + " " + optionRow(id).name + "=" +
                              std::to_string(e.options.value(id)));
        };
        const Kandidat row = fillRow(e.context, basePool(), c.row);
        EXPECT_EQ(changes, c.changes);
        EXPECT_EQ(row.values, (std::array<int, 7>{}));
        EXPECT_EQ(e.context.laufzaehler, 50000);
        // One candidate per run is shown and one event processed, since this host looks at every
        // candidate.
        EXPECT_EQ(e.host.candidates.size(), 50000u);
        EXPECT_EQ(e.host.events, 50000);
    }
}

TEST(RowDrawingTest, SmallBudgetsSkipTheEarlyRelaxations) {
    Engine<NoEuroHost> e;
    e.hopeless();
    // With 10000 runs, half the budget and the last-5000 step both fall at 5000, while the
    // last-20000 and last-10000 steps would fall at -10000 and 0; none of those two shows up in
    // the log.
    e.context.maxLaeufe = 10000;
    std::vector<std::string> changes;
    e.options.onEngineChange = [&](OptionId id) {
        changes.push_back(std::to_string(e.context.laufzaehler) + " " + optionRow(id).name);
    };
    fillRow(e.context, basePool(), 3);
    EXPECT_EQ(changes, (std::vector<std::string>{"5000 CheckBox8", "5000 UpDown5", "5000 UpDown4"}));
}

TEST(RowDrawingTest, DuplicatesAreDrawnAndThrownAway) {
    // One number holds nearly all entries: many draws are repeats.
    std::vector<int> pool(96, 7);
    for (int v : {10, 20, 30, 40}) pool.push_back(v);
    Engine<NoEuroHost> e;
    e.permissive();
    // The seed is taken before the row is drawn so that the replay below starts from the same
    // state.
    const std::uint32_t seed = e.random.seed();

    const Kandidat row = fillRow(e.context, pool, 1);

    // Replay: a draw that repeats an earlier position is discarded, until five are found.
    Zufall replay(seed);
    std::vector<int> drawn;
    int draws = 0;
    while (drawn.size() < 5) {
        // Mirrors the engine's drawing: a uniform index into the pool, with a value kept only if
        // it is new.
        const int v = pool[replay.next(static_cast<std::uint32_t>(pool.size()))];
        ++draws;
        if (std::find(drawn.begin(), drawn.end(), v) == drawn.end()) drawn.push_back(v);
    }
    std::sort(drawn.begin(), drawn.end());
    EXPECT_GT(draws, 20);
    // Equal seeds afterwards show the engine consumed exactly as many random numbers as the
    // replay.
    EXPECT_EQ(e.random.seed(), replay.seed());
    EXPECT_EQ(std::vector<int>(row.values.begin(), row.values.begin() + 5), drawn);
    EXPECT_EQ(e.context.laufzaehler, 1) << "the drawing of main numbers costs no run";
}

TEST(RowDrawingTest, StopEndsTheRowAfterThePassInProgress) {
    Engine<> e;
    e.hopeless();
    // The fourth candidate is never shown: the stop question after the third already answers true.
    e.host.stopAfterCandidates = 3;
    EXPECT_EQ(fillRow(e.context, basePool(), 2).values, (std::array<int, 7>{}));
    EXPECT_EQ(e.host.candidates.size(), 3u);
    EXPECT_LT(e.context.laufzaehler, e.context.maxLaeufe);

    // Once stopped, the next row draws nothing at all.
    const std::uint32_t seed = e.random.seed();
    const int runs = e.context.laufzaehler;
    EXPECT_EQ(fillRow(e.context, basePool(), 3).values, (std::array<int, 7>{}));
    EXPECT_EQ(e.random.seed(), seed);
    EXPECT_EQ(e.context.laufzaehler, runs);
    EXPECT_EQ(e.host.candidates.size(), 3u);
}

// A host that looks only every 100 candidates: the first candidate is looked at, the run draws exactly
// what a host that looks at every candidate gets, and a stop is seen at the next look.
TEST(RowDrawingTest, HostIsAskedEveryNthCandidate) {
    Engine<> every;
    every.hopeless();
    every.context.maxLaeufe = 1000;
    fillRow(every.context, basePool(), 1);

    Engine<> sparse;
    sparse.hopeless();
    sparse.context.maxLaeufe = 1000;
    // This host is shown candidates 1, 101, 201 and so on; with 250 candidates that is (250 + 99)
    // / 100 = 3 looks.
    sparse.host.perLook = 100;
    fillRow(sparse.context, basePool(), 1);
    EXPECT_EQ(sparse.random.seed(), every.random.seed());
    EXPECT_EQ(sparse.context.laufzaehler, every.context.laufzaehler);
    const std::size_t candidates = every.host.candidates.size();
    ASSERT_GT(candidates, 200u);
    ASSERT_EQ(sparse.host.candidates.size(), (candidates + 99) / 100);
    // processEvents runs once per look, not once per candidate.
    EXPECT_EQ(sparse.host.events, static_cast<int>(sparse.host.candidates.size()));
    EXPECT_EQ(sparse.host.candidates[0], every.host.candidates[0]);
    // Shown candidate 2 (zero-based) of the sparse host is candidate 200 of the host that sees all
    // of them.
    EXPECT_EQ(sparse.host.candidates[2], every.host.candidates[200]);

    Engine<> stopping;
    stopping.hopeless();
    stopping.host.perLook = 100;
    stopping.host.stopAfterCandidates = 3;  // said at the look after the third shown candidate
    fillRow(stopping.context, basePool(), 1);
    EXPECT_EQ(stopping.host.candidates.size(), 3u);
    EXPECT_LT(stopping.context.laufzaehler, stopping.context.maxLaeufe);
    const int runs = stopping.context.laufzaehler;
    EXPECT_EQ(fillRow(stopping.context, basePool(), 2).values, (std::array<int, 7>{}));
    EXPECT_EQ(stopping.context.laufzaehler, runs) << "a stopped run draws no further row";
}

TEST(RowDrawingTest, StopBeforeTheEuroChoiceKeepsAPassingCandidate) {
    Engine<> e;
    e.permissive();
    // With a limit of 1, the first question answers false and the second answers true.
    e.host.stopAfterQuestions = 1;  // the loop may start; the question before the Euro choice says stop
    const Kandidat row = fillRow(e.context, {50, 40, 30, 20, 10}, 1);
    // The pool holds exactly five numbers, given in descending order; the row keeps them sorted
    // ascending and leaves both Euro fields at 0.
    EXPECT_EQ(row.values, (std::array<int, 7>{10, 20, 30, 40, 50, 0, 0}));
    EXPECT_EQ(e.context.laufzaehler, 1);
    EXPECT_FALSE(e.context.euroChoiceRan);
    ASSERT_EQ(e.host.candidates.size(), 1u);
    // Cross sum 150 is 10 + 20 + 30 + 40 + 50.
    EXPECT_EQ(e.host.candidates[0], "1.Tipp:  10 20  30  40  50  QS: 150");
}

TEST(RowDrawingTest, ExhaustedBudgetDropsEvenAPassingCandidate) {
    Engine<> e;
    e.permissive();
    e.context.maxLaeufe = 1;  // the Euro choice exceeds it
    EXPECT_EQ(fillRow(e.context, {10, 20, 30, 40, 50}, 1).values, (std::array<int, 7>{}));
    EXPECT_GE(e.context.laufzaehler, 1);
    EXPECT_EQ(e.host.candidates.size(), 1u);

    Engine<> plenty;
    plenty.permissive();
    const Kandidat row = fillRow(plenty.context, {10, 20, 30, 40, 50}, 1);
    EXPECT_EQ(std::vector<int>(row.values.begin(), row.values.begin() + 5), (std::vector<int>{10, 20, 30, 40, 50}));
    // The Euro pair is strictly increasing and stays within 1 … eurozahlMax.
    EXPECT_GE(row.values[5], 1);
    EXPECT_LT(row.values[5], row.values[6]);
    EXPECT_LE(row.values[6], plenty.options.eurozahlMax);
}

TEST(RowDrawingTest, PoolWithoutFiveNumbersDrawsNothing) {
    Engine<> e;
    e.permissive();
    const std::uint32_t seed = e.random.seed();
    // Only four different numbers: no row can be formed.
    EXPECT_EQ(fillRow(e.context, {1, 2, 3, 4, 4, 4, 4}, 1).values, (std::array<int, 7>{}));
    EXPECT_EQ(fillRow(e.context, {}, 1).values, (std::array<int, 7>{}));
    EXPECT_EQ(e.random.seed(), seed);
    // Neither pool consumed a random number or counted a run.
    EXPECT_EQ(e.context.laufzaehler, 0);
}

// ---- the row phase of a run ----

std::array<SlateRowInput, 12> unlockedSlate() { return {}; }

// A locked row keeps its texts; unlocked rows are default-constructed.
SlateRowInput lockedRow(std::array<std::string, 7> texts) {
    SlateRowInput row;
    row.locked = true;
    row.texts = std::move(texts);
    return row;
}

// True for five different main numbers within 1 … 50 in ascending order, followed by a strictly
// increasing Euro pair within 1 … euroMax.
bool isTip(const std::array<int, 7>& v, int euroMax) {
    std::set<int> mains(v.begin(), v.begin() + 5);
    return mains.size() == 5 && *mains.begin() >= 1 && *mains.rbegin() <= 50 && std::is_sorted(v.begin(), v.begin() + 5) &&
           v[5] >= 1 && v[5] < v[6] && v[6] <= euroMax;
}

TEST(CalculateRowsTest, SameSeedGivesTheSameRows) {
    auto run = [](std::uint32_t seed) {
        Engine<> e;  // first-start options
        e.random.setSeed(seed);
        const RowPhaseResult result = calculateRows(e.context, unlockedSlate());
        EXPECT_FALSE(result.cancelled);
        EXPECT_FALSE(result.budgetExhausted);
        for (int r = 0; r < 12; ++r) {
            const auto& values = result.rows[static_cast<std::size_t>(r)];
            // Rows beyond the requested count stay all zero.
            if (r < e.options.position(Spin::Rows)) {
                EXPECT_TRUE(isTip(values, e.options.eurozahlMax)) << "row " << r + 1;
                EXPECT_GE(values[0] + values[1] + values[2] + values[3] + values[4], e.options.position(Spin::CrossSumLowest));
                EXPECT_LE(values[0] + values[1] + values[2] + values[3] + values[4], e.options.position(Spin::CrossSumHighest));
            } else {
                EXPECT_EQ(values, (std::array<int, 7>{})) << "row " << r + 1;
            }
        }
        // After the phase the tip store holds one entry per slate row, 12 in all.
        EXPECT_EQ(e.context.tippspeicher.size(), 12u);
        return std::make_pair(result.rows, e.context.laufzaehler);
    };
    const auto first = run(4711);
    // The same seed must give the same rows and the same run count; a different seed must give
    // different rows.
    EXPECT_EQ(run(4711), first);
    EXPECT_NE(run(4712).first, first.first);
}

TEST(CalculateRowsTest, RequestedCountAndLockedRows) {
    Engine<> e;
    e.options.setPosition(Spin::Rows, 3);
    e.context.tippspeicher = {{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}, {99, 99, 99, 99, 99}};
    e.context.listTips = 2;  // the third entry is a leftover and goes
    auto slate = unlockedSlate();
    // Leading zeros such as "07" and "05" are read as 7 and 5.
    slate[4] = lockedRow({"07", "14", "21", "28", "35", "3", "05"});
    slate[6] = lockedRow({"1", "2", "3", "4", "5", "6", "7"});

    const RowPhaseResult result = calculateRows(e.context, slate);

    ASSERT_EQ(e.host.written.size(), 12u);
    for (int r = 1; r <= 12; ++r) {
        SCOPED_TRACE(testing::Message() << "row " << r);
        const auto& w = e.host.written[static_cast<std::size_t>(r - 1)];
        EXPECT_EQ(w.row, r);
        EXPECT_EQ(w.values, result.rows[static_cast<std::size_t>(r - 1)]);
        if (r <= 3) {
            EXPECT_TRUE(isTip(w.values, e.options.eurozahlMax));
            EXPECT_EQ(w.crossSum, std::to_string(w.values[0] + w.values[1] + w.values[2] + w.values[3] + w.values[4]));
        } else if (r == 5) {
            EXPECT_EQ(w.values, (std::array<int, 7>{7, 14, 21, 28, 35, 3, 5}));
            // Locked rows are written without a cross-sum text; unwanted empty rows get "0".
            EXPECT_EQ(w.crossSum, std::nullopt);
        } else if (r == 7) {
            EXPECT_EQ(w.values, (std::array<int, 7>{1, 2, 3, 4, 5, 6, 7}));
            EXPECT_EQ(w.crossSum, std::nullopt);
        } else {
            EXPECT_EQ(w.values, (std::array<int, 7>{}));
            EXPECT_EQ(w.crossSum, "0");
        }
    }
    // List tips first, then every row of the slate.
    ASSERT_EQ(e.context.tippspeicher.size(), 14u);
    EXPECT_EQ(e.context.tippspeicher[1], (std::array<int, 5>{6, 7, 8, 9, 10}));
    EXPECT_EQ(e.context.tippspeicher[2 + 4], (std::array<int, 5>{7, 14, 21, 28, 35}));
    EXPECT_EQ(e.context.tippspeicher[2 + 5], (std::array<int, 5>{}));
    ASSERT_FALSE(e.host.statuses.empty());
    EXPECT_NE(std::find(e.host.statuses.begin(), e.host.statuses.end(), "Beginn der Tippberechnung"),
              e.host.statuses.end());
    EXPECT_GE(e.host.overviews, 1);
}

TEST(CalculateRowsTest, BudgetUsedUpInRowOneLeavesTheRestUndrawn) {
    Engine<> e;
    e.hopeless();
    e.options.setPosition(Spin::Rows, 12);
    e.context.maxLaeufe = 2000;
    e.context.laufzaehler = 999999;  // a run starts counting afresh
    const RowPhaseResult result = calculateRows(e.context, unlockedSlate());
    EXPECT_TRUE(result.budgetExhausted);
    EXPECT_FALSE(e.host.candidates.empty());
    // Every candidate text starts with "1.", so no row after the first was tried.
    for (const std::string& text : e.host.candidates) EXPECT_EQ(text.rfind("1.", 0), 0u) << text;
    for (const auto& row : result.rows) EXPECT_EQ(row, (std::array<int, 7>{}));
    // The counter climbs from 0 to at least the budget of 2000, not from the preset 999999.
    EXPECT_GE(e.context.laufzaehler, 2000);
}

// Only "für den Tipp nur bevorzugte Zahlen verwenden!" ticked: the pool is empty.
TEST(CalculateRowsTest, PoolThatCannotFillARowConsumesNoRandomNumber) {
    Engine<> e;
    e.permissive();
    e.options.setChecked(Check::PreferredOnly, true);
    e.options.setPosition(Spin::Rows, 12);
    auto slate = unlockedSlate();
    slate[1] = lockedRow({"3", "13", "23", "33", "43", "1", "2"});
    const std::uint32_t seed = e.random.seed();

    const RowPhaseResult result = calculateRows(e.context, slate);

    // An empty pool consumes no random number, yet the phase still reports the budget as
    // exhausted.
    EXPECT_EQ(e.random.seed(), seed);
    EXPECT_TRUE(result.budgetExhausted);
    EXPECT_TRUE(result.pool.empty());
    EXPECT_TRUE(e.host.candidates.empty());
    ASSERT_EQ(e.host.written.size(), 12u);
    for (const auto& w : e.host.written) {
        if (w.row == 2) {
            // The locked row 2 is still written as entered, though no row could be drawn.
            EXPECT_EQ(w.values, (std::array<int, 7>{3, 13, 23, 33, 43, 1, 2}));
            EXPECT_EQ(w.crossSum, std::nullopt);
        } else {
            EXPECT_EQ(w.values, (std::array<int, 7>{}));
            EXPECT_EQ(w.crossSum, "0");
        }
    }
}

TEST(CalculateRowsTest, LockedRowThatIsNotANumberThrowsWhenItsTurnComes) {
    // An empty text, a letter prefix, a leading space and a decimal comma are all rejected.
    for (const std::string bad : {"", "x7", " 7", "1,5"}) {
        SCOPED_TRACE("'" + bad + "'");
        Engine<> e;
        e.permissive();
        e.options.setChecked(Check::PreferredOnly, true);
        auto slate = unlockedSlate();
        // slate[2] is row 3, and the bad text is its field 3.
        slate[2] = lockedRow({"3", "13", bad, "33", "43", "1", "2"});
        try {
            calculateRows(e.context, slate);
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& error) {
            // The row and its field are named before the conversion's own words.
            EXPECT_EQ(error.what(), "Tippreihe 3 ist gesperrt, aber ihr Feld 3 hält keine Zahl: '" + bad +
                                        "' ist keine gültige ganze Zahl. Bitte die Reihe ausfüllen oder entsperren.");
        }
        // Rows 1 and 2 are written before row 3's turn throws.
        EXPECT_EQ(e.host.written.size(), 2u) << "the rows before it are written";
    }
}

// Stopped once row 1 stands: the closing text says how far the run came, not that it calculated the tips.
class StopAfterFirstRowHost : public RecordingHost {
public:
    // Says stop as soon as any row has been written, so row 1 is the only one calculated.
    bool stopped() override { return !written.empty(); }
};

TEST(CalculateRowsTest, StopSaysHowManyOfTheWantedRowsWereCalculated) {
    Engine<StopAfterFirstRowHost> e;
    e.permissive();
    e.options.setPosition(Spin::Rows, 12);
    auto slate = unlockedSlate();
    slate[7] = lockedRow({"3", "13", "23", "33", "43", "1", "2"});  // a locked row is not wanted
    const RowPhaseResult result = calculateRows(e.context, slate);
    EXPECT_TRUE(result.stopped);
    // 12 rows minus the one locked row gives the 11 wanted.
    EXPECT_EQ(result.rowsWanted, 11);
    EXPECT_EQ(result.rowsCalculated, 1);
    EXPECT_EQ(closingText(result, e.messages), "Berechnung gestoppt: 1 von 11 Tipps berechnet");

    Engine<> whole;
    // Default options with no stop give the normal closing text.
    const RowPhaseResult done = calculateRows(whole.context, unlockedSlate());
    EXPECT_FALSE(done.stopped);
    EXPECT_EQ(done.rowsCalculated, done.rowsWanted);
    EXPECT_EQ(closingText(done, whole.messages), "Tipps wurden neu berechnet");
}

TEST(CalculateRowsTest, CancelledNumberChoiceWritesNothing) {
    Engine<> e;
    // With this box ticked the engine asks the host for a number choice before drawing.
    e.options.setChecked(Check::ShowNumberChoice, true);
    e.host.choice = EngineHost::ChoiceResult::Cancelled;
    const RowPhaseResult result = calculateRows(e.context, unlockedSlate());
    EXPECT_TRUE(result.cancelled);
    EXPECT_TRUE(e.host.written.empty());
    EXPECT_TRUE(e.host.candidates.empty());
    // Cancelling the choice ends the phase before the status "Beginn der Tippberechnung" is ever
    // reported.
    EXPECT_EQ(std::find(e.host.statuses.begin(), e.host.statuses.end(), "Beginn der Tippberechnung"),
              e.host.statuses.end());
}

}  // namespace
}  // namespace tombolix
