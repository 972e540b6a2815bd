// "Are the draws random?" from the chart page: the dialog shows the report of the chart's date window, the
// same figures the command line's "fairness --json" gives for the same folder and dates, in German and in
// English. Saves pictures of the dialog at its size and a small one, light and dark.
#include <QApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPalette>
#include <QProcess>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include "core/draws/draw_file.h"
#include "core/settings/message_table.h"
#include "program_fixture.h"
#include "test_paths.h"
#include "text_contrast_check.h"
#include "ui/draws/current_draw_controller.h"
#include "ui/stats/fairness_dialog.h"
#include "ui/widgets/date_picker.h"
#include "ui_test_registry.h"

namespace {

// A made-up history from 23.03.2012 to the end of 2015: about 200 draws.
std::vector<std::array<int, 10>> history() {
    // Each demo draw is flattened into the ten-number rows that writeDraws takes: day, month and
    // year, then the five main numbers, then the two Euro numbers.
    std::vector<std::array<int, 10>> draws;
    for (const tombolix::Ziehung& z : tombolix::makeDemoHistory(tombolix::dayNumber(2015, 12, 31))) {
        const tombolix::CivilDate date = tombolix::civilDate(z.date);
        draws.push_back({date.day, date.month, date.year, z.main(0), z.main(1), z.main(2), z.main(3), z.main(4), z.euro(0), z.euro(1)});
    }
    return draws;
}

}  // namespace

// Each slot gets a fresh fixture through init and drops it in cleanup, so one test's window,
// folder or settings never reach the next.
class FairnessDialogTest : public QObject {
    Q_OBJECT

private slots:
    void init() { startWith({}); }
    void cleanup() { p.reset(); }
    void sameFiguresAsTheCommandLine();
    void englishTextsAndPictures();

private:
    // The order matters: the draws are written and `before` runs before start, so anything it
    // sets, such as the language, is in place when the window reads its settings.
    void startWith(const std::function<void(ProgramFixture&)>& before) {
        p = std::make_unique<ProgramFixture>();
        p->writeDraws(history());
        if (before) before(*p);
        // The start day 04.01.2016 comes after the last draw of the history, which ends on
        // 31.12.2015.
        p->start(tombolix::dayNumber(2016, 1, 4));
        // The chart's window from 01.01.2013 on, the current draw the last one.
        p->find<DatePicker>(QStringLiteral("DateTimePicker2"))->setDate(QDate(2013, 1, 1));
        // Switches the tab control to index 2, the page that holds FairnessButton, which
        // withDialog clicks.
        p->find<QTabWidget>(QStringLiteral("PageControl1"))->setCurrentIndex(2);
    }
    // Opens the dialog from the chart page and hands it to `look`.
    bool withDialog(const std::function<void(FairnessDialog&)>& look) {
        // The handler is queued on the seam and runs when the button's dialog is shown; `opened`
        // stays false if no dialog came up, so a click that opens nothing fails the caller's
        // QVERIFY. Returning Rejected closes the dialog without accepting anything.
        bool opened = false;
        p->seam.dialogHandlers << [&](QDialog& d) {
            opened = true;
            look(dynamic_cast<FairnessDialog&>(d));
            return int(QDialog::Rejected);
        };
        p->find<QToolButton>(QStringLiteral("FairnessButton"))->click();
        return opened;
    }
    // At the size it opens with, and at the smallest its layout allows.
    static void savePictures(FairnessDialog& d, const QString& name) {
        const QString out = QDir::currentPath() + QStringLiteral("/pictures");
        QDir().mkpath(out);
        // The dialog is shown and exposed before the grab so the picture has a real layout; the
        // resize to minimumSizeHint and the short wait give the smaller layout time to settle
        // before the second grab.
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QVERIFY(d.grab().save(QStringLiteral("%1/fairness-%2.png").arg(out, name)));
        d.resize(d.minimumSizeHint());
        QTest::qWait(20);
        QVERIFY(d.grab().save(QStringLiteral("%1/fairness-%2-small.png").arg(out, name)));
        d.hide();
    }

    std::unique_ptr<ProgramFixture> p;
};

