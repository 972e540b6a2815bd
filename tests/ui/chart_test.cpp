// The chart page of the real main window: every toolbar statistic on a small history.
#include <QAbstractButton>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include "program_fixture.h"
#include "slate/slate_controller.h"
#include "stats/chart_panel.h"
#include "widgets/date_picker.h"

using BarValues = QMap<int, int>;  // x → y; every other bar is 0

class ChartTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void toolbarDrawsEachStatistic_data();
    void toolbarDrawsEachStatistic();
    void startUpDrawsTheFrequencyChart();
    void emptyWindowKeepsTheFrequencyTitle();
    void routinesSwitchToTheChartPageAsTheyShould();
    void chartIsSavedAsPicture();
    void calculationPageShortcutsShowTheirStatistic();

private:
    ChartPanel& chart() const { return *p->find<ChartPanel>("Chart1"); }
    void click(const QString& name) { p->find<QAbstractButton>(name)->click(); }
    int currentPage() const { return p->find<QTabWidget>("PageControl1")->currentIndex(); }

    std::unique_ptr<ProgramFixture> p;
};

// Two draws: 01.06.2015 1 2 3 4 5 with Euro 4 and 4; 08.06.2015 1 6 7 8 9 with Euro 2 and 7.
// The window starts on the first draw's date, so only the frequency statistics count both.
void ChartTest::init() {
    p = std::make_unique<ProgramFixture>();
    p->writeDraws({{1, 6, 2015, 1, 2, 3, 4, 5, 4, 4}, {8, 6, 2015, 1, 6, 7, 8, 9, 2, 7}});
    p->start();
    p->find<DatePicker>("DateTimePicker2")->setDate(QDate(2015, 6, 1));
    p->find<QTabWidget>("PageControl1")->setCurrentIndex(2);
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
        QCOMPARE(c.axisMinimum(), double(minimum));
        QCOMPARE(c.axisMaximum(), double(maximum));
    } else {
        QVERIFY(c.axisMinimum() <= minimum && c.axisMaximum() >= maximum);
    }
    QCOMPARE(c.bottomTitle(), title);
    QCOMPARE(currentPage(), 2);

    const QString out = QDir::currentPath() + QStringLiteral("/pictures");
    QDir().mkpath(out);
    QTest::qWait(20);  // let the chart scene catch up before the picture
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
    QCOMPARE(chart().axisMaximum(), 0.0);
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

QTEST_MAIN(ChartTest)
#include "chart_test.moc"
