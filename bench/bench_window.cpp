// Budget runs per second of a calculation inside the real main window (offscreen), where pending
// events are processed once per candidate so that the stop button works at once.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTemporaryDir>

#include "app/main_window.h"
#include "app/modal_seam.h"
#include "draws/draw_file.h"
#include "widgets/radio_group.h"
#include "widgets/up_down.h"

namespace {

// Answers nothing and shows nothing.
class SilentSeam : public ModalSeam {
public:
    void message(QWidget*, const QString&, const QString&, MessageKind) override {}
    bool question(QWidget*, const QString&, const QString&) override { return false; }
    QString inputBox(QWidget*, const QString&, const QString&, const QString& proposed) override { return proposed; }
    QString openFileName(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    QString saveFileName(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    int runDialog(QDialog&) override { return 0; }
    void openExternal(const QString&) override {}
    void playSound(const QString&) override {}
    bool choosePrinter(QWidget*, QPrinter&) override { return false; }
};

void historyScanningRunInTheWindow(benchmark::State& state) {
    QTemporaryDir dir;
    const tombolix::DrawFile file(dir.path().toStdString());
    file.createEmpty();
    file.append(tombolix::makeDemoHistory(tombolix::dayNumber(2026, 12, 11)));
    SilentSeam seam;
    StartOptions options;
    options.folder = dir.path();
    options.settingsFile = dir.path() + QStringLiteral("/bench.conf");
    options.today = tombolix::dayNumber(2026, 12, 12);
    auto window = startProgram(options, seam);
    QWidget* pages = window->centralWidget();
    auto box = [&](int n) { return pages->findChild<QCheckBox*>(QStringLiteral("CheckBox%1").arg(n)); };
    auto spin = [&](int n) { return pages->findChild<UpDown*>(QStringLiteral("UpDown%1").arg(n)); };
    // Never succeeds, and scans the history for every candidate.
    box(9)->setChecked(true);
    box(31)->setChecked(true);
    spin(6)->setMaximum(7);
    spin(6)->setPosition(3);
    box(28)->setChecked(true);
    spin(17)->setPosition(2);
    pages->findChild<RadioGroup*>(QStringLiteral("RadioGroup1"))->setItemIndex(1);
    pages->findChild<RadioGroup*>(QStringLiteral("RadioGroup2"))->setItemIndex(2);
    spin(7)->setPosition(static_cast<int>(state.range(0)));
    auto* calculate = pages->findChild<QPushButton*>(QStringLiteral("BitBtn4"));
    for (auto _ : state) calculate->click();
    const double budget = static_cast<double>(state.range(0)) * 1000.0;
    state.counters["budget_runs_per_s"] =
        benchmark::Counter(budget * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    window->close();
}
BENCHMARK(historyScanningRunInTheWindow)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
