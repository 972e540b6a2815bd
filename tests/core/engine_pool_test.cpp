// The number pool and what the engine reads before it: options, the draw history, the last three draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/base/dates.h"
#include "core/calc/engine.h"
#include "engine_test_support.h"

namespace tombolix {
namespace {

namespace fs = std::filesystem;

// Every synthetic draw in this file is dated from this day, mostly in steps of seven days.
const DayNumber kJan02 = dayNumber(2015, 1, 2);

// The Euro defaults matter: the capture test expects euro(1) of each captured draw to be 2, which
// comes from this default.
Ziehung drawOn(DayNumber date, std::array<int, 5> mains, int euro1 = 1, int euro2 = 2) {
    return test_support::makeDraw(date, mains, euro1, euro2);
}

// Only the first five slots of numbers are filled. The remaining slots keep the value a default
// AktuelleZiehung has, as in the empty-history test.
AktuelleZiehung drawn(std::array<int, 5> mains) {
    AktuelleZiehung a;
    for (std::size_t i = 0; i < 5; ++i) a.numbers[i] = mains[i];
    return a;
}

// Weekly draws of distinct main numbers in which number n is drawn counts[n − 1] times: each draw takes
// the five numbers with the most draws still to go.
std::vector<Ziehung> historyWithCounts(std::array<int, 50> counts) {
    std::vector<Ziehung> draws;
    // The loop runs week by week until every count is used up. So the number of draws is the sum
    // of the counts divided by five.
    for (DayNumber date = kJan02;; date += 7) {
        std::array<int, 50> order{};
        for (int i = 0; i < 50; ++i) order[static_cast<std::size_t>(i)] = i;
        // stable_sort keeps lower numbers first among equal remaining counts. This makes the
        // greedy choice, and so the whole history, repeat exactly on every run.
        std::stable_sort(order.begin(), order.end(),
                         [&](int a, int b) { return counts[static_cast<std::size_t>(a)] > counts[static_cast<std::size_t>(b)]; });
        // The largest remaining count is zero only when all counts are zero, which ends the
        // history.
        if (counts[static_cast<std::size_t>(order[0])] == 0) break;
        std::array<int, 5> mains{};
        for (std::size_t i = 0; i < 5; ++i) {
            // Fewer than five numbers with draws left cannot fill a draw of five distinct numbers.
            // For example, counts of 1 for numbers 1 to 3 only throw on the first draw.
            if (counts[static_cast<std::size_t>(order[i])] == 0) throw std::logic_error("counts cannot be drawn");
            --counts[static_cast<std::size_t>(order[i])];
            mains[i] = order[i] + 1;
        }
        // The greedy picks numbers by remaining count, not by value. Sorting stores every draw's
        // mains in ascending order.
        std::sort(mains.begin(), mains.end());
        draws.push_back(drawOn(date, mains));
    }
    return draws;
}

// Both ends are included: range(13, 50) has 38 entries.
std::vector<int> range(int from, int to) {
    std::vector<int> v;
    for (int n = from; n <= to; ++n) v.push_back(n);
    return v;
}
std::vector<int> times(int n, int count) { return std::vector<int>(static_cast<std::size_t>(count), n); }
std::vector<int> join(std::initializer_list<std::vector<int>> parts) {
    std::vector<int> v;
    for (const auto& p : parts) v.insert(v.end(), p.begin(), p.end());
    return v;
}
// Each number appears twice in a row: twiceEach(1, 3) gives 1, 1, 2, 2, 3, 3.
std::vector<int> twiceEach(int from, int to) {
    std::vector<int> v;
    for (int n = from; n <= to; ++n) v.insert(v.end(), 2, n);
    return v;
}
// 1 … 50 and then 1 once more.
std::vector<int> base() { return join({range(1, 50), {1}}); }
// Every occurrence of a listed number goes. So listing 1 removes both the leading and the trailing
// 1 of base().
std::vector<int> without(std::vector<int> entries, std::vector<int> numbers) {
    std::erase_if(entries, [&](int e) { return std::find(numbers.begin(), numbers.end(), e) != numbers.end(); });
    return entries;
}

// Records every host callback so a case can compare the status texts, the number of statistics and
// the dialog calls.
class RecordingHost : public EngineHost {
public:
    std::vector<std::string> statuses;
    std::vector<Statistic> statistics;
    int overviews = 0;
    int dialogs = 0;
    // A copy of the dialog's array as the engine offered it, taken before the user callback edits
    // it.
    std::array<NumberChoice, kNumberRange> shown{};
    // What the user does in the dialog; OK without changes unless a test says otherwise.
    std::function<ChoiceResult(std::array<NumberChoice, kNumberRange>&)> user = [](auto&) { return ChoiceResult::Ok; };

