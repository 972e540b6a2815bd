// Inside the real main window (offscreen, shown): budget runs per second of a calculation, which paints
// each step as the user watches it and handles pending events every few milliseconds, beside the same run
// headless; how soon the stop button ends a run; and a tip file of a million lines loaded into the list
// view, evaluated and shown.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <QToolButton>

#include "ui/app/main_window.h"
#include "core/base/random.h"
#include "core/base/text_codec.h"
#include "core/calc/headless_run.h"
#include "core/calc/history_source.h"
#include "core/settings/message_table.h"
#include "ui/slate/list_view_controller.h"
#include "core/draws/draw_file.h"
#include "ui/widgets/radio_group.h"
#include "ui/widgets/up_down.h"
#include "ui/base/silent_seam.h"
#include "core/calc/options.h"
#include "history_scan_options.h"

namespace {

// The main window on a demo history, set for a run that never succeeds and scans the history for every
// candidate, with a budget of `budgetThousands` thousand runs.
struct HistoryScanningWindow {
    QTemporaryDir dir;
    SilentSeam seam;
    std::unique_ptr<MainWindow> window;
    QPushButton* calculate = nullptr;

    explicit HistoryScanningWindow(int budgetThousands) {
        const tombolix::DrawFile file(dir.path().toStdString());
        file.createEmpty();
        file.append(tombolix::makeDemoHistory(tombolix::dayNumber(2026, 12, 11)));
        StartOptions options;
        options.folder = dir.path();
        options.settingsFile = dir.path() + QStringLiteral("/bench.conf");
        options.today = tombolix::dayNumber(2026, 12, 12);
        window = startProgram(options, seam);
        QWidget* pages = window->centralWidget();
        // The same options as the headless benchmark, set control by control as a user would.
        const tombolix::Berechnungsoptionen o = tombolix::bench::historyScanOptions(budgetThousands);
        const auto& rows = tombolix::optionCatalogue().rows();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const tombolix::OptionId id(i);
            const QString name = QString::fromStdString(rows[i].name);
            if (auto* box = pages->findChild<QCheckBox*>(name)) {
                box->setChecked(o.value(id) != 0);
            } else if (auto* spin = pages->findChild<UpDown*>(name)) {
                spin->setRange(o.minimum(id), o.maximum(id));
                spin->setPosition(o.value(id));
            } else if (auto* group = pages->findChild<RadioGroup*>(name)) {
                group->setItemIndex(o.value(id));
            }
        }
        // Shown, as the user sees it: every step the run paints costs its time. The first paint is done
        // before any run.
        window->show();
        QCoreApplication::processEvents();
        calculate = pages->findChild<QPushButton*>(QStringLiteral("BitBtn4"));
    }
    ~HistoryScanningWindow() { window->close(); }
};

// Milliseconds per run of the last measurement, by budget in thousands, for the comparison printed at the end.
std::map<long, double> windowMs;
std::map<long, double> headlessMs;

void keepRunTime(benchmark::State& state, std::map<long, double>& kept, double seconds) {
    const double budget = static_cast<double>(state.range(0)) * 1000.0;
    const double runs = static_cast<double>(state.iterations());
    state.counters["budget_runs_per_s"] = benchmark::Counter(budget * runs, benchmark::Counter::kIsRate);
    kept[static_cast<long>(state.range(0))] = seconds * 1000.0 / runs;
}

void historyScanningRunInTheWindow(benchmark::State& state) {
    HistoryScanningWindow w(static_cast<int>(state.range(0)));
    QElapsedTimer clock;
    clock.start();
    for (auto _ : state) w.calculate->click();
    keepRunTime(state, windowMs, static_cast<double>(clock.nsecsElapsed()) * 1e-9);
}
BENCHMARK(historyScanningRunInTheWindow)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same run with no window, on the same history and options.
void historyScanningRunHeadless(benchmark::State& state) {
    QTemporaryDir dir;
    const tombolix::DrawFile file(dir.path().toStdString());
    file.createEmpty();
    file.append(tombolix::makeDemoHistory(tombolix::dayNumber(2026, 12, 11)));
    tombolix::CachedHistory history(file);
    const tombolix::MessageTable messages;
    tombolix::HeadlessRunInput input;
    input.pickerDate = tombolix::dayNumber(2026, 12, 12);
    tombolix::Berechnungsoptionen options = tombolix::bench::historyScanOptions(static_cast<int>(state.range(0)));
    tombolix::Zufall random(4711);
    QElapsedTimer clock;
    clock.start();
    for (auto _ : state) {
        const tombolix::HeadlessRunResult result = tombolix::runHeadless(options, history, messages, random, input);
        benchmark::DoNotOptimize(result.rows);
    }
    keepRunTime(state, headlessMs, static_cast<double>(clock.nsecsElapsed()) * 1e-9);
}
BENCHMARK(historyScanningRunHeadless)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The window against headless: the whole run at each budget, and apart from what a run costs whatever its
// budget (the charts, pages and rows the window paints), the search itself, from the difference between
// the two budgets.
void printWindowAgainstHeadless() {
    for (const auto& [budget, window] : windowMs) {
        if (!headlessMs.contains(budget)) continue;
        std::fprintf(stderr, "history scan, budget %ld 000: window %.1f ms, headless %.1f ms, %.2f x\n", budget,
                     window, headlessMs[budget], headlessMs[budget] / window);
    }
    if (windowMs.size() < 2 || headlessMs.size() < 2) return;
    const auto [small, windowSmall] = *windowMs.begin();
    const auto [large, windowLarge] = *windowMs.rbegin();
    if (!headlessMs.contains(small) || !headlessMs.contains(large) || large == small) return;
    const double windowSearch = windowLarge - windowSmall;
    const double headlessSearch = headlessMs[large] - headlessMs[small];
    const double budgetRuns = static_cast<double>(large - small) * 1000.0;
    std::fprintf(stderr,
                 "history scan, search alone: window %.1f M budget runs/s, headless %.1f M, %.2f x; "
                 "what the window adds to every run: %.1f ms\n",
                 budgetRuns / windowSearch / 1000.0, budgetRuns / headlessSearch / 1000.0,
                 headlessSearch / windowSearch, windowSmall - headlessMs[small] - (windowSearch - headlessSearch) *
                                                     static_cast<double>(small) / static_cast<double>(large - small));
}

