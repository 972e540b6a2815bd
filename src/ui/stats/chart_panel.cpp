#include "ui/stats/chart_panel.h"

#include <QAreaSeries>
#include <QCategoryAxis>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QBarSeries>
#include <QBarSet>
#include <QBuffer>
#include <QChart>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCursor>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGraphicsSimpleTextItem>
#include <QGuiApplication>
#include <QMenu>
#include <QStackedBarSeries>
#include <QToolTip>
#include <QValueAxis>
#include <algorithm>

#include "core/base/atomic_file.h"
#include "ui/base/message_text.h"
#include "ui/base/modal_seam.h"
#include "core/stats/chance_text.h"

const QColor ChartPanel::kGreen(0, 128, 0);
const QColor ChartPanel::kRed(Qt::red);

ChartPanel::ChartPanel(ModalSeam& seam, QWidget* parent)
    : QChartView(new QChart, parent),
      seam_(seam),
      series_(new QStackedBarSeries),
      primes_(new QBarSet(QStringLiteral("Primzahlen"))),
      others_(new QBarSet(QStringLiteral("Zahlen"))),
      bottom_(new QCategoryAxis),
      left_(new QValueAxis),
      notice_(new QGraphicsSimpleTextItem),
      expected_(new QLineSeries),
      bandLow_(new QLineSeries(this)),   // an area does not own its edges
      bandHigh_(new QLineSeries(this)),
      band_(new QAreaSeries(bandHigh_, bandLow_)) {
    setObjectName(QStringLiteral("Chart1"));
    // The chart gives way to a small window rather than make its page scroll: its bars and labels are
    // laid out again for whatever room it has.
    setMinimumSize(240, 160);
    setRenderHint(QPainter::Antialiasing);
    // The chart is given at construction: setChart() would release the view's default chart without
    // deleting it.
    QChart* chart = this->chart();
    chart->legend()->hide();
    chart->setAnimationOptions(QChart::NoAnimation);

    // "Series1" is kept but never shown; inside the chart it would take half of every bar's slot.
    auto* inactive = new QBarSeries(this);
    inactive->setObjectName(QStringLiteral("Series1"));
    inactive->setVisible(false);

    series_->setObjectName(QStringLiteral("Series2"));
    series_->setBarWidth(0.8);
    primes_->setColor(kRed);
    others_->setColor(kGreen);
    primes_->setBorderColor(kRed.darker());
    others_->setBorderColor(kGreen.darker());
    series_->append(others_);
    series_->append(primes_);
    // The chance band lies behind the bars, the expected line over them.
    chart->addSeries(band_);
    chart->addSeries(series_);
    chart->addSeries(expected_);
    chart->addAxis(bottom_, Qt::AlignBottom);
    chart->addAxis(left_, Qt::AlignLeft);
    series_->attachAxis(bottom_);
    series_->attachAxis(left_);
    left_->setLabelFormat(QStringLiteral("%d"));
    bottom_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    bottom_->setGridLineVisible(false);

    // What chance gives: behind the bars a light band, over them the expected line; shown with a statistic
    // that has such figures.
    expected_->setObjectName(QStringLiteral("ChanceExpected"));
    band_->setObjectName(QStringLiteral("ChanceBand"));
    // The chart keeps its light background in any palette, so these colours are the chart's own.
    band_->setColor(QColor(70, 130, 180, 55));
    band_->setBorderColor(Qt::transparent);
    QPen line(QColor(40, 40, 40));
    line.setWidthF(1.5);
    line.setStyle(Qt::DashLine);
    expected_->setPen(line);
    for (QAbstractSeries* series : std::initializer_list<QAbstractSeries*>{band_, expected_}) {
        series->attachAxis(bottom_);
        series->attachAxis(left_);
        series->setVisible(false);
    }
    // The legend takes a line above the plot: inside it, it would hide the bars that reach up to it.
    QLegend* legend = chart->legend();
    legend->setAlignment(Qt::AlignTop);
    legend->setLabelColor(QColor(40, 40, 40));

    connect(primes_, &QBarSet::hovered, this, &ChartPanel::showHover);
    connect(others_, &QBarSet::hovered, this, &ChartPanel::showHover);

    notice_->setParentItem(chart);
    QFont font = notice_->font();
    font.setPointSizeF(font.pointSizeF() * 1.5);
    font.setBold(true);
    notice_->setFont(font);
    notice_->setBrush(QColor(40, 40, 40));  // on the chart's own light background, as the legend
    notice_->setZValue(10);
    notice_->hide();
    connect(chart, &QChart::plotAreaChanged, this, &ChartPanel::placeNotice);
}

