// Reading the whole draw history, as every statistic and search does.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "core/base/random.h"
#include "core/draws/draw_file.h"

namespace {

// The demo history is written to a fixed temp folder before the loop, so only the reads are timed;
// the counter holds the draw count of the last read, and the folder is removed at the end.
void readDrawFile(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / "tombolix-bench-draws";
    std::filesystem::create_directories(folder);
    const tombolix::DrawFile file(folder);
    file.createEmpty();
    file.append(tombolix::makeDemoHistory(tombolix::dayNumber(2026, 12, 11)));
    std::size_t draws = 0;
    for (auto _ : state) {
        draws = file.read().draws.size();
        benchmark::DoNotOptimize(draws);
    }
    state.counters["draws"] = static_cast<double>(draws);
    std::filesystem::remove_all(folder);
}
BENCHMARK(readDrawFile);

void randomNumbers(benchmark::State& state) {
    // A fixed seed gives the same sequence on every run; each iteration times one call of
    // next(50).
    tombolix::Zufall random(4711);
    for (auto _ : state) benchmark::DoNotOptimize(random.next(50));
}
BENCHMARK(randomNumbers);

}  // namespace

BENCHMARK_MAIN();
