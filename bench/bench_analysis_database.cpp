// The database analysis over a 100 000-draw history (the demo generator run on far into the future),
// from the first draw on, stop value 5, every question answered Yes: about 5 · 10⁹ comparisons when
// walked pair by pair. Also the pair-by-pair walk on bit sets over the first 20 000 draws, to show what
// the subset counts save.
#include <benchmark/benchmark.h>

#include <vector>

#include "core/draws/draw_file.h"
#include "core/eval/database_analysis.h"

namespace {

using namespace tombolix;

constexpr int kDraws = 100000;

const std::vector<Ziehung>& history(int draws) {
    // Two draws a week from 2022 on: the demo calendar holds them well before the last day asked for.
    static std::vector<Ziehung> all = [] {
        std::vector<Ziehung> draws = makeDemoHistory(kFirstDrawDay + 7.0 * (kDraws - 1));
        draws.resize(kDraws);
        return draws;
    }();
    static std::vector<Ziehung> cut;
    if (draws == kDraws) return all;
    cut.assign(all.begin(), all.begin() + draws);
    return cut;
}

class YesHost : public AnalysisHost {
public:
    std::size_t questions = 0;
    bool confirm(const std::string&, const std::string&) override {
        ++questions;
        return true;
    }
};

void BM_DatabaseAnalysis(benchmark::State& state) {
    const auto& draws = history(static_cast<int>(state.range(0)));
    const MessageTable messages;
    std::size_t questions = 0;
    for (auto _ : state) {
        YesHost host;
        const DatabaseAnalysisInput input{draws.front().date, draws.front().date, static_cast<int>(state.range(1))};
        const DatabaseAnalysisResult r = runDatabaseAnalysis(input, draws, messages, host);
        benchmark::DoNotOptimize(r.earlier);
        questions = host.questions;
    }
    state.counters["draws"] = static_cast<double>(draws.size());
    state.counters["questions"] = static_cast<double>(questions);
    const double pairs = static_cast<double>(draws.size()) * static_cast<double>(draws.size() - 1) / 2;
    state.counters["pairs/s"] = benchmark::Counter(pairs, benchmark::Counter::kIsIterationInvariantRate);
}
// Stop value 5 (the proposal) and 6 (never asks) on the whole history, then 3 (every tip walked draw by
// draw, since each one meets an earlier draw with three hits) on a fifth of it.
BENCHMARK(BM_DatabaseAnalysis)->Args({kDraws, 5})->Args({kDraws, 6})->Args({20000, 3})
    ->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
