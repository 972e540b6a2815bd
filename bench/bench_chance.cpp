// What the chance figures cost beside what they annotate: the settings analysis over the demo history
// (default options) against its chance figures, and the frequency charts against theirs. After the
// benchmarks a line each says what share of the annotated work the figures add.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

#include "core/base/dates.h"
#include "core/base/random.h"
#include "core/calc/history_source.h"
#include "core/calc/options.h"
#include "core/draws/draw_file.h"
#include "core/eval/parameter_analysis.h"
#include "core/settings/message_table.h"
#include "core/stats/chance.h"
#include "core/stats/statistics.h"

namespace {

using namespace tombolix;

// Built on the first call and kept for the whole process, so every benchmark and printShares read
// the same history and only the first caller pays for making it.
const std::vector<Ziehung>& demoDraws() {
    static const std::vector<Ziehung> draws = makeDemoHistory(dayNumber(2026, 12, 11));
    return draws;
}

// The window every chart and the analysis use; kEnd lies one day past the day the demo history is
// generated up to.
const DayNumber kStart = dayNumber(2012, 3, 23);
const DayNumber kEnd = dayNumber(2026, 12, 12);

// Each call makes its own MessageTable, Zufall and FixedHistory, so the timed analysis includes
// setting these up; the seed text and picker date are fixed, so repeated calls do the same work.
ParameterAnalysisResult analyse() {
    Berechnungsoptionen options;
    options.eurozahlMax = 10;
    options.startDate = kStart;
    FixedHistory history(demoDraws());
    const MessageTable messages;
    Zufall random;
    ParameterAnalysisInput input;
    input.seedText = "4711";
    input.pickerDate = kStart;
    return analyseParameters(options, history, messages, random, input);
}

// The analysis is run once and kept, so the chance benchmarks time only the figures and not the
// analysis they annotate.
const ParameterAnalysisResult& analysed() {
    static const ParameterAnalysisResult result = analyse();
    return result;
}

void settingsAnalysis(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(analyse().counts);
}
BENCHMARK(settingsAnalysis)->Unit(benchmark::kMillisecond);

void settingsAnalysisChance(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(parameterAnalysisChance(analysed(), demoDraws()).atLeast);
    // The number of evaluated draws, which shows how much input the chance figures ran over.
    state.counters["draws"] = static_cast<double>(analysed().evaluated.size());
}
BENCHMARK(settingsAnalysisChance)->Unit(benchmark::kMicrosecond);

void frequencyChart(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(frequency(demoDraws(), kStart, kEnd).maximum);
}
BENCHMARK(frequencyChart)->Unit(benchmark::kMicrosecond);

void frequencyChartChance(benchmark::State& state) {
    // The chart is counted once outside the loop, so only its chance figure is timed; the last
    // argument is true only for the Euro chart below, counted over Euro numbers up to 10.
    const Statistic chart = frequency(demoDraws(), kStart, kEnd);
    for (auto _ : state) benchmark::DoNotOptimize(chance::frequencyChartChance(chart, demoDraws(), kStart, kEnd, false).pValue);
}
BENCHMARK(frequencyChartChance)->Unit(benchmark::kMicrosecond);

void euroFrequencyChartChance(benchmark::State& state) {
    const Statistic chart = euroFrequency(demoDraws(), kStart, kEnd, 10);
    for (auto _ : state) benchmark::DoNotOptimize(chance::frequencyChartChance(chart, demoDraws(), kStart, kEnd, true).pValue);
}
BENCHMARK(euroFrequencyChartChance)->Unit(benchmark::kMicrosecond);

// Seconds per call of `work`, the best of `rounds` rounds of `calls` calls.
template <class Work>
double secondsPerCall(int rounds, int calls, Work work) {
    // Starts far above any real time, so the first round always replaces it.
    double best = 1e300;
    for (int r = 0; r < rounds; ++r) {
        const auto begin = std::chrono::steady_clock::now();
        for (int i = 0; i < calls; ++i) work();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - begin;
        // The lowest per-call average of all rounds is kept: 5 rounds of 200 calls, the fastest
        // taking 0.02 s, give 100 µs per call.
        best = std::min(best, took.count() / calls);
    }
    return best;
}

void printShares() {
    // The analysis runs in milliseconds and gets 3 single calls; the cheaper figures get 200 calls
    // a round, so each round lasts long enough to measure.
    const double analysis = secondsPerCall(3, 1, [] { benchmark::DoNotOptimize(analyse().counts); });
    const double analysisChance =
        secondsPerCall(5, 200, [] { benchmark::DoNotOptimize(parameterAnalysisChance(analysed(), demoDraws()).atLeast); });
    const Statistic chart = frequency(demoDraws(), kStart, kEnd);
    const double counting = secondsPerCall(5, 200, [] { benchmark::DoNotOptimize(frequency(demoDraws(), kStart, kEnd).maximum); });
    const double chartChance = secondsPerCall(5, 200, [&] {
        benchmark::DoNotOptimize(chance::frequencyChartChance(chart, demoDraws(), kStart, kEnd, false).pValue);
    });
    // The share is 100 · chance / analysis: 50 µs beside 200 ms gives 0.025 %.
    std::printf("chance, settings analysis: %.1f µs beside %.1f ms, %.3f %% of the analysis\n", analysisChance * 1e6,
                analysis * 1e3, 100 * analysisChance / analysis);
    std::printf("chance, frequency chart: %.1f µs beside %.1f µs of counting, %.0f %% of the count (the chart's "
                "drawing not counted)\n",
                chartChance * 1e6, counting * 1e6, 100 * chartChance / counting);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    // Runs after all registered benchmarks and takes its own timings with secondsPerCall, outside
    // the benchmark library's statistics.
    printShares();
    benchmark::Shutdown();
    return 0;
}