void ChartPanel::showStatistic(const tombolix::Statistic& statistic) {
    hideChance();
    primes_->remove(0, primes_->count());
    others_->remove(0, others_->count());
    labels_.clear();
    primes_->setLabel(messageText(tombolix::Msg::ChartPrimes));
    others_->setLabel(messageText(tombolix::Msg::ChartNumbers));
    // Each set takes its values at once: its bars are laid out again for every change.
    QList<qreal> primeValues;
    QList<qreal> otherValues;
    for (const tombolix::StatisticBar& bar : statistic.bars) {
        labels_ << QString::number(bar.x);
        primeValues << (bar.red ? bar.y : 0);
        otherValues << (bar.red ? 0 : bar.y);
    }
    primes_->append(primeValues);
    others_->append(otherValues);
    // Bars stand at 0, 1, 2, …; every label where there is room, else every fifth or tenth.
    for (const QString& label : bottom_->categoriesLabels()) bottom_->remove(label);
    const int count = static_cast<int>(labels_.size());
    const int every = count <= 25 ? 1 : count <= 60 ? 5 : 10;
    for (int i = 0; i < count; ++i) {
        const int x = labels_[i].toInt();
        if (count <= 25 || x % every == 0 || i == 0) bottom_->append(labels_[i], i);
    }
    bottom_->setRange(-0.5, std::max(0, count - 1) + 0.5);

    notice_->hide();
    noticeText_.reset();
    left_->setVisible(true);
    bottom_->setVisible(true);
    manualAxis_ = statistic.manualAxis;
    statisticMinimum_ = statistic.minimum;
    statisticMaximum_ = statistic.maximum;
    if (manualAxis_) {
        // An axis from the minimum to the maximum gives the smallest bar no height at all: the rarest
        // number, the Euro number drawn least, looked as if it were missing. So the axis starts a margin
        // lower, 5 % of the span, at least 1 and whole, so every bar shows and the ticks stay whole
        // numbers; never below 0 while no value is negative, as a bar of 0 is meant to show nothing.
        // The statistic's own minimum and maximum stay as they are: the calculation reads them.
        const int span = statistic.maximum - statistic.minimum;
        const int margin = std::max(1, (span + 19) / 20);
        int low = statistic.minimum - margin;
        if (statistic.minimum >= 0) low = std::max(0, low);
        left_->setRange(low, std::max(statistic.maximum, low + 1));
    } else {
        left_->setRange(std::min(0, statistic.minimum), std::max(1, statistic.maximum));
        left_->applyNiceNumbers();
    }
    // Whole-number ticks, about ten of them.
    const double span = left_->max() - left_->min();
    double step = 1;
    for (int i = 0; span / step > 10; ++i) step *= (i % 3 == 1) ? 2.5 : 2;
    left_->setTickType(QValueAxis::TicksDynamic);
    left_->setTickAnchor(0);
    left_->setTickInterval(step);

    if (statistic.title) {
        titleText_ = *statistic.title;
        showTitle();
    }
}

void ChartPanel::showChance(const tombolix::chance::FrequencyChance& figures) {
    chance_ = figures;
    QList<QPointF> expected, low, high;
    double top = left_->max();
    for (std::size_t i = 0; i < figures.expected.size() && i < static_cast<std::size_t>(barCount()); ++i) {
        // A step over the width of each bar: the Euro numbers of the later eras are expected less often.
        for (const double x : {static_cast<double>(i) - 0.5, static_cast<double>(i) + 0.5}) {
            expected << QPointF(x, figures.expected[i]);
            low << QPointF(x, figures.band[i].first);
            high << QPointF(x, figures.band[i].second);
        }
        top = std::max(top, figures.band[i].second);
    }
    expected_->replace(expected);
    bandLow_->replace(low);
    bandHigh_->replace(high);
    expected_->setName(messageText(tombolix::Msg::ChanceExpected));
    band_->setName(messageText(tombolix::Msg::ChanceBand));
    // The band's top stays inside the chart, on a whole number.
    left_->setMax(std::ceil(top));
    expected_->setVisible(true);
    band_->setVisible(true);
    chart()->legend()->show();
    for (QLegendMarker* marker : chart()->legend()->markers(series_)) marker->setVisible(false);
    setToolTip(chanceText());
}

void ChartPanel::hideChance() {
    chance_.reset();
    expected_->setVisible(false);
    band_->setVisible(false);
    chart()->legend()->hide();
    setToolTip({});
}

