/*
 * Wires the statistic buttons of the chart page, the database page and the shortcut panel to one
 * show method per statistic. Each method reads the draw history and computes its statistic between
 * the chart page's start date and the end date picker. It then hands the result to chart() and may
 * pass a chance calculation whose line and band go over the bars. Buttons wired through
 * onChartPage bring the chart page forward before computing. Some show methods switch pages
 * themselves only after a successful read; showFrequency, showEuroFrequency and showCrossSums
 * never switch.
 */
#include "ui/stats/statistics_controller.h"

#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <algorithm>

#include "core/stats/chance.h"
#include "ui/base/message_text.h"
#include "ui/draws/draw_history.h"
#include "ui/slate/slate_controller.h"
#include "ui/stats/chart_panel.h"
#include "ui/widgets/busy_cursor.h"
#include "ui/widgets/click_label.h"
#include "ui/widgets/date_picker.h"

StatisticsController::StatisticsController(const StatisticsWidgets& widgets, DrawHistory& draws,
                                           const tombolix::MessageTable& messages,
                                           tombolix::AktuelleZiehung& currentDraw, const SlateController& slate,
                                           std::function<bool()> calculationRunning, QObject* parent)
    : QObject(parent),
      w_(widgets),
      draws_(draws),
      messages_(messages),
      currentDraw_(currentDraw),
      slate_(slate),
      calculationRunning_(std::move(calculationRunning)) {
    const ChartPage& chart = w_.chartPage;
    connect(chart.frequency, &QToolButton::clicked, this, &StatisticsController::showFrequency);
    connect(chart.overdue, &QToolButton::clicked, this, &StatisticsController::showOverdue);
    onChartPage(chart.euroFrequency, &StatisticsController::showEuroFrequency);
    connect(chart.euroOverdue, &QToolButton::clicked, this, &StatisticsController::showEuroOverdue);
    connect(chart.pairs, &QToolButton::clicked, this, &StatisticsController::showPairs);
    connect(chart.triples, &QToolButton::clicked, this, &StatisticsController::showTriples);
    connect(chart.quads, &QToolButton::clicked, this, &StatisticsController::showQuads);
    connect(chart.crossSums, &QToolButton::clicked, this, &StatisticsController::showCrossSums);

    const DatabasePage& database = w_.databasePage;
    // These buttons connect directly: the run and overdue methods switch to the chart page
    // themselves once the history was read.
    connect(database.pairs, &QPushButton::clicked, this, &StatisticsController::showPairs);
    connect(database.triples, &QPushButton::clicked, this, &StatisticsController::showTriples);
    connect(database.quads, &QPushButton::clicked, this, &StatisticsController::showQuads);
    connect(database.overdue, &QPushButton::clicked, this, &StatisticsController::showOverdue);
    connect(database.euroOverdue, &QPushButton::clicked, this, &StatisticsController::showEuroOverdue);
    // Counts the slate's tips rather than the draws.
    connect(w_.tipDistribution, &QPushButton::clicked, this, &StatisticsController::showTipDistribution);

    const ChartShortcuts& s = w_.shortcuts;
    onChartPage(s.frequency, &StatisticsController::showFrequency);
    connect(s.overdue, &QToolButton::clicked, this, &StatisticsController::showOverdue);
    onChartPage(s.pairs, &StatisticsController::showPairs);
    onChartPage(s.pairsLink, &StatisticsController::showPairs);
    onChartPage(s.triples, &StatisticsController::showTriples);
    onChartPage(s.triplesLink, &StatisticsController::showTriples);
    onChartPage(s.quads, &StatisticsController::showQuads);
    onChartPage(s.quadsLink, &StatisticsController::showQuads);
    onChartPage(s.crossSumsLink, &StatisticsController::showCrossSums);
    // Several buttons exist for each Euro statistic, and every one is wired the same way.
    for (QToolButton* b : s.euroFrequency) onChartPage(b, &StatisticsController::showEuroFrequency);
    for (QToolButton* b : s.euroOverdue)
        connect(b, &QToolButton::clicked, this, &StatisticsController::showEuroOverdue);
}

template <class Button>
void StatisticsController::onChartPage(Button* button, void (StatisticsController::*show)()) {
    connect(button, &Button::clicked, this, [this, show] {
        showChartPage();
        (this->*show)();
    });
}