    void status(const std::string& text) override { statuses.push_back(text); }
    void statisticComputed(const Statistic& statistic) override { statistics.push_back(statistic); }
    void showTipOverview() override { ++overviews; }
    // The copy is taken first, so shown keeps the engine's offer while the user's edits go back
    // through the reference. For example, base() holds 1 twice, so shown[0].weight is "2" even
    // when the user changes nothing.
    ChoiceResult chooseNumbers(std::array<NumberChoice, kNumberRange>& numbers) override {
        ++dialogs;
        shown = numbers;
        return user(numbers);
    }
};

// An engine context whose options have every box unticked, so each case ticks only what it needs.
class Pool {
public:
    // The window runs from kFirstDrawDay to 2030. Every synthetic history here therefore counts in
    // full unless a case narrows it.
    explicit Pool(std::vector<Ziehung> draws = {}) : history(std::move(draws)) {
        for (int n = 1; n <= kCheckBoxCount; ++n) options.setChecked(static_cast<Check>(n), false);
        options.startDate = kFirstDrawDay;
        options.endDate = dayNumber(2030, 1, 1);
    }
    // Returns *this so that construction and ticking can be chained.
    Pool& tick(std::initializer_list<Check> boxes) {
        for (Check b : boxes) options.setChecked(b, true);
        return *this;
    }
    // Each call runs buildPool again on the same context. A second call sees changed options and
    // whatever the previous call left in current.
    PoolResult build() { return buildPool(context); }

    // Members are initialised in declaration order. context binds to the six members above, so it
    // must stay declared after them.
    Berechnungsoptionen options;
    FixedHistory history;
    MessageTable messages;
    Zufall random{1};
    RecordingHost host;
    AktuelleZiehung current;
    EngineContext context{options, history, messages, random, host, current};
};

// ---------------------------------------------------------------------------------------------
// Options

TEST(EngineOptions, StartWithTheDesignDefaults) {
    // A default-constructed options object, with no setter called.
    const Berechnungsoptionen o;
    // These are the only box numbers that start ticked. Every other box from 1 to kCheckBoxCount
    // must start unticked.
    const std::vector<int> ticked{3, 4, 5, 9, 10, 14, 18, 23, 24, 27, 28};
    for (int n = 1; n <= kCheckBoxCount; ++n)
        EXPECT_EQ(o.checked(static_cast<Check>(n)), std::count(ticked.begin(), ticked.end(), n) == 1) << n;
    // UpDown number, minimum, maximum, first position
    const std::vector<std::array<int, 4>> spins{
        {1, 21, 279, 50}, {2, 21, 239, 200}, {3, 0, 5, 2},    {4, 0, 5, 0},    {5, 0, 5, 1},
        {6, 3, 5, 5},     {7, 1, 30000, 50}, {8, 1, 12, 5},    {9, 0, 5, 1},    {10, 0, 6, 2},
        {11, 0, 5, 2},    {12, 5, 75, 30},   {13, 5, 75, 30},  {14, 5, 75, 20}, {15, 0, 6, 2},
        {16, 0, 6, 2},    {17, 2, 6, 3},     {18, 4, 128, 20}, {19, 1, 3, 1},   {20, 1, 3, 1}};
    // Each tuple is read as spin number, minimum, maximum and starting position.
    for (const auto& [n, minimum, maximum, position] : spins) {
        const auto spin = static_cast<Spin>(n);
        EXPECT_EQ(o.minimum(spin), minimum) << n;
        EXPECT_EQ(o.maximum(spin), maximum) << n;  // UpDown6 ends at 5 until Euro numbers count
        EXPECT_EQ(o.position(spin), position) << n;
    }
    // Both Euro radio groups start at their first choice.
    EXPECT_EQ(o.radio(Radio::FirstEuro), 0);
    EXPECT_EQ(o.radio(Radio::SecondEuro), 0);
}

TEST(EngineOptions, PositionsStayInsideTheRange) {
    Berechnungsoptionen o;
    // Positions are clamped into the spin's range of 5 to 75: 80 becomes 75, and 2 becomes 5.
    o.setPosition(Spin::FrequentPercent, 80);
    EXPECT_EQ(o.position(Spin::FrequentPercent), 75);
    o.setPosition(Spin::FrequentPercent, 2);
    EXPECT_EQ(o.position(Spin::FrequentPercent), 5);
    o.setPosition(Spin::FrequentPercent, 40);
    EXPECT_EQ(o.position(Spin::FrequentPercent), 40);

    // Narrowing the range clamps the stored position again. 40 drops to the new maximum 30, and
    // then rises to the new minimum 35.
    o.setRange(Spin::FrequentPercent, 5, 30);
    EXPECT_EQ(o.position(Spin::FrequentPercent), 30);
    o.setRange(Spin::FrequentPercent, 35, 75);
    EXPECT_EQ(o.position(Spin::FrequentPercent), 35);
}

TEST(EngineOptions, EngineChangesAreClampedAndAnnouncedByControlName) {
    Berechnungsoptionen o;
    std::vector<std::pair<std::string, int>> heard;  // name and the value seen at that moment
    // The listener reads o.value at call time. The recorded value is therefore what was stored
    // after clamping.
    o.onEngineChange = [&](OptionId id) { heard.emplace_back(optionRow(id).name, o.value(id)); };
    // A plain setChecked is not announced. Only the three engine setters produce entries in heard.
    o.setChecked(Check::ForcedPair, true);
    o.engineSetChecked(Check::ForcedPair, false);
    // Asking for 6 is clamped to 5 before the listener runs, so heard records 5.
    o.engineSetPosition(Spin::HistoryHits, 6);  // UpDown6 ends at 5 while Euro numbers do not count
    o.engineSetPosition(Spin::DrawBeforeLimit, 2);
    EXPECT_EQ(heard, (std::vector<std::pair<std::string, int>>{{"CheckBox8", 0}, {"UpDown6", 5}, {"UpDown5", 2}}));

    o.onEngineChange = nullptr;  // no listener: the value is still set
    o.engineSetPosition(Spin::LastDrawLimit, 1);
    EXPECT_EQ(o.position(Spin::LastDrawLimit), 1);
}

// ---------------------------------------------------------------------------------------------
// History sources

class HistorySourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Two random_device values in the directory name keep concurrent test runs from sharing or
        // deleting each other's files.
        std::random_device random;
        dir_ = fs::temp_directory_path() /
               ("tombolix_history_" + std::to_string(random()) + "_" + std::to_string(random()));
        fs::create_directories(dir_);
    }
    void TearDown() override {
        // The error_code overload of remove_all reports failure through ignored instead of
        // throwing, so TearDown cannot throw.
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }
    // Each call makes a new DrawFile for the same directory, so separate calls act on the same
    // file.
    DrawFile file() const { return DrawFile(dir_); }
    // Rewrites the file with the same number of records but other numbers.
    void rewriteSameSize(int firstMain) const {
        // Only the first main number changes between calls. The date and the other four numbers
        // stay the same, which keeps the file size equal between rewrites.
        file().createEmpty();
        file().append({drawOn(kJan02, {firstMain, 10, 20, 30, 40})});
    }

