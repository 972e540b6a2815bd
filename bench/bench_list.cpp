// The tip list of the list view: converting 1 000 000 lines as they enter the list, and evaluating them
// against a draw. One item is one line. The lines are random tips in the window's two forms (slate rows
// and tip-file lines), with a few lines that are no tip, as a list a user fills looks.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "core/eval/list_evaluation.h"

namespace {

using namespace tombolix;

constexpr std::size_t kLines = 1000000;

std::vector<std::string> makeLines() {
    std::mt19937 rng(4711);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    std::vector<std::string> lines;
    lines.reserve(kLines);
    for (std::size_t n = 0; n < kLines; ++n) {
        if (n % 100 == 99) {
            lines.push_back(n % 200 == 199 ? std::string() : "Tipps vom " + std::to_string(n));
            continue;
        }
        std::array<std::string, 7> row;
        std::array<bool, 51> used{};
        for (std::size_t i = 0; i < 5; ++i) {
            int v;
            do v = pick(1, 50);
            while (used[static_cast<std::size_t>(v)]);
            used[static_cast<std::size_t>(v)] = true;
            row[i] = std::to_string(v);
        }
        row[5] = std::to_string(pick(1, 10));
        row[6] = std::to_string(pick(1, 10));
        if (n % 2 == 0) {
            lines.push_back(slateRowListLine(row));
        } else {
            std::string line = row[0];
            for (std::size_t i = 1; i < 7; ++i) line += '\t' + row[i];
            lines.push_back(line);
        }
    }
    return lines;
}

const std::vector<std::string>& lines() {
    static const std::vector<std::string> all = makeLines();
    return all;
}

AktuelleZiehung draw() {
    AktuelleZiehung d;
    d.date = dayNumber(2026, 12, 11);
    d.numbers = {3, 12, 17, 40, 44, 0, 5, 7};
    return d;
}

void parseListLines(benchmark::State& state) {
    const auto& text = lines();
    std::vector<ListTip> tips(text.size());
    for (auto _ : state) {
        for (std::size_t n = 0; n < text.size(); ++n) tips[n] = parseListTip(text[n]);
        benchmark::DoNotOptimize(tips.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(parseListLines)->Unit(benchmark::kMillisecond);

void evaluateListLines(benchmark::State& state) {
    std::vector<ListTip> tips;
    tips.reserve(lines().size());
    for (const std::string& line : lines()) tips.push_back(parseListTip(line));
    const AktuelleZiehung d = draw();
    int best = 0;
    for (auto _ : state) {
        const ListEvaluation evaluation = evaluateList(tips, d);
        best = evaluation.bestCode;
        benchmark::DoNotOptimize(evaluation.codes.data());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * tips.size()));
    state.counters["best_code"] = best;
}
BENCHMARK(evaluateListLines)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