bool ChartPanel::chanceShown() const { return chance_.has_value(); }

QString ChartPanel::chanceText() const {
    return chance_ ? QString::fromStdString(tombolix::chance::chartChanceText(tombolix::currentMessages(), *chance_)) : QString();
}

void ChartPanel::showTitle() {
    title_ = QString::fromStdString(titleText_.in(tombolix::currentMessages()));
    // The axis title is rich text, which would fold the runs of blanks.
    QString shown = title_;
    bottom_->setTitleText(shown.replace(QLatin1Char(' '), QChar(0x00A0)));
}

void ChartPanel::retranslate() {
    primes_->setLabel(messageText(tombolix::Msg::ChartPrimes));
    others_->setLabel(messageText(tombolix::Msg::ChartNumbers));
    if (!titleText_.empty()) showTitle();
    if (chance_) {
        expected_->setName(messageText(tombolix::Msg::ChanceExpected));
        band_->setName(messageText(tombolix::Msg::ChanceBand));
        setToolTip(chanceText());
    }
    if (noticeText_) {
        notice_->setText(QString::fromStdString(noticeText_->in(tombolix::currentMessages())));
        placeNotice();
    }
}

bool ChartPanel::labelsCutShort() const { return bottom_->labelsTruncated() || left_->labelsTruncated(); }

int ChartPanel::barCount() const { return others_->count(); }
QString ChartPanel::barLabel(int index) const { return labels_.value(index); }
int ChartPanel::barValue(int index) const { return static_cast<int>(primes_->at(index) + others_->at(index)); }
QColor ChartPanel::barColour(int index) const { return primes_->at(index) != 0 ? kRed : kGreen; }
double ChartPanel::visibleMinimum() const { return left_->min(); }
double ChartPanel::visibleMaximum() const { return left_->max(); }
QString ChartPanel::notice() const { return notice_->isVisible() ? notice_->text() : QString(); }
QString ChartPanel::bottomTitle() const { return title_; }

void ChartPanel::showNotice(const tombolix::LocalText& text) {
    showNotice(QString::fromStdString(text.in(tombolix::currentMessages())));
    noticeText_ = text;
}

void ChartPanel::showNotice(const QString& text) {
    noticeText_.reset();
    hideChance();
    primes_->remove(0, primes_->count());
    others_->remove(0, others_->count());
    labels_.clear();
    statisticMinimum_ = statisticMaximum_ = 0;
    left_->setVisible(false);
    bottom_->setVisible(false);
    notice_->setText(text);
    notice_->show();
    placeNotice();
}

void ChartPanel::placeNotice() {
    if (!notice_->isVisible()) return;
    // Centred; shrunk where the window is too narrow for it.
    const QRectF area = chart()->plotArea();
    const QRectF box = notice_->boundingRect();
    const double scale = box.width() > 0 ? std::min(1.0, area.width() / box.width()) : 1.0;
    notice_->setScale(scale);
    notice_->setPos(area.center() - box.center() * scale);
}

void ChartPanel::showHover(bool entered, int index) {
    if (!entered || index < 0 || index >= barCount()) {
        QToolTip::hideText();
        return;
    }
    QToolTip::showText(QCursor::pos(), QStringLiteral("%1: %2").arg(barLabel(index)).arg(barValue(index)), this);
}

bool ChartPanel::savePicture(const QString& file) {
    // Written like every other file: a picture it replaces stays whole if saving fails.
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !grab().save(&buffer, "PNG")) return false;
    return tombolix::replaceFileAtomically(file.toStdString(), png.toStdString());
}

void ChartPanel::copyPicture() { QGuiApplication::clipboard()->setPixmap(grab()); }

void ChartPanel::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    menu.addAction(messageText(tombolix::Msg::ChartSaveAction), this, [this] {
        QString file = seam_.saveFileName(this, messageText(tombolix::Msg::ChartSaveCaption),
                                          QStringLiteral("Diagramm.png"), messageText(tombolix::Msg::ChartFilter));
        if (file.isEmpty()) return;
        if (QFileInfo(file).suffix().isEmpty()) file += QStringLiteral(".png");
        if (!savePicture(file))
            seam_.message(this, messageText(tombolix::Msg::ChartSaveCaption),
                          messageText(tombolix::Msg::ChartSaveFailed, file), MessageKind::Error);
    });
    menu.addAction(messageText(tombolix::Msg::ChartCopyAction), this, &ChartPanel::copyPicture);
    menu.exec(event->globalPos());
}
