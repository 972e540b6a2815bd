// The analysis of the settings over the demo history: one calculation run per draw from 23.03.2012 on.
// With the default options it is a quick look; with the history-scanning options of bench_calc each run
// uses its whole budget, and the steps on two threads are measured against one.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <optional>

#include "history_scan_options.h"
#include "core/base/dates.h"
#include "core/settings/message_table.h"
#include "core/base/random.h"
#include "core/calc/history_source.h"
#include "core/calc/options.h"
#include "core/draws/draw_file.h"
#include "core/eval/parameter_analysis.h"

namespace {

using namespace tombolix;

const std::vector<Ziehung>& demoDraws() {
    static const std::vector<Ziehung> draws = makeDemoHistory(dayNumber(2026, 12, 11));
    return draws;
}

using tombolix::bench::historyScanOptions;

ParameterAnalysisResult analyse(Berechnungsoptionen options, int jobs) {
    FixedHistory history(demoDraws());
    const MessageTable messages;
    Zufall random;
    ParameterAnalysisInput input;
    input.seedText = "4711";
    input.pickerDate = dayNumber(2012, 3, 23);
    input.jobs = jobs;
    return analyseParameters(options, history, messages, random, input);
}

void defaultOptions(benchmark::State& state) {
    Berechnungsoptionen options;
    options.eurozahlMax = 10;
    options.startDate = dayNumber(2012, 3, 23);
    for (auto _ : state) {
        const ParameterAnalysisResult r = analyse(options, 1);
        if (r.outcome != ParameterAnalysisResult::Outcome::Report) state.SkipWithError("the analysis failed");
        state.counters["draws"] = r.draws;
        benchmark::DoNotOptimize(r.report);
    }
}
BENCHMARK(defaultOptions)->Unit(benchmark::kMillisecond);

// CPU seconds of the whole process, every thread: on a machine that is busy with other work the wall-clock
// speed-up says little, while the CPU time shows whether the threads add work of their own.
double processCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

std::optional<double> oneJobSeconds;
std::optional<std::vector<std::string>> oneJobReport;

void historyScanning(benchmark::State& state) {
    const int jobs = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        const double cpuBegin = processCpuSeconds();
        const ParameterAnalysisResult r = analyse(historyScanOptions(50), jobs);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        state.counters["cpu_s"] = processCpuSeconds() - cpuBegin;
        if (r.outcome != ParameterAnalysisResult::Outcome::Report) state.SkipWithError("the analysis failed");
        state.counters["draws"] = r.draws;
        if (jobs == 1) {
            oneJobSeconds = seconds;
            oneJobReport = r.report;
        } else if (oneJobSeconds) {
            state.counters["speed-up"] = *oneJobSeconds / seconds;
            if (r.report != *oneJobReport) state.SkipWithError("the report differs from the one-job report");
        }
    }
}
BENCHMARK(historyScanning)->Arg(1)->Arg(2)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