    fs::path dir_;
};

TEST_F(HistorySourceTest, CachedReadsAgainOnlyWhenSizeOrTimeChanged) {
    rewriteSameSize(1);
    CachedHistory history(file());
    EXPECT_EQ(history.draws().size(), 1u);
    // generation counts the reads of the file. Building the history and the first draws() call
    // give one read.
    EXPECT_EQ(history.generation(), 1u);
    // Nothing changed, so recheck does not read again and generation stays 1.
    history.recheck();
    EXPECT_EQ(history.draws().size(), 1u);
    EXPECT_EQ(history.generation(), 1u);

    // Without a recheck the file is not looked at (one run sees one history).
    file().append({drawOn(kJan02 + 7, {2, 3, 4, 5, 6})});
    EXPECT_EQ(history.draws().size(), 1u);
    history.recheck();
    EXPECT_EQ(history.draws().size(), 2u);
    EXPECT_EQ(history.generation(), 2u);

    // Same size, new time: read again.
    const auto stamp = fs::last_write_time(file().path());
    // After the rewrite and the append, the file again holds two records, the same size as the
    // read before.
    rewriteSameSize(9);
    file().append({drawOn(kJan02 + 7, {2, 3, 4, 5, 6})});
    fs::last_write_time(file().path(), stamp + std::chrono::seconds(5));
    history.recheck();
    EXPECT_EQ(history.draws().front().main(0), 9);
    EXPECT_EQ(history.generation(), 3u);

    // Same size and time: the file counts as unchanged.
    const auto stamp2 = fs::last_write_time(file().path());
    rewriteSameSize(11);
    file().append({drawOn(kJan02 + 7, {2, 3, 4, 5, 6})});
    // Restoring the earlier stamp makes size and time match the last read. recheck keeps the old
    // draws, with 9 first, although the file now begins with 11.
    fs::last_write_time(file().path(), stamp2);
    history.recheck();
    EXPECT_EQ(history.draws().front().main(0), 9);
    EXPECT_EQ(history.generation(), 3u);
}

// Every draws() call reads the file. There are three calls here, so generation reaches 3, and the
// rewrite shows up without any recheck.
TEST_F(HistorySourceTest, RereadingReadsOnEveryCall) {
    rewriteSameSize(1);
    RereadingHistory history(file());
    EXPECT_EQ(history.draws().front().main(0), 1);
    EXPECT_EQ(history.generation(), 1u);
    rewriteSameSize(7);
    EXPECT_EQ(history.draws().front().main(0), 7);
    EXPECT_EQ(history.draws().front().main(0), 7);
    EXPECT_EQ(history.generation(), 3u);
}

TEST_F(HistorySourceTest, MissingFileThrowsAndIsTriedAgain) {
    // Neither source reads when it is built. The missing file is only noticed by draws().
    CachedHistory cached(file());
    RereadingHistory rereading(file());
    EXPECT_THROW(cached.draws(), DrawFileError);
    EXPECT_THROW(rereading.draws(), DrawFileError);
    // The first failure is not remembered. Once the file exists, the next draws() call on either
    // source reads it.
    rewriteSameSize(4);
    EXPECT_EQ(cached.draws().size(), 1u);
    EXPECT_EQ(rereading.draws().size(), 1u);
}

// ---------------------------------------------------------------------------------------------
// Last three draws

