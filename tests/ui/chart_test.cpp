// The chart page of the real main window: every toolbar statistic on a small history.
#include <QAbstractButton>
#include <QBarSeries>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QLegend>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <QValueAxis>
#include <algorithm>

#include "core/draws/draw_file.h"
#include "core/stats/chance_text.h"
#include "program_fixture.h"
#include "ui/slate/slate_controller.h"
#include "ui/stats/chart_panel.h"
#include "ui/widgets/date_picker.h"
#include "ui_test_registry.h"

using BarValues = QMap<int, int>;  // x → y; every other bar is 0

class ChartTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void toolbarDrawsEachStatistic_data();
    void toolbarDrawsEachStatistic();
    void startUpDrawsTheFrequencyChart();
    void frequencyChartsShowWhatChanceGives();
    void emptyWindowKeepsTheFrequencyTitle();
    void routinesSwitchToTheChartPageAsTheyShould();
    void chartIsSavedAsPicture();
    void calculationPageShortcutsShowTheirStatistic();
    void smallestBarStaysVisible_data();
    void smallestBarStaysVisible();
    void visibleRangeKeepsDifferencesReadable_data();
    void visibleRangeKeepsDifferencesReadable();
    void tipDistributionWithoutTipsSaysSo_data();
    void tipDistributionWithoutTipsSaysSo();
    void groupChartsShowWhatChanceExpectsWhenNothingWasFound_data();
    void groupChartsShowWhatChanceExpectsWhenNothingWasFound();

private:
    ChartPanel& chart() const { return *p->find<ChartPanel>("Chart1"); }
    void click(const QString& name) { p->find<QAbstractButton>(name)->click(); }
    int currentPage() const { return p->find<QTabWidget>("PageControl1")->currentIndex(); }
    void startWith(const std::vector<std::array<int, 10>>& draws);
    // Height in pixels of bar `index` as the chart draws it; 0 when it stands on the axis's lower end.
    double drawnHeight(int index) const;
    // Whether the middle of the drawn bar is painted in its colour in a picture of the chart.
    bool painted(int index) const;
    void savePicture(const QString& name) const;

    std::unique_ptr<ProgramFixture> p;
};

// Two draws: 01.06.2015 1 2 3 4 5 with Euro 4 and 4; 08.06.2015 1 6 7 8 9 with Euro 2 and 7.
// The window starts on the first draw's date, so only the frequency statistics count both.
void ChartTest::init() { startWith({{1, 6, 2015, 1, 2, 3, 4, 5, 4, 4}, {8, 6, 2015, 1, 6, 7, 8, 9, 2, 7}}); }

// The window on these draws, counting from the first one's date, on the chart page.
void ChartTest::startWith(const std::vector<std::array<int, 10>>& draws) {
    p.reset();
    p = std::make_unique<ProgramFixture>();
    p->writeDraws(draws);
    p->start();
    p->find<DatePicker>("DateTimePicker2")->setDate(QDate(draws.front()[2], draws.front()[1], draws.front()[0]));
    p->find<QTabWidget>("PageControl1")->setCurrentIndex(2);
}

// The series that carries the statistic's bars.
static QAbstractSeries* shownBars(QChart* c) {
    for (QAbstractSeries* series : c->series())
        if (series->objectName() == QStringLiteral("Series2")) return series;
    return nullptr;
}

double ChartTest::drawnHeight(int index) const {
    QChart* c = chart().chart();
    QAbstractSeries* bars = shownBars(c);
    const double top = c->mapToPosition(QPointF(index, chart().barValue(index)), bars).y();
    return std::max(0.0, c->plotArea().bottom() - std::max(top, c->plotArea().top()));
}

bool ChartTest::painted(int index) const {
    // The bar's own slot, scanned across at half the bar's drawn height.
    QChart* c = chart().chart();
    QAbstractSeries* bars = shownBars(c);
    const double y = c->plotArea().bottom() - drawnHeight(index) / 2;
    const auto inPicture = [&](double x) {
        return chart().mapFromScene(c->mapToScene(c->mapToPosition(QPointF(x, 0), bars).x(), y)) *
               chart().devicePixelRatio();
    };
    const QPoint from = inPicture(index - 0.45), to = inPicture(index + 0.45);
    const QImage picture = chart().viewport()->grab().toImage();
    for (int x = from.x(); x <= to.x(); ++x)
        if (picture.pixelColor(x, from.y()) == chart().barColour(index)) return true;
    return false;
}

