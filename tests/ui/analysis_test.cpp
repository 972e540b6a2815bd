// The walks through the draw history in the real main window: the tip search and the two back-tests.
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>

#include "core/base/random.h"
#include "ui/calc/calculation_controller.h"
#include "core/calc/history_source.h"
#include "ui/calc/options_binding.h"
#include "ui/draws/current_draw_controller.h"
#include "core/draws/draw_file.h"
#include "core/eval/parameter_analysis.h"
#include "core/stats/chance_text.h"
#include "program_fixture.h"
#include "ui/dialogs/report_view.h"
#include "ui/slate/list_view_controller.h"
#include "ui/slate/tip_list_model.h"
#include "ui/slate/slate_controller.h"
#include "ui/widgets/date_picker.h"
#include "ui/widgets/status_panel.h"
#include "ui_test_registry.h"

class AnalysisTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void searchAsksAtTheStopValueAndNoEndsIt();
    void searchWithAnAnswerThatIsNoNumberChangesNothing();
    void parameterAnalysisReportsAsTheHeadlessOne_data();
    void parameterAnalysisReportsAsTheHeadlessOne();
    void parameterAnalysisWithABadSeedRestoresTheNumberChoice();
    void stoppedParameterAnalysisWritesNoReport();
    void databaseAnalysisEndedEarlyWritesNoReport();
    void databaseAnalysisLeavesTheChooserOnItsDrawAndTheListAlone();

private:
    MainWindow& w() { return p->window(); }
    void click(const char* name) { p->find<QAbstractButton>(QLatin1String(name))->click(); }
    void setRow(int row, const QStringList& texts) {
        for (int i = 0; i < 7; ++i) w().slate().field(row, i)->setText(texts.value(i));
    }
    QString report() {
        QFile file(p->folder() + "Test.txt");
        return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
    }

    std::unique_ptr<ProgramFixture> p;
};

// Three weekly draws; the chart counts from the first.
void AnalysisTest::init() {
    p = std::make_unique<ProgramFixture>();
    p->writeDraws({{5, 6, 2015, 1, 7, 12, 33, 40, 4, 9},
                   {12, 6, 2015, 3, 12, 17, 40, 44, 5, 7},
                   {19, 6, 2015, 2, 4, 6, 8, 10, 1, 3}});
    p->start();
    p->find<DatePicker>("DateTimePicker2")->setDate(QDate(2015, 6, 1));
}

void AnalysisTest::searchAsksAtTheStopValueAndNoEndsIt() {
    setRow(1, {"3", "12", "17", "40", "44", "5", "7"});  // the draw of 12.06.2015
    setRow(3, {"1", "7", "12", "2", "4", "1", "4"});
    p->seam.inputAnswers << QStringLiteral("5");
    p->seam.questionAnswers << false;
    QString shownAtQuestion;
    p->seam.onQuestion = [&](const QString&) {
        shownAtQuestion = p->find<QLabel>("Label35")->text() + " | " + w().slate().hitsLabel(1)->text();
    };
    click("SpeedButton4");
    p->seam.onQuestion = nullptr;
    QCOMPARE(shownAtQuestion, QStringLiteral("Fr 12.06.15    3  12  17  40  44   S: 5 S: 7 | 5 + S1 + S2"));
    QCOMPARE(p->seam.texts("question"), QStringList{"Ein Treffer am  12.06.2015 gefunden. Weiter?"});
    // The draw of the question stays current, and row 1 shows its result there.
    QCOMPARE(w().currentDraw().draw().date, tombolix::dayNumber(2015, 6, 12));
    QCOMPARE(w().slate().hitsLabel(1)->text(), QStringLiteral("5 + S1 + S2"));
    QVERIFY(SlateController::isRed(w().slate().hitsLabel(1)));
    // The rows below the question's row show that draw too, not the one before (1 7 12: three hits).
    QCOMPARE(w().slate().hitsLabel(3)->text(), QStringLiteral("1"));

    // Yes goes on to the end: the last draw is current, every row shows its result for it.
    p->seam.inputAnswers << QStringLiteral("3");
    p->seam.questionAnswers << true << true << true;
    click("SpeedButton4");
    QCOMPARE(w().currentDraw().draw().date, tombolix::dayNumber(2015, 6, 19));
    QCOMPARE(w().slate().hitsLabel(3)->text(), QStringLiteral("2 + Z"));
    QCOMPARE(w().slate().hitsLabel(2)->text(), QStringLiteral("0"));
    // Where the user looks afterwards: what two random tips would have found on the same draws.
    QVERIFY2(w().statusText(1).startsWith(QStringLiteral("Zufällige Tipps hätten auf diesen Ziehungen im Mittel ")),
             qPrintable(w().statusText(1)));
    QVERIFY2(w().statusText(1).contains(QStringLiteral(", Ihre Tipps %1-mal.").arg(p->seam.count("question") - 1)),
             qPrintable(w().statusText(1)));
    // At the window's first width the sentence is longer than its panel: the panel ends it in "…" and shows
    // all of it when pointed at, and the window keeps its width. No line parts the figure from its "%".
    const QString sentence = w().statusText(1);
    QVERIFY2(sentence.contains(QRegularExpression(QStringLiteral("\\d\u00A0% der Fälle"))), qPrintable(sentence));
    auto* panel = qobject_cast<StatusPanel*>(p->find<QLabel>("StatusPanel1"));
    QVERIFY(panel);
    QCOMPARE(w().width(), MainWindow::kDesignWidth);
    QVERIFY(panel->cutShort());
    QVERIFY2(panel->shownText().endsWith(QChar(0x2026)), qPrintable(panel->shownText()));
    QVERIFY(panel->fontMetrics().horizontalAdvance(panel->shownText()) <= panel->contentsRect().width());
    const QPoint middle = panel->rect().center();
    QHelpEvent pointedAt(QEvent::ToolTip, middle, panel->mapToGlobal(middle));
    QCoreApplication::sendEvent(panel, &pointedAt);
    QCOMPARE(QToolTip::text(), sentence);
    p->savePicture(QStringLiteral("tip-search-chance"));
}