TEST(EngineCaptureLastDraws, StepsBackTwiceAndReturnsToThePickerDate) {
    // Four weekly draws, each with a distinct first main number from 1 to 4 for telling them
    // apart.
    const std::vector<Ziehung> draws = {drawOn(kJan02, {1, 11, 21, 31, 41}), drawOn(kJan02 + 7, {2, 12, 22, 32, 42}),
                                        drawOn(kJan02 + 14, {3, 13, 23, 33, 43}),
                                        drawOn(kJan02 + 21, {4, 14, 24, 34, 44})};
    struct Case {
        const char* name;
        DayNumber picker;
        std::array<int, 3> firstMains;  // first main number of letzte, vorletzte, vorvorletzte
        int currentPosition;
        DayNumber endDate;
    };
    // Each case sets the picker date, the first mains of the three captured draws, the index of
    // letzte in draws, and the captured end date.
    const Case cases[] = {
        {"on a draw", kJan02 + 14, {3, 2, 1}, 2, kJan02 + 14},
        {"between draws: the next one", kJan02 + 9, {3, 2, 1}, 2, kJan02 + 14},
        {"after the last", kJan02 + 100, {4, 3, 2}, 3, kJan02 + 21},
        {"the first draw repeats", kJan02, {1, 1, 1}, 0, kJan02},
        {"second draw: the first twice", kJan02 + 7, {2, 1, 1}, 1, kJan02 + 7},
        {"a date the picker refuses", 100.0, {1, 1, 1}, 0, kJan02},
    };
    for (const Case& c : cases) {
        AktuelleZiehung current;
        // position starts at 3 so that every case shows the capture writing its own position,
        // including 0.
        current.position = 3;
        const DrawCapture capture = captureLastDraws(draws, c.picker, current);
        EXPECT_EQ(capture.last.letzte.main(0), c.firstMains[0]) << c.name;
        EXPECT_EQ(capture.last.vorletzte.main(0), c.firstMains[1]) << c.name;
        EXPECT_EQ(capture.last.vorvorletzte.main(0), c.firstMains[2]) << c.name;
        // The capture's current draw always carries the same numbers as letzte in these cases.
        EXPECT_EQ(capture.current.main(0), c.firstMains[0]) << c.name;
        EXPECT_EQ(capture.current.position, c.currentPosition) << c.name;
        EXPECT_EQ(capture.endDate, c.endDate) << c.name;
        EXPECT_EQ(capture.last.letzte.euro(1), 2) << c.name;
    }
}

TEST(EngineCaptureLastDraws, EmptyHistoryKeepsTheCurrentDrawAsLast) {
    // With no history, the current draw itself becomes letzte. The older slots, the capture's
    // current draw and the end date fall back to zeros and kFirstDrawDay.
    AktuelleZiehung current = drawn({5, 6, 7, 8, 9});
    current.date = kJan02;
    const DrawCapture capture = captureLastDraws({}, kJan02, current);
    EXPECT_EQ(capture.last.letzte.numbers, current.numbers);
    EXPECT_EQ(capture.last.vorletzte.numbers, (std::array<std::int32_t, 8>{}));
    EXPECT_EQ(capture.last.vorvorletzte.date, 0.0);
    EXPECT_EQ(capture.current.numbers, (std::array<std::int32_t, 8>{}));
    EXPECT_EQ(capture.endDate, kFirstDrawDay);
}

// ---------------------------------------------------------------------------------------------
// Rounding and threshold texts

TEST(EnginePoolRounding, HalvesGoToTheEvenNeighbourExactly) {
    // roundEvenRational rounds num/den in integer arithmetic, with halves going to the even
    // neighbour. For example, 525/10 = 52.5 gives 52, 1150/100 = 11.5 gives 12, and 459/10 = 45.9
    // gives 46. Signs follow the quotient: −35/10 = −3.5 gives −4, 5/−2 = −2.5 gives −2, and −7/−2
    // = 3.5 gives 4.
    struct Case {
        std::int64_t num, den;
        int expected;
    };
    const Case cases[] = {
        {1050, 100, 10},  // 25 − 0.58 · 25 = 10.5: floating point would give 11
        {1150, 100, 12}, {525, 10, 52}, {450, 10, 45}, {451, 10, 45}, {459, 10, 46}, {7, 3, 2}, {8, 3, 3},
        {0, 7, 0},       {-25, 10, -2}, {-35, 10, -4}, {-36, 10, -4}, {5, -2, -2}, {-7, -2, 4},
    };
    for (const Case& c : cases) EXPECT_EQ(roundEvenRational(c.num, c.den), c.expected) << c.num << "/" << c.den;
}

TEST(EnginePoolRounding, ThresholdText) {
    // Two spaces separate the fields by default. The true flag leaves a single space before "Max",
    // while the last field always keeps two.
    EXPECT_EQ(thresholdText(38, 54, 120), "Min: 38  Max: 54  120");
    EXPECT_EQ(thresholdText(38, 54, 120, true), "Min: 38 Max: 54  120");
    EXPECT_EQ(thresholdText(0, 0, 0), "Min: 0  Max: 0  0");
}

// ---------------------------------------------------------------------------------------------
// Building the pool

TEST(EnginePool, OnlyFavouredNumbersWithoutStatisticsGiveAnEmptyPool) {
    // PreferredOnly with no statistic box gives no base entries and nothing else. So there are no
    // entries, no status text and no statistic.
    Pool p;
    p.tick({Check::PreferredOnly});
    const PoolResult r = p.build();
    EXPECT_FALSE(r.cancelled);
    EXPECT_TRUE(r.entries.empty());
    EXPECT_TRUE(p.host.statuses.empty());
    EXPECT_TRUE(p.host.statistics.empty());
}

struct RemovalCase {
    const char* name;
    std::vector<int> boxes;
    std::map<int, int> positions;  // UpDown → position
    std::vector<int> expected;
};

