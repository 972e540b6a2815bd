// Calculation runs: the default run, the history-scanning run that never finds a row (through the cached,
// the re-reading and an in-memory history), and the peak memory of a run against its budget; and the group
// statistics of the chart, which the run's pool builds on.
// One item is one budget run: every candidate and every Euro pick.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <ctime>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <type_traits>

#include "history_scan_options.h"
#include "peak_memory.h"
#include "core/settings/message_table.h"
#include "core/base/random.h"
#include "core/calc/headless_run.h"
#include "core/calc/history_source.h"
#include "core/calc/options.h"
#include "core/draws/draw_file.h"
#include "core/stats/statistics.h"

namespace {

using namespace tombolix;
namespace fs = std::filesystem;

constexpr std::uint32_t kSeed = 4711;

// The demo history in a temp folder, written once per process and removed at exit.
class DemoFolder {
public:
    DemoFolder()
        : folder_(fs::temp_directory_path() / ("tombolix-bench-calc-" + std::to_string(::getpid()))) {
        fs::create_directories(folder_);
        const DrawFile file(folder_);
        file.createEmpty();
        file.append(makeDemoHistory(dayNumber(2026, 12, 11)));
    }
    ~DemoFolder() {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    DrawFile file() const { return DrawFile(folder_); }

private:
    fs::path folder_;
};

const DemoFolder& demo() {
    static const DemoFolder folder;
    return folder;
}

const MessageTable& messages() {
    static const MessageTable table;
    return table;
}

HeadlessRunInput runInput() {
    HeadlessRunInput input;
    input.pickerDate = dayNumber(2026, 12, 11);
    return input;
}

using tombolix::bench::historyScanOptions;

HeadlessRunResult runOnce(Berechnungsoptionen& options, HistorySource& history) {
    Zufall random(kSeed);
    return runHeadless(options, history, messages(), random, runInput());
}

// Budget runs per CPU second of the last measurement of each history-scanning benchmark, for the ratio.
std::optional<double> cachedRate;
std::optional<double> rereadingRate;
std::optional<double> fixedRate;
std::optional<bool> sourcesAgree;

void reportRate(benchmark::State& state, long long runs, double seconds, std::optional<double>* keep) {
    state.SetItemsProcessed(runs);
    state.counters["budget_runs_per_s"] = benchmark::Counter(static_cast<double>(runs), benchmark::Counter::kIsRate);
    state.counters["laufzaehler"] = static_cast<double>(runs) / static_cast<double>(state.iterations());
    if (keep && seconds > 0) *keep = static_cast<double>(runs) / seconds;
}

// ---- 1. The default options ----

void defaultRun(benchmark::State& state) {
    CachedHistory history(demo().file());
    Berechnungsoptionen options;
    options.eurozahlMax = 10;
    long long runs = 0;
    for (auto _ : state) {
        const HeadlessRunResult result = runOnce(options, history);
        runs += result.laufzaehler;
        benchmark::DoNotOptimize(result.rows);
    }
    reportRate(state, runs, 0, nullptr);
}
BENCHMARK(defaultRun)->Unit(benchmark::kMillisecond);

// ---- 2. The history-scanning run, cached against re-reading ----

bool sameResult(const HeadlessRunResult& a, const HeadlessRunResult& b) {
    return a.slate == b.slate && a.rows == b.rows && a.laufzaehler == b.laufzaehler && a.pool == b.pool &&
           a.closing == b.closing;
}

// Once per process, outside any timed loop: both sources must give the identical run.
bool checkSourcesAgree() {
    if (!sourcesAgree) {
        Berechnungsoptionen cachedOptions = historyScanOptions(50);
        Berechnungsoptionen rereadingOptions = historyScanOptions(50);
        Berechnungsoptionen fixedOptions = historyScanOptions(50);
        CachedHistory cached(demo().file());
        RereadingHistory rereading(demo().file());
        FixedHistory fixed(demo().file().read().draws);
        const HeadlessRunResult reference = runOnce(cachedOptions, cached);
        sourcesAgree = sameResult(reference, runOnce(rereadingOptions, rereading)) &&
                       sameResult(reference, runOnce(fixedOptions, fixed));
    }
    return *sourcesAgree;
}

// CPU time, as the rate counters use it: other work on a shared machine does not count.
double threadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

template <class Source>
void historyScan(benchmark::State& state, std::optional<double>* keep) {
    if (!checkSourcesAgree()) {
        state.SkipWithError("the history sources give different results");
        return;
    }
    Source history = [] {
        if constexpr (std::is_same_v<Source, FixedHistory>)
            return FixedHistory(demo().file().read().draws);
        else
            return Source(demo().file());
    }();
    Berechnungsoptionen options = historyScanOptions(50);
    long long runs = 0;
    const double begin = threadCpuSeconds();
    for (auto _ : state) {
        const HeadlessRunResult result = runOnce(options, history);
        runs += result.laufzaehler;
        benchmark::DoNotOptimize(result.rows);
    }
    reportRate(state, runs, threadCpuSeconds() - begin, keep);
}

void historyScanCached(benchmark::State& state) { historyScan<CachedHistory>(state, &cachedRate); }
void historyScanRereading(benchmark::State& state) { historyScan<RereadingHistory>(state, &rereadingRate); }
// The same run on draws held in memory, never looking at the file: the floor for the cached source.
void historyScanFixed(benchmark::State& state) { historyScan<FixedHistory>(state, &fixedRate); }
BENCHMARK(historyScanCached)->Unit(benchmark::kMillisecond);
BENCHMARK(historyScanRereading)->Unit(benchmark::kMillisecond);
BENCHMARK(historyScanFixed)->Unit(benchmark::kMillisecond);

// ---- 3. Peak memory against the budget ----

using bench::peakKiB;
using bench::resetPeak;

long maxRssKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Pairs, triples and quadruples (argument 2, 3, 4) over a history of 100 000 draws, as the chart counts them.
void groupStatistics(benchmark::State& state) {
    static const std::vector<Ziehung> draws = [] {
        // A week apart, the demo calendar would hold them by then; two draws a week reach them sooner.
        std::vector<Ziehung> all = makeDemoHistory(kFirstDrawDay + 7.0 * (100000 - 1));
        all.resize(100000);
        return all;
    }();
    AktuelleZiehung current;
    for (auto _ : state) {
        const Statistic statistic =
            runs(draws, kFirstDrawDay, draws.back().date, static_cast<int>(state.range(0)), current);
        benchmark::DoNotOptimize(statistic);
    }
}
BENCHMARK(groupStatistics)->Arg(2)->Arg(3)->Arg(4)->Unit(benchmark::kMillisecond);

void peakMemory(benchmark::State& state) {
    const int budgetThousands = static_cast<int>(state.range(0));
    CachedHistory history(demo().file());
    Berechnungsoptionen options = historyScanOptions(budgetThousands);
    history.draws();  // the history itself is not the run's memory
    const bool reset = resetPeak();
    const long before = peakKiB();
    const long rusageBefore = maxRssKiB();
    long long runs = 0;
    for (auto _ : state) {
        const HeadlessRunResult result = runOnce(options, history);
        runs += result.laufzaehler;
        benchmark::DoNotOptimize(result.rows);
    }
    const long after = peakKiB();
    state.counters["budget"] = budgetThousands * 1000.0;
    state.counters["laufzaehler"] = static_cast<double>(runs) / static_cast<double>(state.iterations());
    state.counters["budget_runs_per_s"] = benchmark::Counter(static_cast<double>(runs), benchmark::Counter::kIsRate);
    state.counters["peak_kib_before"] = static_cast<double>(before);
    state.counters["peak_kib_after"] = static_cast<double>(after);
    state.counters["peak_kib_growth"] = static_cast<double>(after - before);
    state.counters["maxrss_kib_before"] = static_cast<double>(rusageBefore);
    state.counters["maxrss_kib_after"] = static_cast<double>(maxRssKiB());
    state.counters["peak_reset"] = reset ? 1 : 0;
}
BENCHMARK(peakMemory)->Arg(1)->Arg(30000)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    if (sourcesAgree)
        std::printf("history scan: cached, re-reading and in-memory history give %s results\n",
                    *sourcesAgree ? "identical" : "DIFFERENT");
    if (cachedRate && rereadingRate && *rereadingRate > 0)
        std::printf("history scan: %.0f budget runs/s cached, %.0f re-reading, ratio %.1f\n", *cachedRate,
                    *rereadingRate, *cachedRate / *rereadingRate);
    if (fixedRate && cachedRate)
        std::printf("history scan: %.0f budget runs/s with the draws in memory (%.1f x the cached source)\n",
                    *fixedRate, *fixedRate / *cachedRate);
    benchmark::Shutdown();
    return 0;
}
