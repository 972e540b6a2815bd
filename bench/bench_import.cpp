// Importing a results file: a file of 60 MB of junk lines is refused in memory that does not grow with it,
// and a whole published history is taken over as the update from a results file takes it.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/base/dates.h"
#include "core/draws/draw_csv.h"
#include "core/draws/draw_file.h"
#include "core/draws/draw_import.h"
#include "core/draws/published_results.h"
#include "peak_memory.h"

namespace {

namespace fs = std::filesystem;
using namespace tombolix;

const DayNumber kToday = dayNumber(2026, 12, 11);

using bench::peakKiB;
using bench::resetPeak;

struct Folder {
    Folder() : path(fs::temp_directory_path() / ("tombolix-bench-import-" + std::to_string(::getpid()))) {
        fs::create_directories(path);
    }
    ~Folder() { fs::remove_all(path); }
    fs::path path;
};

void importJunk(benchmark::State& state) {
    const Folder folder;
    const fs::path junk = folder.path / "junk.csv";
    {
        std::ofstream out(junk, std::ios::binary);
        const std::string line = "kein Datum;und keine Zahlen;nur Text, der nach einer Tabelle aussieht\n";
        for (std::size_t written = 0; written < 60u * 1024 * 1024; written += line.size()) out << line;
    }
    const DrawFile file(folder.path);
    file.create(makeDemoHistory(kToday));
    const bool reset = resetPeak();
    const long before = peakKiB();
    DrawImportResult result;
    for (auto _ : state) {
        result = importDrawsFromFile(file, junk, kToday);
        benchmark::DoNotOptimize(result);
    }
    state.counters["file_mb"] = static_cast<double>(fs::file_size(junk)) / (1024.0 * 1024.0);
    state.counters["refused"] = static_cast<double>(result.refused);
    state.counters["peak_growth_kib"] = reset ? static_cast<double>(peakKiB() - before) : -1;
}
BENCHMARK(importJunk)->Unit(benchmark::kMillisecond)->Iterations(3);

// The update from a published results file: the whole demo history added to a folder holding its first
// hundred draws, in one replace of the draw file.
void publishedResults(benchmark::State& state) {
    const Folder folder;
    const std::vector<Ziehung> all = makeDemoHistory(kToday);
    const std::string table = writeDrawTable(all);
    const DrawFile file(folder.path);
    std::size_t added = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove(file.path());
        file.create({all.begin(), all.begin() + 100});
        state.ResumeTiming();
        added = updateFromPublishedResults(file, table, kToday).added.size();
    }
    state.counters["draws_added"] = static_cast<double>(added);
    state.counters["file_kb"] = static_cast<double>(table.size()) / 1024.0;
}
BENCHMARK(publishedResults)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