bool StatisticsController::runOnHistory(const DrawStatistic& statistic, const ChanceFigures& chance) {
    // The busy cursor covers the read and both calculations.
    BusyCursor busy;
    std::vector<tombolix::Ziehung> draws;
    // On false the chart keeps what it showed, and callers skip switching page.
    if (!draws_.read(draws)) return false;
    // The start comes from the chart page's date picker, the end from the shared end date picker.
    const tombolix::DayNumber start = w_.chartPage.startDate->day(), end = w_.endDate->day();
    const tombolix::Statistic shown = statistic(draws, start, end);
    // showStatistic also removes earlier chance figures, so a statistic passed without chance
    // shows no line or band left over from the last one.
    chart().showStatistic(shown);
    if (!chance) return true;
    // Chance is shown wherever it expects something, also over bars that are all 0 (no quadruple in a few
    // hundred draws is what chance expects); without draws in the window it expects nothing.
    const tombolix::chance::FrequencyChance figures = chance(shown, draws, start, end);
    // If every expected value is 0, or none exists at all, the chart shows bars only.
    if (std::any_of(figures.expected.begin(), figures.expected.end(), [](double e) { return e > 0; }))
        chart().showChance(figures);
    return true;
}

void StatisticsController::showChartPage() { w_.pages->setCurrentWidget(w_.chartPage.page); }

void StatisticsController::showFrequency() {
    runOnHistory([](const auto& draws, auto start, auto end) { return tombolix::frequency(draws, start, end); },
                 [](const auto& chart, const auto& draws, auto start, auto end) {
                     return tombolix::chance::frequencyChartChance(chart, draws, start, end, false);
                 });
}

void StatisticsController::showOverdue() {
    if (runOnHistory([this](const auto& draws, auto start, auto end) {
            return tombolix::overdue(draws, start, end);
        }))
        showChartPage();
}

void StatisticsController::showEuroFrequency() {
    runOnHistory([this](const auto& draws, auto start, auto end) {
        return tombolix::euroFrequency(draws, start, end, draws_.eurozahlMax());
    }, [](const auto& chart, const auto& draws, auto start, auto end) {
        return tombolix::chance::frequencyChartChance(chart, draws, start, end, true);
    });
}

void StatisticsController::showEuroOverdue() {
    const bool shown = runOnHistory([this](const auto& draws, auto start, auto end) {
        return tombolix::euroOverdue(draws, start, end, draws_.eurozahlMax());
    });
    // While calculationRunning_ returns true, the chart is still redrawn but the page is not
    // switched.
    if (shown && !calculationRunning_()) showChartPage();
}

void StatisticsController::showRuns(int length) {
    // length goes unchanged to both the statistic and its chance, so both count runs of the same
    // size.
    const auto runChance = [length](const auto& chart, const auto& draws, auto start, auto end) {
        return tombolix::chance::runChartChance(chart, draws, start, end, length);
    };
    if (runOnHistory([this, length](const auto& draws, auto start, auto end) {
            return tombolix::runs(draws, start, end, length, currentDraw_);
        }, runChance))
        showChartPage();
}

// Pairs, triples and quadruples are runs of length 2, 3 and 4.
void StatisticsController::showPairs() { showRuns(2); }
void StatisticsController::showTriples() { showRuns(3); }
void StatisticsController::showQuads() { showRuns(4); }

void StatisticsController::showCrossSums() {
    // Cross sums have no chance figures and do not switch page.
    runOnHistory(
        [this](const auto& draws, auto start, auto end) { return tombolix::crossSums(draws, start, end); });
}

void StatisticsController::showTipDistribution() {
    {
        BusyCursor busy;
        // These come from the slate's texts, not the draw history, so there is no read that could
        // fail.
        const tombolix::Statistic tips = tombolix::tipDistribution(slate_.texts());
        // The counting stops at the first field without a number, so an empty first row counts nothing
        // even when rows below it are filled; fifty empty bars would only look like a fault.
        if (tips.maximum == 0)
            chart().showNotice(tombolix::LocalText(tombolix::Msg::NoTipsToEvaluate));
        else
            chart().showStatistic(tips);
    }
    // The page is switched for both the notice and the bars, after the busy cursor is gone.
    showChartPage();
}
