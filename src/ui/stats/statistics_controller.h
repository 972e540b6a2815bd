#pragma once
// Runs the statistics over the chosen date window and shows them on the chart page.
#include <QObject>
#include <functional>

#include "ui/pages/calculation_pages.h"
#include "ui/pages/simple_pages.h"
#include "core/stats/chance.h"
#include "core/stats/statistics.h"

class ChartPanel;
class DatePicker;
class DrawHistory;
class QPushButton;
class QTabWidget;
class SlateController;
namespace tombolix {
class MessageTable;
struct AktuelleZiehung;
}  // namespace tombolix

struct StatisticsWidgets {
    ChartPage chartPage;
    DatabasePage databasePage;  // the group statistics and the overdue buttons
    ChartShortcuts shortcuts;  // of the calculation pages
    QPushButton* tipDistribution = nullptr;  // Button6
    QTabWidget* pages = nullptr;  // PageControl1
    DatePicker* endDate = nullptr;  // DateTimePicker1
};

class StatisticsController : public QObject {
    Q_OBJECT
public:
    StatisticsController(const StatisticsWidgets& widgets, DrawHistory& draws,
                         const tombolix::MessageTable& messages, tombolix::AktuelleZiehung& currentDraw,
                         const SlateController& slate, std::function<bool()> calculationRunning,
                         QObject* parent);

    ChartPanel& chart() const { return *w_.chartPage.chart; }
    void showChartPage();

public slots:
    void showFrequency();  // stays on the current page
    void showOverdue();  // then the chart page
    void showEuroFrequency();  // stays on the current page
    void showEuroOverdue();  // then the chart page, unless a calculation runs
    void showPairs();  // then the chart page
    void showTriples();
    void showQuads();
    void showCrossSums();  // stays on the current page
    void showTipDistribution();  // the numbers of the slate, then the chart page

private:
    using DrawStatistic = std::function<tombolix::Statistic(const std::vector<tombolix::Ziehung>&, tombolix::DayNumber,
                                                            tombolix::DayNumber)>;
    // What chance gives for the statistic just counted over the same draws and dates.
    using ChanceFigures = std::function<tombolix::chance::FrequencyChance(
        const tombolix::Statistic&, const std::vector<tombolix::Ziehung>&, tombolix::DayNumber, tombolix::DayNumber)>;
    // Reads the draws, shows the statistic and, where it has them, what chance gives; false when the draws
    // could not be read.
    bool runOnHistory(const DrawStatistic& statistic, const ChanceFigures& chance = {});
    void showRuns(int length);
    // A button that turns to the chart page first, then shows the statistic.
    template <class Button>
    void onChartPage(Button* button, void (StatisticsController::*show)());

    StatisticsWidgets w_;
    DrawHistory& draws_;
    const tombolix::MessageTable& messages_;
    tombolix::AktuelleZiehung& currentDraw_;
    const SlateController& slate_;
    std::function<bool()> calculationRunning_;
};