TEST(EnginePool, BaseEntriesAndRemovalRulesKeepTheOrder) {
    // These are the neighbours of 1, 2, 25, 26 and 50, each four times, in the order the draw
    // yields them. 1 gives only 2, 2 gives 1 and 3, 25 gives 24 and 26, 26 gives 25 and 27, and 50
    // gives only 49.
    const std::vector<int> neighbours = join({times(2, 4), times(1, 4), times(3, 4), times(24, 4), times(26, 4),
                                              times(25, 4), times(27, 4), times(49, 4)});
    // A zero limit on UpDown4, UpDown5 or UpDown11 removes the numbers of the matching draw, but
    // only while its box is ticked. A limit of 1 keeps them.
    const RemovalCase cases[] = {
        {"nothing ticked", {}, {}, base()},
        {"last draw with limit 0", {4}, {{4, 0}}, without(base(), {3, 17, 22, 40, 49})},
        {"last draw with limit 1", {4}, {{4, 1}}, base()},
        {"draw before with limit 0", {5}, {{5, 0}}, without(base(), {1, 2, 5, 8, 13})},
        {"draw before with limit 1", {5}, {{5, 1}}, base()},
        {"third last draw with limit 0", {23}, {{11, 0}}, without(base(), {6, 7, 9, 10, 11})},
        {"limit 0 without its box", {}, {{4, 0}, {5, 0}, {11, 0}}, base()},
        {"below 13", {29}, {}, range(13, 50)},
        {"below 13 and one of 1…31", {29, 30}, {}, range(32, 50)},
        // The first of the two entries of 1 goes, the one at the end stays.
        {"one of 1…31", {30}, {}, join({range(32, 50), {1}})},
        {"neighbours only", {15, 19}, {}, neighbours},
        // One of 1…31 goes where it is met first: in the neighbour entries before the base.
        {"neighbours and one of 1…31",
         {19, 30},
         {},
         join({times(2, 3), times(1, 3), times(3, 3), times(24, 3), times(26, 3), times(25, 3), times(27, 3),
               times(49, 4), {1, 2, 3, 24, 25, 26, 27}, range(32, 50), {1}})},
    };
    for (const RemovalCase& c : cases) {
        Pool p;
        // The default last draw has no number at either edge. Cases with box 19 switch to a draw
        // holding 1, 2 and 50, so neighbours at the edges of the game are exercised.
        p.context.last.letzte = drawn({3, 17, 22, 40, 49});
        if (std::find(c.boxes.begin(), c.boxes.end(), 19) != c.boxes.end())
            p.context.last.letzte = drawn({1, 2, 25, 26, 50});
        p.context.last.vorletzte = drawn({1, 2, 5, 8, 13});
        p.context.last.vorvorletzte = drawn({6, 7, 9, 10, 11});
        for (int b : c.boxes) p.options.setChecked(static_cast<Check>(b), true);  // CheckBox<b>
        // Positions are set after the boxes. Each case's limit is therefore in place before build
        // runs.
        for (const auto& [upDown, position] : c.positions) p.options.setPosition(static_cast<Spin>(upDown), position);
        EXPECT_EQ(p.build().entries, c.expected) << c.name;
    }
}

TEST(EnginePool, NeighboursAnnounceTheirStep) {
    Pool p;
    p.tick({Check::PreferredOnly, Check::Neighbours});
    p.context.last.letzte = drawn({1, 2, 25, 26, 50});
    // Eight neighbour numbers of 1, 2, 25, 26, 50 at four entries each make 32.
    EXPECT_EQ(p.build().entries.size(), 32u);
    EXPECT_EQ(p.host.statuses, (std::vector<std::string>{"Berechnung der Nachbarzahlen der letzten Ziehung"}));
}

TEST(EnginePool, ADamagedLastDrawGivesNoNeighbourOutsideTheGame) {
    Pool p;
    p.tick({Check::PreferredOnly, Check::Neighbours});
    // 0 (an empty history's last draw) still has its upper neighbour; 51 has 50; 52 and more have none.
    p.context.last.letzte = drawn({0, 51, 52, 83, 255});
    // 1 appears four times as the upper neighbour of 0, and 50 four times as the lower neighbour
    // of 51.
    EXPECT_EQ(p.build().entries, join({times(1, 4), times(50, 4)}));
}

// Frequencies: 1 → 60 (Max), 2 → 52, 3 → 51, 4 → 45, 5 → 44, 6 → 10 (Min), 7 → 32, 8 → 20, 9 → 16,
// 10 → 15, all others 30.
std::vector<Ziehung> minTenMaxSixty() {
    // The counts sum to 345 for the special numbers plus 40 · 30 = 1545, which historyWithCounts
    // turns into 309 weekly draws.
    std::array<int, 50> counts{};
    counts.fill(30);
    const std::map<int, int> special = {{1, 60}, {2, 52}, {3, 51}, {4, 45},  {5, 44},
                                        {6, 10}, {7, 32}, {8, 20}, {9, 16}, {10, 15}};
    for (const auto& [n, c] : special) counts[static_cast<std::size_t>(n - 1)] = c;
    return historyWithCounts(counts);
}