void ChartTest::savePicture(const QString& name) const {
    const QString out = QDir::currentPath() + QStringLiteral("/pictures");
    QDir().mkpath(out);
    QTest::qWait(20);  // let the chart scene catch up before the picture
    QVERIFY(p->window().grab().save(out + QStringLiteral("/chart-%1.png").arg(name)));
}

void ChartTest::toolbarDrawsEachStatistic_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("bars");
    QTest::addColumn<BarValues>("values");
    QTest::addColumn<QList<int>>("redBars");
    QTest::addColumn<bool>("manual");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QString>("title");

    const QList<int> primes = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47};
    QMap<int, int> overdue;
    for (int n = 1; n <= 50; ++n) overdue[n] = QList<int>{1, 6, 7, 8, 9}.contains(n) ? 1 : 2;
    QTest::newRow("frequency") << "SpeedButton2" << 50
                               << QMap<int, int>{{1, 2}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}, {9, 1}}
                               << primes << true << 0 << 2
                               << "Zahlenverteilung     Ziehungen : 2    Quersumme: 23";
    QTest::newRow("overdue") << "SpeedButton19" << 50 << overdue << primes << true << 1 << 2
                             << "Welche Zahl ist überfällig, wurde als seit wievielen Ziehungen nicht gezogen?";
    QTest::newRow("euro frequency") << "SpeedButton20" << 10 << QMap<int, int>{{4, 2}, {2, 1}, {7, 1}} << QList<int>{}
                                    << true << 0 << 2 << "Wie oft wurden die einzelnen Eurozahlen gezogen?";
    QMap<int, int> euroOverdue;
    for (int e = 1; e <= 10; ++e) euroOverdue[e] = 1;
    QTest::newRow("euro overdue") << "SpeedButton21" << 10 << euroOverdue << QList<int>{} << true << 1 << 1
                                  << "Welche Eurozahl wurde am längsten nicht gezogen?";
    QTest::newRow("pairs") << "SpeedButton1" << 49 << QMap<int, int>{{6, 1}, {7, 1}, {8, 1}} << QList<int>{} << true << 0
                           << 1 << "Ziehungen : 1        Paare gefunden :  3";
    QTest::newRow("triples") << "SpeedButton3" << 48 << QMap<int, int>{{6, 1}, {7, 1}} << QList<int>{} << true << 0 << 1
                             << "Ziehungen : 1        Dreier gefunden :  2";
    QTest::newRow("quads") << "SpeedButton12" << 50 << QMap<int, int>{{6, 1}} << QList<int>{} << false << 0 << 1
                           << "Ziehungen : 1        Vierer gefunden!1";
    QTest::newRow("cross sums") << "SpeedButton9" << 1 << QMap<int, int>{{31, 1}} << QList<int>{} << false << 0 << 1
                                << "Quersummenverteilung    Ziehungen : 1     Quersumme: 31";
}

void ChartTest::toolbarDrawsEachStatistic() {
    QFETCH(QString, button);
    QFETCH(int, bars);
    QFETCH(BarValues, values);
    QFETCH(QList<int>, redBars);
    QFETCH(bool, manual);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(QString, title);

    click(button);
    ChartPanel& c = chart();
    QCOMPARE(c.barCount(), bars);
    for (int i = 0; i < c.barCount(); ++i) {
        const int x = c.barLabel(i).toInt();
        QCOMPARE(c.barValue(i), values.value(x, 0));
        QCOMPARE(c.barColour(i), redBars.contains(x) && values.value(x, 0) > 0 ? ChartPanel::kRed : ChartPanel::kGreen);
    }
    QCOMPARE(c.manualAxis(), manual);
    if (manual) {
        QCOMPARE(c.statisticMinimum(), double(minimum));
        QCOMPARE(c.statisticMaximum(), double(maximum));
    } else {
        QVERIFY(c.visibleMinimum() <= minimum && c.visibleMaximum() >= maximum);
    }
    QCOMPARE(c.bottomTitle(), title);
    QCOMPARE(currentPage(), 2);

    const QString out = QDir::currentPath() + QStringLiteral("/pictures");
    QDir().mkpath(out);
    QTest::qWait(20);  // let the chart scene catch up before the picture
    QVERIFY(!c.labelsCutShort());
    QVERIFY(p->window().grab().save(out + QStringLiteral("/chart-%1.png").arg(QTest::currentDataTag()).replace(' ', '-')));
}