// The stop button pressed 200 ms into a run far too long to finish: the time from the click until the
// run has ended and the window is idle again (the measured time; stop_ms_worst is the slowest answer).
// The run handles events only now and then, so the click itself comes a little late: click_late_ms_worst.
void stopButtonDuringARun(benchmark::State& state) {
    HistoryScanningWindow w(50000);
    double worst = 0;
    double worstLate = 0;
    for (auto _ : state) {
        QElapsedTimer sinceStart;
        QElapsedTimer sinceStop;
        sinceStart.start();
        QTimer::singleShot(200, w.calculate, [&] {
            sinceStop.start();
            worstLate = std::max(worstLate, static_cast<double>(sinceStart.nsecsElapsed()) * 1e-6 - 200.0);
            w.calculate->click();
        });
        w.calculate->click();
        const double seconds = static_cast<double>(sinceStop.nsecsElapsed()) * 1e-9;
        worst = std::max(worst, seconds);
        state.SetIterationTime(seconds);
    }
    state.counters["stop_ms_worst"] = worst * 1000.0;
    state.counters["click_late_ms_worst"] = worstLate;
}
BENCHMARK(stopButtonDuringARun)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

// "Tipp laden" in the list view with a file of a million lines: read, converted, evaluated against the
// current draw and painted, as the user waits for it.
void millionLineTipFileIntoTheListView(benchmark::State& state) {
    QTemporaryDir dir;
    const tombolix::DrawFile file(dir.path().toStdString());
    file.create(tombolix::makeDemoHistory(tombolix::dayNumber(2026, 12, 11)));
    const QString tips = dir.path() + QStringLiteral("/million.vlt");
    {
        std::vector<std::string> lines;
        tombolix::Zufall random(4711);
        for (int i = 0; i < 1000000; ++i) {
            std::string line;
            for (int f = 0; f < 7; ++f)
                line += std::to_string(random.next(f < 5 ? 50 : 10) + 1) + (f < 6 ? "," : "");
            lines.push_back(std::move(line));
        }
        tombolix::writeAnsiLines(tips.toStdString(), lines);
    }
    SilentSeam seam;
    seam.nextOpen = tips;
    StartOptions options;
    options.folder = dir.path();
    options.settingsFile = dir.path() + QStringLiteral("/bench.conf");
    options.today = tombolix::dayNumber(2026, 12, 12);
    auto window = startProgram(options, seam);
    window->show();
    window->listView().setShown(true);
    auto* load = window->centralWidget()->findChild<QToolButton*>(QStringLiteral("SpeedButton16"));
    for (auto _ : state) {
        load->click();
        QCoreApplication::processEvents();  // the lists are painted
    }
    state.counters["lines"] = static_cast<double>(window->listView().lines().size());
    window->close();
}
BENCHMARK(millionLineTipFileIntoTheListView)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    // A desktop's screen (the offscreen platform's own is 800×600), so the window has its design size.
    QTemporaryDir screenFolder;
    const QString screen = screenFolder.filePath(QStringLiteral("screen.json"));
    QFile file(screen);
    if (file.open(QIODevice::WriteOnly))
        file.write(R"({ "screens": [ { "name": "Screen", "x": 0, "y": 0, "width": 1600, "height": 1000,
                                       "logicalDpi": 96, "logicalBaseDpi": 96 } ] })");
    file.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screen).toUtf8());
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    printWindowAgainstHeadless();
    benchmark::Shutdown();
    return 0;
}
