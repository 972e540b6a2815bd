#pragma once
// The bar chart of the "Diagramm" page: one statistic at a time, primes red and the rest green
// where the statistic colours primes. A stacked series of two sets gives every bar its own colour.
#include <QChartView>
#include <QColor>
#include <optional>

#include "core/stats/chance.h"
#include "core/stats/statistics.h"

class QAreaSeries;
class QCategoryAxis;
class QLineSeries;
class QBarSet;
class QGraphicsSimpleTextItem;
class QStackedBarSeries;
class QValueAxis;
class ModalSeam;

class ChartPanel : public QChartView {
    Q_OBJECT
public:
    static const QColor kGreen;
    static const QColor kRed;

    ChartPanel(ModalSeam& seam, QWidget* parent = nullptr);

    // The bars; any chance figures of the statistic before are taken away.
    void showStatistic(const tombolix::Statistic& statistic);
    // Over the bars just shown, what chance gives: the expected count of every bar as a line, the band
    // of 95 % around it, a legend for both, and the chi-square test (or the expected count) in words as the
    // chart's tool tip.
    void showChance(const tombolix::chance::FrequencyChance& figures);
    bool chanceShown() const;
    QString chanceText() const;  // the tool tip's words; empty without chance figures
    // Instead of bars and axes, this text alone in the middle of the chart, until the next statistic.
    void showNotice(const QString& text);
    void showNotice(const tombolix::LocalText& text);  // said again after a language switch
    // The texts it shows said again in the language just chosen.
    void retranslate();

    // What the chart shows, for whoever needs to read it back.
    int barCount() const;
    QString barLabel(int index) const;
    int barValue(int index) const;
    QColor barColour(int index) const;
    // The smallest and largest value as the statistic carries them (0 and 0 under a notice).
    int statisticMinimum() const { return statisticMinimum_; }
    int statisticMaximum() const { return statisticMaximum_; }
    // The left axis's range as drawn; a little wider than the statistic's, see showStatistic().
    double visibleMinimum() const;
    double visibleMaximum() const;
    bool manualAxis() const { return manualAxis_; }
    QString notice() const;  // empty while a statistic is shown
    QString bottomTitle() const;
    // Whether an axis shows its labels cut short ("…"), as when the chart was measured at no size.
    bool labelsCutShort() const;

    // Context-menu actions.
    bool savePicture(const QString& file);
    void copyPicture();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void showHover(bool entered, int index);
    void placeNotice();
    void showTitle();
    void hideChance();

    ModalSeam& seam_;
    QStackedBarSeries* series_;  // "Series2"; "Series1" stays inactive and empty
    QBarSet* primes_;
    QBarSet* others_;
    QCategoryAxis* bottom_;      // labels every few bars, so they stay readable
    QStringList labels_;         // the number of every bar
    QValueAxis* left_;
    bool manualAxis_ = true;
    int statisticMinimum_ = 0;
    int statisticMaximum_ = 0;
    QGraphicsSimpleTextItem* notice_;  // owned by the chart
    tombolix::LocalText titleText_;  // the last statistic's title, in parts
    QString title_;  // as shown, in the language of the moment, with its blanks kept
    std::optional<tombolix::LocalText> noticeText_;
    QLineSeries* expected_;      // the expected count, a step per bar
    QLineSeries* bandLow_;       // the band's edges, owned by the panel
    QLineSeries* bandHigh_;
    QAreaSeries* band_;
    std::optional<tombolix::chance::FrequencyChance> chance_;
};