void ChartTest::startUpDrawsTheFrequencyChart() {
    // Start-up counts from the stored start date (23.03.2012) to the current draw: both draws.
    ProgramFixture q;
    q.writeDraws({{1, 6, 2015, 1, 2, 3, 4, 5, 4, 4}, {8, 6, 2015, 1, 6, 7, 8, 9, 2, 7}});
    q.start();
    auto* c = q.find<ChartPanel>("Chart1");
    QCOMPARE(c->barCount(), 50);
    QCOMPARE(c->barValue(0), 2);
    QCOMPARE(c->bottomTitle(), QStringLiteral("Zahlenverteilung     Ziehungen : 2    Quersumme: 23"));
    QCOMPARE(q.find<QTabWidget>("PageControl1")->currentIndex(), 0);
}

void ChartTest::emptyWindowKeepsTheFrequencyTitle() {
    click("SpeedButton2");
    const QString before = chart().bottomTitle();
    p->find<DatePicker>("DateTimePicker2")->setDate(QDate(2016, 1, 1));  // after the end date: no draw
    click("SpeedButton2");
    QCOMPARE(chart().bottomTitle(), before);
    QCOMPARE(chart().barCount(), 50);
    QCOMPARE(chart().statisticMaximum(), 0.0);
}

void ChartTest::routinesSwitchToTheChartPageAsTheyShould() {
    auto* pages = p->find<QTabWidget>("PageControl1");
    struct Case {
        const char* button;
        int fromPage;
        bool switches;
    };
    const Case cases[] = {
        {"Button2", 3, true}, {"Button3", 3, true}, {"Button4", 3, true},  {"Button5", 3, true},
        {"Button8", 3, true}, {"Button6", 0, true}, {"SpeedButton2", 0, false}, {"SpeedButton9", 3, false},
    };
    for (const Case& c : cases) {
        pages->setCurrentIndex(c.fromPage);
        click(QLatin1String(c.button));
        QCOMPARE(currentPage(), c.switches ? 2 : c.fromPage);
    }
    // The Euro overdue chart stays off screen while a calculation runs: clicked while the run waits in
    // the number-choice dialog.
    p->find<QCheckBox>("CheckBox20")->setChecked(true);
    int pageDuringRun = -1;
    p->seam.dialogHandlers.enqueue([&](QDialog&) {
        pages->setCurrentIndex(3);
        click("Button8");
        pageDuringRun = currentPage();
        return int(QDialog::Rejected);
    });
    click("BitBtn4");
    QCOMPARE(pageDuringRun, 3);
    p->find<QCheckBox>("CheckBox20")->setChecked(false);

    // The distribution of the slate: rows 1 and 2 full, row 3 empty.
    const QStringList row1 = {"1", "2", "3", "4", "5"}, row2 = {"5", "6", "7", "8", "9"};
    for (int i = 0; i < 5; ++i) {
        p->window().slate().field(1, i)->setText(row1[i]);
        p->window().slate().field(2, i)->setText(row2[i]);
    }
    pages->setCurrentIndex(0);
    click("Button6");
    QCOMPARE(currentPage(), 2);
    QCOMPARE(chart().barValue(4), 2);
    QCOMPARE(chart().barValue(8), 1);
    QCOMPARE(chart().bottomTitle(), QStringLiteral("Zahlenverteilung des Tippes"));
}

void ChartTest::chartIsSavedAsPicture() {
    const QString file = p->folder() + "diagramm.png";
    QVERIFY(chart().savePicture(file));
    QImage image(file);
    QVERIFY(!image.isNull());
    QCOMPARE(image.size(), chart().size() * chart().devicePixelRatio());
}

