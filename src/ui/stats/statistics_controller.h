#pragma once
// Runs the statistics over the chosen date window and shows them on the chart page.
#include <QObject>
#include <functional>

#include "stats/statistics.h"

class ChartPanel;
class TForm1;

class StatisticsController : public QObject {
    Q_OBJECT
public:
    explicit StatisticsController(TForm1& window);

    ChartPanel& chart() const { return *chart_; }
    void showChartPage();

public slots:
    void SpeedButton2Click();   // frequency; stays on the current page
    void Button5Click();        // overdue, then the chart page
    void SpeedButton3Click();   // Euro frequency; stays on the current page
    void SuperseltenClick();    // the chart page, then the Euro frequency
    void Button8Click();        // Euro overdue, then the chart page unless a calculation runs
    void Button2Click();        // pairs
    void Button3Click();        // triples
    void Button4Click();        // quads
    void SpeedButton9Click();   // cross sums; stays on the current page
    void Button6Click();        // distribution of the slate's numbers
    // Shortcuts of the calculation pages: the chart page first, then the statistic.
    void SpeedButton26Click();
    void Label88Click();
    void Label89Click();
    void Label90Click();
    void Label91Click();
    void SuperAusClick();

private:
    using DrawStatistic = std::function<tombolix::Statistic(const std::vector<tombolix::Ziehung>&, tombolix::DayNumber,
                                                            tombolix::DayNumber)>;
    // Reads the draws, shows the statistic; false when the draws could not be read.
    bool runOnHistory(const DrawStatistic& statistic);
    void runs(int length);

    TForm1& window_;
    ChartPanel* chart_;
};