TEST(EnginePool, HistoryHelperDrawsTheWantedCounts) {
    // Counting over the widest window reads back exactly the counts the helper was asked for.
    const Statistic s = frequency(minTenMaxSixty(), kFirstDrawDay, dayNumber(2030, 1, 1));
    EXPECT_EQ(s.minimum, 10);
    EXPECT_EQ(s.maximum, 60);
    EXPECT_EQ(s.valueAt(2), 52);
    EXPECT_EQ(s.valueAt(10), 15);
    EXPECT_EQ(s.valueAt(50), 30);
}

struct StatisticCase {
    const char* name;
    std::vector<int> boxes;
    std::map<int, int> positions;
    std::vector<std::string> statuses;
    std::size_t statisticsComputed;
    std::vector<int> entries;
};

// Each case gets a fresh Pool with PreferredOnly ticked. Only statistic-based entries reach the
// pool, so entries, status texts and the number of computed statistics can be compared exactly.
void runStatisticCases(const std::vector<Ziehung>& draws, const std::vector<StatisticCase>& cases) {
    for (const StatisticCase& c : cases) {
        Pool p(draws);
        p.options.setChecked(Check::PreferredOnly, true);
        for (int b : c.boxes) p.options.setChecked(static_cast<Check>(b), true);  // CheckBox<b>
        for (const auto& [upDown, position] : c.positions) p.options.setPosition(static_cast<Spin>(upDown), position);
        const PoolResult r = p.build();
        EXPECT_EQ(p.host.statuses, c.statuses) << c.name;
        EXPECT_EQ(p.host.statistics.size(), c.statisticsComputed) << c.name;
        EXPECT_EQ(r.entries, c.entries) << c.name;
    }
}

TEST(EnginePool, FrequentAndRareNumbersUseExactThresholds) {
    const std::string progress = "Berechnung der Zahlenverteilung";
    // 1 to 4 have at least 45 draws and get two entries. Only 1 (60) and 2 (52) reach 52 and get a
    // third.
    const std::vector<int> frequent = {1, 1, 2, 2, 3, 3, 4, 4, 1, 2};
    // 6, 8, 9 and 10 have at most 20 draws. Only 6 (10) and 10 (15) stay within 15 for a third
    // entry.
    const std::vector<int> rare = {6, 6, 8, 8, 9, 9, 10, 10, 6, 10};
    runStatisticCases(
        minTenMaxSixty(),
        {
            // Max − 0.3 · 50 = 45 for two entries, Max − 0.15 · 50 = 52.5 → 52 for the third.
            {"frequent", {2}, {}, {progress, "Min: 45  Max: 60  0", "Min: 52  Max: 60  8"}, 1, frequent},
            // Min + 0.2 · 50 = 20 for two entries, Min + 0.1 · 50 = 15 for the third.
            {"rare", {14}, {}, {progress, "Min: 10  Max: 20  0", "Min: 10  Max: 15  8"}, 1, rare},
            {"rare reuses the frequency",
             {2, 14},
             {},
             {progress, "Min: 45  Max: 60  0", "Min: 52  Max: 60  8", "Min: 10  Max: 20  10", "Min: 10  Max: 15  18"},
             1,
             join({frequent, rare})},
            // x = 12: 60 − 6 = 54 and 60 − 3 = 57.
            {"frequent, other x", {2}, {{12, 12}}, {progress, "Min: 54  Max: 60  0", "Min: 57  Max: 60  2"}, 1, {1, 1, 1}},
        });
}

TEST(EnginePool, FrequentNumbersAtAnExactHalfRoundToEven) {
    // Min 0, Max 25, x = 58: 25 − 14.5 = 10.5 → 10, so the number drawn ten times is in.
    std::array<int, 50> counts{};
    counts.fill(2);
    // Number 1 sets Max 25 and number 50 sets Min 0. At the second threshold, 25 − 7.25 = 17.75
    // rounds to 18, which only number 1 reaches.
    counts[0] = 25;
    counts[1] = 10;
    counts[2] = 9;
    counts[3] = 6;
    counts[49] = 0;
    runStatisticCases(historyWithCounts(counts),
                      {{"x = 58",
                        {2},
                        {{12, 58}},
                        {"Berechnung der Zahlenverteilung", "Min: 10  Max: 25  0", "Min: 18  Max: 25  4"},
                        1,
                        {1, 1, 2, 2, 1}}});
}

TEST(EnginePool, OverdueNumbersAlwaysComputeAndShowTheNarrowFirstText) {
    // Waiting: 11–15 one draw, 6–10 two, 1–5 three, the rest four (Min 1, Max 4).
    const std::vector<Ziehung> draws = {drawOn(kJan02, {1, 2, 3, 4, 5}), drawOn(kJan02 + 7, {6, 7, 8, 9, 10}),
                                        drawOn(kJan02 + 14, {11, 12, 13, 14, 15})};
    // Waiting 3 reaches the first threshold of 3, which gives two entries each for 1 to 5. Only
    // waiting 4 reaches 4, so 16 to 50 get a third entry. The first pass fills 80 entries.
    const std::vector<int> overdue = join({twiceEach(1, 5), twiceEach(16, 50), range(16, 50)});
    runStatisticCases(draws, {
                                 // 4 − 0.9 = 3.1 → 3, 4 − 0.45 = 3.55 → 4.
                                 {"overdue",
                                  {10},
                                  {},
                                  {"Berechnung der aussehenden Zahlen", "Min: 3 Max: 4  0", "Min: 4  Max: 4  80"},
                                  1,
                                  overdue},
                                 // The frequency is computed for the frequent numbers, the overdue list anew.
                                 {"frequency and overdue",
                                  {2, 10},
                                  {{12, 5}},
                                  {"Berechnung der Zahlenverteilung", "Min: 1  Max: 1  0", "Min: 1  Max: 1  30",
                                   "Berechnung der aussehenden Zahlen", "Min: 3 Max: 4  45", "Min: 4  Max: 4  125"},
                                  2,
                                  join({twiceEach(1, 15), range(1, 15), overdue})},
                             });
}