void ChartTest::calculationPageShortcutsShowTheirStatistic() {
    auto* pages = p->find<QTabWidget>("PageControl1");
    const QList<QPair<QString, int>> shortcuts = {
        {"SpeedButton26", 50}, {"SpeedButton22", 50}, {"SpeedButton23", 49}, {"SpeedButton24", 48},
        {"SpeedButton25", 50}, {"Superselten", 10},   {"SpeedButton18", 10}, {"SuperAus", 10},
        {"SpeedButton17", 10},
    };
    for (const auto& [name, bars] : shortcuts) {
        pages->setCurrentIndex(1);
        click(name);
        QCOMPARE(currentPage(), 2);
        QCOMPARE(chart().barCount(), bars);
    }
    const QList<QPair<QString, QString>> labels = {
        {"Label88", "Quersummenverteilung    Ziehungen : 1     Quersumme: 31"},
        {"Label89", "Ziehungen : 1        Paare gefunden :  3"},
        {"Label91", "Ziehungen : 1        Dreier gefunden :  2"},
        {"Label90", "Ziehungen : 1        Vierer gefunden!1"},
    };
    for (const auto& [name, title] : labels) {
        pages->setCurrentIndex(1);
        QMetaObject::invokeMethod(p->find<QObject>(name), "clicked");
        QCOMPARE(currentPage(), 2);
        QCOMPARE(chart().bottomTitle(), title);
    }
}

// The bar with the statistic's smallest value used to stand exactly on the axis's lower end and had no
// height: the rarest number looked as if it were missing. Ten weeks draw every number and Euro number,
// an eleventh repeats 1 to 5 and the Euro numbers 1 and 2, so every statistic here has a smallest value
// above 0.
void ChartTest::smallestBarStaysVisible_data() {
    QTest::addColumn<QString>("button");
    QTest::newRow("frequency") << "SpeedButton2";
    QTest::newRow("euro frequency") << "SpeedButton20";
    QTest::newRow("overdue") << "SpeedButton19";
    QTest::newRow("euro overdue") << "SpeedButton21";
}

void ChartTest::smallestBarStaysVisible() {
    QFETCH(QString, button);
    std::vector<std::array<int, 10>> draws;
    const QDate first(2015, 6, 5);
    for (int k = 1; k <= 11; ++k) {
        const QDate d = first.addDays(7 * (k - 1));
        const int base = k <= 10 ? 5 * k - 5 : 0;
        const int euro = k <= 10 ? k : 1;
        draws.push_back({d.day(), d.month(), d.year(), base + 1, base + 2, base + 3, base + 4, base + 5, euro,
                         euro % 10 + 1});
    }
    startWith(draws);

    click(button);
    ChartPanel& c = chart();
    QVERIFY(c.manualAxis());
    int smallest = 0;
    for (int i = 1; i < c.barCount(); ++i)
        if (c.barValue(i) < c.barValue(smallest)) smallest = i;
    QVERIFY2(c.barValue(smallest) > 0, "the history should leave no bar at 0");
    QCOMPARE(c.statisticMinimum(), c.barValue(smallest));  // the calculation's minimum is untouched
    QVERIFY(c.visibleMinimum() < c.statisticMinimum());
    QVERIFY(c.visibleMinimum() >= 0);
    QVERIFY(c.visibleMaximum() >= c.statisticMaximum());

    savePicture(QStringLiteral("smallest-%1").arg(QTest::currentDataTag()).replace(' ', '-'));
    QVERIFY(drawnHeight(smallest) >= 2);
    QVERIFY(painted(smallest));
}

// Whatever the range, the axis starts low enough to show the smallest bar, never below 0 for counts,
// and only a little below the minimum: an axis from 0 would flatten 480 against 520 to the same height.
void ChartTest::visibleRangeKeepsDifferencesReadable_data() {
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::newRow("all zero") << 0 << 0;
    QTest::newRow("from zero") << 0 << 5;
    QTest::newRow("all equal") << 1 << 1;
    QTest::newRow("one apart") << 7 << 8;
    QTest::newRow("narrow and high") << 480 << 520;
    QTest::newRow("wide, clamped at 0") << 30 << 1000;
}

