// Inside the real main window (offscreen): budget runs per second of a calculation, which handles pending
// events every few milliseconds, how soon the stop button ends a run; and a tip file of a million lines
// loaded into the list view, evaluated and shown.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include <QToolButton>

#include "ui/app/main_window.h"
#include "core/base/random.h"
#include "core/base/text_codec.h"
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
        calculate = pages->findChild<QPushButton*>(QStringLiteral("BitBtn4"));
    }
    ~HistoryScanningWindow() { window->close(); }
};

void historyScanningRunInTheWindow(benchmark::State& state) {
    HistoryScanningWindow w(static_cast<int>(state.range(0)));
    for (auto _ : state) w.calculate->click();
    const double budget = static_cast<double>(state.range(0)) * 1000.0;
    state.counters["budget_runs_per_s"] =
        benchmark::Counter(budget * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(historyScanningRunInTheWindow)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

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
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