void FairnessDialogTest::sameFiguresAsTheCommandLine() {
    // Everything is copied out inside the handler, because the dialog exists only while the
    // handler runs.
    tombolix::chance::FairnessReport shown;
    QStringList cells;
    QString verdict, window;
    QVERIFY(withDialog([&](FairnessDialog& d) {
        shown = d.report();
        for (int row = 0; row < d.table()->rowCount(); ++row)
            for (int column = 0; column < d.table()->columnCount(); ++column) cells << d.table()->item(row, column)->text();
        verdict = d.verdictLabel()->text();
        window = d.windowLabel()->text();
        savePictures(d, QStringLiteral("de"));
    }));
    // The end of the window is the current draw's date; the same date goes into the expected label
    // and into the command line's --end, so both compute over the same draws.
    const tombolix::DayNumber end = p->window().currentDraw().draw().date;
    QCOMPARE(window, QStringLiteral("%1 Ziehungen vom 01.01.2013 bis zum %2")
                         .arg(shown.draws)
                         .arg(QString::fromStdString(tombolix::formatDate(end))));
    // Thirty cells are six rows of five columns: row i holds test i, so column 3 of row i sits at
    // index i * 5 + 3.
    QCOMPARE(cells.size(), 6 * 5);
    QCOMPARE(cells[0], QStringLiteral("Häufigkeit der Zahlen"));
    QVERIFY2(verdict.startsWith(QStringLiteral("Kein Anzeichen")) || verdict.contains(QStringLiteral("Anzeichen, dass")),
             qPrintable(verdict));

    // The command line gets the fixture's own folder and settings file and the same start date, so
    // its JSON is directly comparable; it has 30 seconds to finish.
    QProcess cli;
    cli.start(QString::fromUtf8(tombolix::test::cliProgram()),
              {QStringLiteral("fairness"), QStringLiteral("--folder"), p->folder(), QStringLiteral("--settings"),
               p->settingsFile(), QStringLiteral("--start"), QStringLiteral("01.01.2013"), QStringLiteral("--end"),
               QString::fromStdString(tombolix::formatDate(end)), QStringLiteral("--json")});
    QVERIFY(cli.waitForFinished(30000));
    QCOMPARE(cli.exitCode(), 0);
    const QJsonObject json = QJsonDocument::fromJson(cli.readAllStandardOutput()).object();
    QCOMPARE(json.value(QStringLiteral("draws")).toInt(), int(shown.draws));
    const QJsonArray tests = json.value(QStringLiteral("tests")).toArray();
    QCOMPARE(tests.size(), qsizetype(shown.tests.size()));
    for (qsizetype i = 0; i < tests.size(); ++i) {
        const QJsonObject test = tests[i].toObject();
        const tombolix::chance::FairnessTest& mine = shown.tests[static_cast<std::size_t>(i)];
        QCOMPARE(test.value(QStringLiteral("name")).toString().toStdString(), std::string(tombolix::chance::fairnessName(mine.kind)));
        QCOMPARE(test.value(QStringLiteral("dof")).toInt(), mine.dof);
        // The statistic is compared with a tolerance relative to its size, 1e-12 times (1 +
        // statistic); p values, which lie between 0 and 1, are compared with a fixed 1e-14.
        QVERIFY(std::abs(test.value(QStringLiteral("statistic")).toDouble() - mine.statistic) <= 1e-12 * (1 + mine.statistic));
        QVERIFY(std::abs(test.value(QStringLiteral("p_value")).toDouble() - mine.pValue) <= 1e-14);
        // The table shows the same p, in the window's numbers.
        QCOMPARE(cells[int(i) * 5 + 3],
                 QString::fromStdString(tombolix::chance::fairnessCells(tombolix::MessageTable(), mine).p));
    }
    QVERIFY(std::abs(json.value(QStringLiteral("adjusted_min_p")).toDouble() - shown.adjustedMinP) <= 1e-14);
}

void FairnessDialogTest::englishTextsAndPictures() {
    // Resetting first destroys the German fixture and its window before the English one is built;
    // make_unique in startWith alone would construct the new fixture while the old one still
    // exists.
    p.reset();
    startWith([](ProgramFixture& fixture) { fixture.chooseEnglishBeforeStart(); });
    QCOMPARE(p->find<QToolButton>(QStringLiteral("FairnessButton"))->text(), QStringLiteral("Are the draws random?"));
    QVERIFY(withDialog([&](FairnessDialog& d) {
        QCOMPARE(d.windowTitle(), QStringLiteral("Are the draws random?"));
        QCOMPARE(d.table()->horizontalHeaderItem(4)->text(), QStringLiteral("p after Holm"));
        QCOMPARE(d.table()->item(2, 0)->text(), QStringLiteral("Pairs of numbers"));
        // English numbers: a decimal point.
        QVERIFY2(d.table()->item(0, 3)->text().contains(QLatin1Char('.')), qPrintable(d.table()->item(0, 3)->text()));
        // Either verdict is accepted, since the made-up history can come out either way; the
        // non-breaking spaces around "=" must be there in the English text.
        QVERIFY2(d.verdictLabel()->text().contains(QStringLiteral("random (smallest adjusted p\u00A0=\u00A0")) ||
                     d.verdictLabel()->text().contains(QStringLiteral("sign that the draws are not random")),
                 qPrintable(d.verdictLabel()->text()));
        savePictures(d, QStringLiteral("en"));
    }));
    // A dark desktop: the table and the verdict keep the palette's colours.
    const QPalette light = QApplication::palette();
    const QPalette dark = darkPalette();  // the one the page and dialog pictures use
    QApplication::setPalette(dark);
    QVERIFY(withDialog([&](FairnessDialog& d) {
        // The verdict label must take its text colour from the application palette, not a fixed
        // colour.
        QCOMPARE(d.verdictLabel()->palette().color(QPalette::WindowText), dark.color(QPalette::WindowText));
        savePictures(d, QStringLiteral("en-dark"));
    }));
    QApplication::setPalette(light);
}

TOMBOLIX_UI_TEST(FairnessDialogTest)
#include "fairness_dialog_test.moc"