void ChartTest::visibleRangeKeepsDifferencesReadable() {
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    tombolix::Statistic statistic;
    for (int x = 1; x <= 5; ++x) statistic.bars.push_back({x, minimum + (maximum - minimum) * (x - 1) / 4, false});
    statistic.minimum = minimum;
    statistic.maximum = maximum;
    ChartPanel& c = chart();
    c.showStatistic(statistic);
    savePicture(QStringLiteral("range-%1").arg(QTest::currentDataTag()).replace(QRegularExpression("[ ,]+"), "-"));

    QCOMPARE(c.statisticMinimum(), minimum);
    QCOMPARE(c.statisticMaximum(), maximum);
    const double low = c.visibleMinimum(), high = c.visibleMaximum();
    QCOMPARE(low, std::floor(low));
    QVERIFY(low >= 0);
    QVERIFY(minimum == 0 ? low == 0 : low < minimum);
    QVERIFY(low >= minimum - std::max(1, (maximum - minimum) / 10));
    QVERIFY(high >= maximum && high > low);
    auto* axis = qobject_cast<QValueAxis*>(c.chart()->axes(Qt::Vertical).value(0));
    QVERIFY(axis);
    QCOMPARE(axis->tickInterval(), std::floor(axis->tickInterval()));  // whole-number tick labels
    QCOMPARE(axis->tickAnchor(), 0.0);
    // The smallest bar above 0 (a bar of 0 has nothing to show).
    const int smallest = minimum > 0 ? 0 : 1;
    if (maximum > 0) {
        QVERIFY(drawnHeight(smallest) >= 2);
        QVERIFY(painted(smallest));
    }
}

// The slate's distribution counts from row 1 and stops at its first field without a number; when that
// leaves nothing counted, the chart page says so instead of showing fifty empty bars.
void ChartTest::tipDistributionWithoutTipsSaysSo_data() {
    QTest::addColumn<QStringList>("row1");
    QTest::addColumn<QStringList>("row2");
    QTest::addColumn<bool>("nothing");
    QTest::newRow("empty slate") << QStringList{} << QStringList{} << true;
    QTest::newRow("only row 2 filled") << QStringList{} << QStringList{"5", "6", "7", "8", "9"} << true;
    QTest::newRow("row 1 begun") << QStringList{"7"} << QStringList{} << false;
}

void ChartTest::tipDistributionWithoutTipsSaysSo() {
    QFETCH(QStringList, row1);
    QFETCH(QStringList, row2);
    QFETCH(bool, nothing);
    for (int i = 0; i < 5; ++i) {
        p->window().slate().field(1, i)->setText(row1.value(i));
        p->window().slate().field(2, i)->setText(row2.value(i));
    }
    p->find<QTabWidget>("PageControl1")->setCurrentIndex(0);
    click("Button6");
    QCOMPARE(currentPage(), 2);
    if (nothing) {
        QVERIFY(chart().notice().startsWith(QStringLiteral("Keine Tipps zum Auswerten")));
        QCOMPARE(chart().barCount(), 0);
        const QString name = QStringLiteral("tips-%1").arg(QTest::currentDataTag()).replace(' ', '-');
        savePicture(name);
        p->window().resize(861, 500);  // the smallest the window allows
        savePicture(name + QStringLiteral("-861x500"));
        click("SpeedButton2");  // the next statistic replaces the notice
    } else {
        QCOMPARE(chart().barValue(6), 1);
    }
    QCOMPARE(chart().notice(), QString());
    QCOMPARE(chart().barCount(), 50);
}