TEST(EnginePool, GroupsLookAtTheirStatisticAndReuseIt) {
    // Pairs: 1-2 three times; 2-3, 3-4, 20-21, 40-41, 41-42 and 49-50 once (Min 0, Max 3).
    // Triples: 1-2-3, 2-3-4, 40-41-42 once. Quadruples: 1-2-3-4 once.
    const std::vector<Ziehung> draws = {drawOn(kJan02, {1, 2, 3, 4, 10}), drawOn(kJan02 + 7, {1, 2, 20, 21, 30}),
                                        drawOn(kJan02 + 14, {1, 2, 40, 41, 42}),
                                        drawOn(kJan02 + 21, {5, 15, 25, 49, 50})};
    const std::string pairs = "Berechnung der Paarbildung";
    const std::string triples = "Berechnung der Dreiergruppenbildung";
    const std::string quads = "Berechnung der Vierergruppenbildung";
    // Rare pairs: 0 < v ≤ roundEven(0.9) = 1; the pair 49-50 is never looked at.
    const std::vector<int> rarePairs = {2, 3, 3, 4, 20, 21, 40, 41, 41, 42};
    // Each group size is computed once even when both of its boxes are ticked. The all-groups case
    // computes three statistics, and its later texts show the pool staying at 12 entries.
    runStatisticCases(
        draws,
        {
            // 3 − 0.9 = 2.1 → 2, and only values above it count.
            {"frequent pairs", {1}, {}, {pairs, "Min: 2  Max: 3  0"}, 1, {1, 2}},
            {"rare pairs", {11}, {}, {pairs, "Min: 0  Max: 1  0"}, 1, rarePairs},
            {"both pairs", {1, 11}, {}, {pairs, "Min: 2  Max: 3  0", "Min: 0  Max: 1  2"}, 1, join({{1, 2}, rarePairs})},
            // Max 1: 1 − 0.3 → 1 leaves nothing above; 0.3 → 0 leaves nothing rare.
            {"triples", {6, 12}, {}, {triples, "Min: 1  Max: 1  0", "Min: 0  Max: 0  0"}, 1, {}},
            {"rare quadruples", {13}, {}, {quads, "Min: 0 Max: 0  0"}, 1, {}},
            {"all groups",
             {1, 11, 6, 12, 7, 13},
             {},
             {pairs, "Min: 2  Max: 3  0", "Min: 0  Max: 1  2", triples, "Min: 1  Max: 1  12", "Min: 0  Max: 0  12",
              quads, "Min: 1  Max: 1  12", "Min: 0 Max: 0  12"},
             3,
             join({{1, 2}, rarePairs})},
        });
}

TEST(EnginePool, GroupsUseTheWindowOfTheMomentAndLeaveTheLastCountedDraw) {
    const std::vector<Ziehung> draws = {drawOn(kJan02, {1, 2, 3, 7, 8}), drawOn(kJan02 + 7, {7, 8, 20, 30, 44}),
                                        drawOn(kJan02 + 14, {7, 8, 21, 22, 45})};
    Pool p(draws);
    p.tick({Check::RarePairs, Check::PreferredOnly});
    // The start date itself is left out: the pair 7-8 twice, 21-22 once.
    p.options.startDate = kJan02;
    // The pair 7-8 is seen twice and is not rare, and the draw on the start date is outside the
    // window. This leaves 21-22 alone.
    EXPECT_EQ(p.build().entries, (std::vector<int>{21, 22}));
    // After the build, current holds the last draw that was counted, here the one ending in 45.
    EXPECT_EQ(p.current.main(4), 45);

    // Moving the window to the first two draws leaves 1-2 and 2-3 seen once. 7-8 is seen twice and
    // is left out. current follows to the draw ending in 44, which shows that the end date is
    // inclusive.
    p.options.startDate = kJan02 - 1;
    p.options.endDate = kJan02 + 7;
    EXPECT_EQ(p.build().entries, (std::vector<int>{1, 2, 2, 3}));
    EXPECT_EQ(p.current.main(4), 44);
}

TEST(EnginePool, EqualValuesFollowTheBoundsRules) {
    // No draw in the window: every value of the frequency and group lists is 0, of the overdue list 1.
    runStatisticCases({}, {
                              {"frequent and rare numbers",
                               {2, 14},
                               {},
                               {"Berechnung der Zahlenverteilung", "Min: 0  Max: 0  0", "Min: 0  Max: 0  100",
                                "Min: 0  Max: 0  150", "Min: 0  Max: 0  250"},
                               1,
                               join({twiceEach(1, 50), range(1, 50), twiceEach(1, 50), range(1, 50)})},
                              {"groups", {1, 11}, {}, {"Berechnung der Paarbildung", "Min: 0  Max: 0  0", "Min: 0  Max: 0  0"}, 1, {}},
                          });
}