void AnalysisTest::searchWithAnAnswerThatIsNoNumberChangesNothing() {
    setRow(1, {"3", "12", "17", "40", "44", "5", "7"});
    const tombolix::DayNumber before = w().currentDraw().draw().date;
    p->seam.inputAnswers << QStringLiteral("fünf");
    click("SpeedButton4");
    QCOMPARE(p->seam.texts("message").last(), QStringLiteral("'fünf' ist keine gültige ganze Zahl."));
    QCOMPARE(p->seam.count("question"), 0);
    QCOMPARE(w().currentDraw().draw().date, before);
}

void AnalysisTest::parameterAnalysisReportsAsTheHeadlessOne_data() {
    QTest::addColumn<QStringList>("list");  // shown in the list view when not empty
    QTest::newRow("slate") << QStringList();
    QTest::newRow("list view") << QStringList{"3\t12\t17\t40\t44\t\t\t5\t7", "8\t9\t21\t33\t50\t1\t2"};
}

void AnalysisTest::parameterAnalysisReportsAsTheHeadlessOne() {
    QFETCH(QStringList, list);
    // A long history, so the default options find their rows.
    p = std::make_unique<ProgramFixture>();
    const tombolix::DrawFile file(p->folder().toStdString());
    file.create(tombolix::makeDemoHistory(tombolix::dayNumber(2026, 12, 11)));
    p->start(tombolix::dayNumber(2026, 12, 12));
    p->find<DatePicker>("DateTimePicker1")->setDate(QDate(2026, 10, 30));
    std::vector<std::string> lines;
    for (const QString& line : list) lines.push_back(line.toStdString());
    if (!lines.empty()) {
        w().listView().setShown(true);
        w().listView().tips().setLines(lines);
    }

    // The same analysis headless, from the window's own options, slate and list.
    w().options().readControls();
    tombolix::Berechnungsoptionen options = w().options().options();
    options.onEngineChange = nullptr;
    tombolix::CachedHistory history(file);
    tombolix::Zufall random(1);
    tombolix::ParameterAnalysisInput input;
    input.seedText = "4711";
    input.pickerDate = tombolix::dayNumber(2026, 10, 30);
    input.slate = w().slate().texts();
    input.listView = !lines.empty();
    input.list = lines;
    const auto headless = tombolix::analyseParameters(options, history, w().messages(), random, input);
    QCOMPARE(int(headless.outcome), int(tombolix::ParameterAnalysisResult::Outcome::Report));

    p->seam.questionAnswers << true;
    p->seam.inputAnswers << QStringLiteral("4711");
    QString note;
    p->seam.onReport = [&](ReportView& view) {
        note = view.findChild<QLabel*>(QStringLiteral("ReportChanceNote"))->text();
        if (lines.empty()) view.grab().save(QDir::currentPath() + QStringLiteral("/pictures/report-view-chance.png"));
    };
    click("BitBtn9");
    // Under the report, what random tips would have won on the same draws: the core's figures in words.
    const tombolix::chance::RunChance figures = tombolix::parameterAnalysisChance(headless, history.draws());
    QCOMPARE(note, QString::fromStdString(tombolix::chance::winningChanceText(w().messages(), figures)));
    QVERIFY2(note.startsWith(QStringLiteral("Zufällige Tipps hätten auf diesen Ziehungen im Mittel ")), qPrintable(note));
    QStringList expected;
    for (const std::string& line : headless.report) expected << QString::fromStdString(line);
    QFile written(p->folder() + "Test.txt");
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromLatin1(written.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts).join('|'),
             expected.filter(QRegularExpression(".")).join('|'));
    QCOMPARE(p->seam.texts("report").last(), p->folder() + "Test.txt");
    QCOMPARE(tombolix::zufall().seed(), random.seed());  // left as the last run left it
    // In the list view the runs' rows joined the list, which stays shown and is evaluated line by line.
    QCOMPARE(w().listView().isShown(), !lines.empty());
    if (!lines.empty()) {
        QCOMPARE(w().listView().lines(), headless.list);
        QCOMPARE(std::size_t(w().listView().results().rowCount()), headless.list.size());
    }
}