// The frequency charts carry the expected count and its band, with a legend, and the chi-square test in
// words as the chart's tool tip, all from the core's figures for the draws the chart counts; the other
// statistics carry none. The caption stays as it was.
void ChartTest::frequencyChartsShowWhatChanceGives() {
    std::vector<tombolix::Ziehung> history = tombolix::makeDemoHistory(tombolix::dayNumber(2026, 12, 11));
    p.reset();
    p = std::make_unique<ProgramFixture>();
    tombolix::DrawFile(p->folder().toStdString()).create(history);
    p->start(tombolix::dayNumber(2026, 12, 12));
    p->find<QTabWidget>("PageControl1")->setCurrentIndex(2);
    const tombolix::DayNumber start = p->find<DatePicker>("DateTimePicker2")->day();
    const tombolix::DayNumber end = tombolix::dayNumber(2026, 12, 12);

    const struct {
        const char* button;
        bool euro;
        const char* picture;
    } charts[] = {{"SpeedButton2", false, "chance-frequency"}, {"SpeedButton20", true, "chance-euro-frequency"}};
    for (const auto& c : charts) {
        click(c.button);
        const tombolix::Statistic shown = c.euro ? tombolix::euroFrequency(history, start, end, 10) : tombolix::frequency(history, start, end);
        const tombolix::chance::FrequencyChance figures = tombolix::chance::frequencyChartChance(shown, history, start, end, c.euro);
        QVERIFY(chart().chanceShown());
        QCOMPARE(chart().chanceText(), QString::fromStdString(tombolix::chance::chiSquareText(tombolix::currentMessages(), figures)));
        QCOMPARE(chart().toolTip(), chart().chanceText());
        QVERIFY(chart().chanceText().startsWith(QStringLiteral("χ² = ")));
        QCOMPARE(chart().bottomTitle(), QString::fromStdString(shown.title->in(tombolix::currentMessages())));
        QVERIFY(chart().visibleMaximum() >= figures.band.front().second);
        p->savePicture(QString::fromLatin1(c.picture));
    }
    // The pairs and quadruples: every group alike, its expected count in words; a quadruple from 48 on
    // would need a 51 and expects nothing.
    const struct {
        const char* button;
        int length;
        const char* picture;
    } groups[] = {{"SpeedButton1", 2, "chance-pairs"}, {"SpeedButton12", 4, "chance-quads"}};
    for (const auto& g : groups) {
        click(g.button);
        QVERIFY(chart().chanceShown());
        const std::size_t draws = static_cast<std::size_t>(std::count_if(
            history.begin(), history.end(), [&](const tombolix::Ziehung& z) { return z.date > start && z.date <= end; }));
        const QString expected =
            QString::fromStdString(tombolix::chance::countText(tombolix::currentMessages(),
                                                              tombolix::chance::expectedGroupCount(g.length, draws)));
        QVERIFY2(chart().toolTip().contains(QStringLiteral(" %1-mal").arg(expected)), qPrintable(chart().toolTip()));
        p->savePicture(QString::fromLatin1(g.picture));
    }
    click("SpeedButton19");  // overdue numbers: nothing to measure against chance here
    QVERIFY(!chart().chanceShown());
    QCOMPARE(chart().toolTip(), QString());
}

void ChartTest::groupChartsShowWhatChanceExpectsWhenNothingWasFound_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("length");
    QTest::newRow("pairs") << "SpeedButton1" << 2;
    QTest::newRow("quads") << "SpeedButton12" << 4;
}

// Over a window without a single group, the bars are all 0, and chance still says what it expects: the
// line and band with their legend, the expected count in words, and an axis from 0 that holds the band.
void ChartTest::groupChartsShowWhatChanceExpectsWhenNothingWasFound() {
    QFETCH(QString, button);
    QFETCH(int, length);
    // 200 weekly draws whose numbers lie ten apart: not one pair, let alone a quadruple.
    std::vector<std::array<int, 10>> draws;
    for (int i = 0; i < 200; ++i) {
        const QDate day = QDate(2015, 6, 5).addDays(7 * i);
        const int a = 1 + i % 10;
        draws.push_back({day.day(), day.month(), day.year(), a, a + 10, a + 20, a + 30, a + 40, 1, 2});
    }
    startWith(draws);
    click(button);
    QCOMPARE(chart().statisticMaximum(), 0);
    QVERIFY(chart().chanceShown());
    QChart* c = chart().chart();
    QVERIFY(c->legend()->isVisible());
    for (const char* name : {"ChanceExpected", "ChanceBand"}) {
        const auto series = c->series();
        const auto found = std::find_if(series.begin(), series.end(), [&](QAbstractSeries* s) { return s->objectName() == QLatin1String(name); });
        QVERIFY2(found != series.end() && (*found)->isVisible(), name);
    }
    const double expected = tombolix::chance::expectedGroupCount(length, draws.size() - 1);  // after the first
    const QString inWords = QString::fromStdString(tombolix::chance::countText(tombolix::currentMessages(), expected));
    QVERIFY2(chart().toolTip().contains(QStringLiteral(" %1-mal").arg(inWords)), qPrintable(chart().toolTip()));
    const double bandTop = expected + 1.96 * std::sqrt(expected);
    QCOMPARE(chart().visibleMinimum(), 0.0);
    QVERIFY2(chart().visibleMaximum() >= bandTop && chart().visibleMaximum() < bandTop + 1,
             qPrintable(QStringLiteral("axis to %1 for a band to %2").arg(chart().visibleMaximum()).arg(bandTop)));
    QVERIFY(!chart().labelsCutShort());
    savePicture(QStringLiteral("chance-none-%1").arg(QTest::currentDataTag()));
}

TOMBOLIX_UI_TEST(ChartTest)
#include "chart_test.moc"