// ---------------------------------------------------------------------------------------------
// Number-choice dialog

TEST(EnginePoolDialog, ShowsThePoolAndKeepsItWithOk) {
    Pool p;
    // The box AvoidMonths alone leaves 13 to 50 once each. The dialog shows exactly those ticked
    // with weight "1", and 1 to 12 unticked with "0".
    p.tick({Check::ShowNumberChoice, Check::AvoidMonths});
    const PoolResult r = p.build();
    EXPECT_FALSE(r.cancelled);
    EXPECT_EQ(r.entries, range(13, 50));
    // The overview and the dialog each appear once for a single build.
    EXPECT_EQ(p.host.overviews, 1);
    ASSERT_EQ(p.host.dialogs, 1);
    for (int n = 1; n <= 50; ++n) {
        const NumberChoice& c = p.host.shown[static_cast<std::size_t>(n - 1)];
        EXPECT_EQ(c.checked, n >= 13) << n;
        EXPECT_EQ(c.weight, n >= 13 ? "1" : "0") << n;
    }
}

TEST(EnginePoolDialog, WithoutTheBoxThereIsNoDialog) {
    Pool p;
    p.build();
    EXPECT_EQ(p.host.dialogs, 0);
    EXPECT_EQ(p.host.overviews, 0);
}

// Rechnen rebuilds the pool from the unchanged dialog. Each ticked number gets its weight plus one
// entry: 1 with weight "2" gets three, and every other number gets two.
TEST(EnginePoolDialog, RechnenWithoutChangesGivesEveryNumberOneEntryMore) {
    Pool p;
    p.tick({Check::ShowNumberChoice});
    p.host.user = [](auto&) { return EngineHost::ChoiceResult::Rechnen; };
    const PoolResult r = p.build();
    EXPECT_EQ(p.host.shown[0].weight, "2");
    std::vector<int> expected = times(1, 3);
    for (int n = 2; n <= 50; ++n) expected.insert(expected.end(), 2, n);
    EXPECT_FALSE(r.cancelled);
    EXPECT_EQ(r.entries, expected);
}

TEST(EnginePoolDialog, RechnenRebuildsFromTicksAndWeights) {
    Pool p;
    p.tick({Check::PreferredOnly, Check::ShowNumberChoice});  // empty pool: every box unticked, weight "0"
    p.host.user = [](std::array<NumberChoice, kNumberRange>& numbers) {
        numbers[6] = {true, "0"};     // 7: weight 0 counts as 1
        numbers[2] = {true, "3"};     // 3
        numbers[9] = {false, "abc"};  // unticked: its weight is not read
        numbers[19] = {true, "-1"};   // 20: no entry
        numbers[49] = {true, "+1"};   // 50
        return EngineHost::ChoiceResult::Rechnen;
    };
    const PoolResult r = p.build();
    // The rebuilt entries come out in number order, 3 then 7 then 50, not in the order the
    // callback set them.
    EXPECT_EQ(r.entries, join({times(3, 4), times(7, 2), times(50, 2)}));
}

TEST(EnginePoolDialog, ANonNumericWeightThrows) {
    // A weight must be a plain integer. Empty text, a leading space or a decimal comma make build
    // throw, and the message quotes the text as given.
    for (const char* weight : {"abc", "", " 2", "1,5"}) {
        Pool p;
        p.tick({Check::ShowNumberChoice});
        p.host.user = [&](std::array<NumberChoice, kNumberRange>& numbers) {
            numbers[4].weight = weight;
            return EngineHost::ChoiceResult::Rechnen;
        };
        try {
            p.build();
            ADD_FAILURE() << "no error for '" << weight << "'";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), "'" + std::string(weight) + "' ist keine gültige ganze Zahl.");
        }
    }
}

// The same Pool is built twice. The first build throws on two billion, and the second build
// accepts 100000 and gives number 5 its weight plus one entries.
TEST(EnginePoolDialog, AnAbsurdWeightIsRefusedInsteadOfExhaustingMemory) {
    Pool p;
    p.tick({Check::ShowNumberChoice});
    p.host.user = [](std::array<NumberChoice, kNumberRange>& numbers) {
        numbers[4].weight = "2000000000";
        return EngineHost::ChoiceResult::Rechnen;
    };
    EXPECT_THROW(p.build(), std::runtime_error);
    p.host.user = [](std::array<NumberChoice, kNumberRange>& numbers) {
        numbers[4].weight = "100000";
        return EngineHost::ChoiceResult::Rechnen;
    };
    const std::vector<int> entries = p.build().entries;
    EXPECT_EQ(std::count(entries.begin(), entries.end(), 5), 100001);
}

TEST(EnginePoolDialog, CancelEndsTheRun) {
    Pool p;
    p.tick({Check::ShowNumberChoice});
    p.host.user = [](auto&) { return EngineHost::ChoiceResult::Cancelled; };
    // Cancelling the dialog marks the result as cancelled instead of returning a pool.
    EXPECT_TRUE(p.build().cancelled);
}

}  // namespace
}  // namespace tombolix