void AnalysisTest::parameterAnalysisWithABadSeedRestoresTheNumberChoice() {
    p->find<QCheckBox>("CheckBox20")->setChecked(true);
    p->seam.questionAnswers << true;
    p->seam.inputAnswers << QStringLiteral("viel Glück");
    click("BitBtn9");
    QCOMPARE(p->seam.texts("message").last(), QStringLiteral("Fehler bei Eingabe der Zufallszahl"));
    QVERIFY(p->find<QCheckBox>("CheckBox20")->isChecked());
    QVERIFY(!QFile::exists(p->folder() + "Test.txt"));
}

void AnalysisTest::stoppedParameterAnalysisWritesNoReport() {
    p = std::make_unique<ProgramFixture>();
    const tombolix::DrawFile file(p->folder().toStdString());
    file.create(tombolix::makeDemoHistory(tombolix::dayNumber(2026, 12, 11)));
    p->start(tombolix::dayNumber(2026, 12, 12));
    p->find<DatePicker>("DateTimePicker1")->setDate(QDate(2012, 3, 23));  // every draw of the history
    p->seam.questionAnswers << true;
    p->seam.inputAnswers << QStringLiteral("4711");
    // Clicked at the first moment the analysis lets the window take events.
    QTimer::singleShot(0, this, [this] { p->find<QPushButton>("FortschrittAbbrechen")->click(); });
    click("BitBtn9");
    QVERIFY(!QFile::exists(p->folder() + "Test.txt"));
    QCOMPARE(p->seam.count("report"), 0);
    QVERIFY(p->find<QWidget>("Fortschritt")->isHidden());
}

void AnalysisTest::databaseAnalysisEndedEarlyWritesNoReport() {
    // From the second draw on, stop value 1: the first earlier draw sharing a number asks, and No ends it.
    p->find<DatePicker>("DateTimePicker1")->setDate(QDate(2015, 6, 12));
    p->seam.questionAnswers << true << false;
    p->seam.inputAnswers << QStringLiteral("1");
    click("BitBtn19");
    QCOMPARE(p->seam.texts("question").last(), QStringLiteral("Ein Treffer gefunden am :  05.06.2015. Weiter?"));
    QVERIFY(!QFile::exists(p->folder() + "Test.txt"));
    QCOMPARE(w().currentDraw().draw().date, tombolix::dayNumber(2015, 6, 5));  // the found draw

    // Answered Yes throughout, the report is written and opened.
    p->find<DatePicker>("DateTimePicker1")->setDate(QDate(2015, 6, 12));
    p->seam.questionAnswers << true << true << true << true;
    p->seam.inputAnswers << QStringLiteral("1");
    QString note;
    p->seam.onReport = [&](ReportView& view) { note = view.findChild<QLabel*>(QStringLiteral("ReportChanceNote"))->text(); };
    click("BitBtn19");
    QVERIFY(report().startsWith(QStringLiteral("Treffer von Ziehungen in der Datenbank\r\n")));
    QCOMPARE(p->seam.texts("report").last(), p->folder() + "Test.txt");
    // Under the report, what random draws would have shared with the draw after them.
    QVERIFY2(note.startsWith(QStringLiteral("Zufällige Ziehungen hätten mit der jeweils folgenden im Mittel 0,")), qPrintable(note));
}

// The date chooser follows the draw the analysis leaves current (the proposed tip-file name and the
// statistics' end date follow the chooser), the status bar names the draws tested, and a tip list shown
// in the list view is no slate row: it stays.
void AnalysisTest::databaseAnalysisLeavesTheChooserOnItsDrawAndTheListAlone() {
    p->seam.questionAnswers << false;
    click("Listenansicht");
    const std::vector<std::string> list{"1\t7\t12\t33\t40\t\t\t4\t9", "2\t3\t4\t5\t6\t1\t2"};
    w().listView().tips().append(list);
    p->find<DatePicker>("DateTimePicker1")->setDate(QDate(2015, 6, 5));
    p->seam.questionAnswers << true;
    p->seam.inputAnswers << QStringLiteral("5");
    click("BitBtn19");
    QVERIFY(report().startsWith(QStringLiteral("Treffer von Ziehungen in der Datenbank\r\n")));
    QCOMPARE(p->find<DatePicker>("DateTimePicker1")->day(), w().currentDraw().draw().date);
    QCOMPARE(w().statusText(1), QStringLiteral("Datenbank-Analyse: die Ziehungen vom 05.06.2015 bis 12.06.2015 als "
                                               "Tipp geprüft; die letzte steht in Reihe 1."));
    QCOMPARE(w().listView().lines(), list);
    QCOMPARE(w().listView().results().text(0), QStringLiteral("0"));  // against 19.06.2015, the draw shown
    p->savePicture(QStringLiteral("database-analysis-list-view"));
}

TOMBOLIX_UI_TEST(AnalysisTest)
#include "analysis_test.moc"
