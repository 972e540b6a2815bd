// Tip files and the text printout in the real main window, in both views.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "../support/test_paths.h"
#include "program_fixture.h"
#include "ui/calc/calculation_controller.h"
#include "ui/dialogs/report_view.h"
#include "ui/draws/current_draw_controller.h"
#include "ui/slate/list_view_controller.h"
#include "ui/slate/slate_controller.h"
#include "ui/slate/tip_list_model.h"
#include "ui_test_registry.h"

class TipFileTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void slateIsSavedAndLoadedRowByRow();
    void listIsSavedAndLoadedLineByLine();
    void cancelledLoadStillSelectsAndEvaluates();
    void printoutOfTheSlateSkipsEmptyRows();
    void printoutOfALoadedListEntry();
    void printoutWithATipThatIsNoNumberWritesNothing();
    void printDialogPrintsTheSameTipsIntoAPdf();
    void aLongListPrintsUnderTheBusyCursorAndCanBeCancelled();
    void theWindowAndTheCommandLineReadOneFileAlike();
    void aListThatCannotBeKeptAtCloseIsNeverDroppedUnasked();

private:
    MainWindow& w() { return p->window(); }
    void click(const char* name) { p->find<QAbstractButton>(QLatin1String(name))->click(); }
    void setRow(int row, const QStringList& texts) {
        for (int i = 0; i < 7; ++i) w().slate().field(row, i)->setText(texts.value(i));
    }
    QStringList row(int r) {
        QStringList texts;
        for (int i = 0; i < 7; ++i) texts << w().slate().field(r, i)->text();
        return texts;
    }
    QByteArray read(const QString& file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void write(const QString& file, const QByteArray& bytes) {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    // The command line on the window's folder: its standard output, empty when it failed.
    QByteArray cli(const QStringList& arguments) {
        QProcess process;
        process.start(QString::fromUtf8(tombolix::test::cliProgram()),
                      arguments + QStringList{QStringLiteral("--folder"), p->folder()});
        if (!process.waitForFinished(30000) || process.exitCode() != 0) {
            qWarning("%s", process.readAllStandardError().constData());
            return {};
        }
        return process.readAllStandardOutput();
    }
    // A row's hits text in the command line's form: "5 + S1 + S2" is "5+2", no result "-".
    QString resultOf(int row) {
        const QString hits = w().slate().hitsLabel(row)->text();
        if (hits.isEmpty()) return QStringLiteral("-");
        const int euro = static_cast<int>(hits.count(QStringLiteral(" + S")));
        return hits.section(QLatin1Char(' '), 0, 0) + (euro ? QStringLiteral("+%1").arg(euro) : QString());
    }

    std::unique_ptr<ProgramFixture> p;
};

// One draw: 05.06.2015 1 7 12 33 40 with Euro 4 and 9; the window starts on it.
void TipFileTest::init() {
    p = std::make_unique<ProgramFixture>();
    p->writeDraws({{5, 6, 2015, 1, 7, 12, 33, 40, 4, 9}});
    p->start();
}

void TipFileTest::slateIsSavedAndLoadedRowByRow() {
    setRow(2, {"3", "12", "25", "40", "49", "2", "5"});
    setRow(7, {"1", "7", "", "", "", "", "9"});
    setRow(9, {"", "7", "12", "33", "40", "4", "9"});  // no first number: not saved
    const QString file = p->folder() + "Tipps/mein.vlt";
    p->seam.fileAnswers.enqueue(file);
    click("SpeedButton15");
    // The dialog opened in "Tipps" with the next draw's date as the name.
    QCOMPARE(p->seam.shown.last().text, p->folder() + "Tipps/20150612.vlt");
    QCOMPARE(read(file), QByteArray("3,12,25,40,49,2,5\r\n1,7,,,,,9\r\n"));

    // A load over rows that hold tips asks first: cancelled or closed, every row stays as it was.
    QTest::mouseClick(p->find<QLabel>(QStringLiteral("Label30")), Qt::LeftButton);  // lock row 2
    write(p->folder() + "Tipps/drei.vlt", "3,12,7\r\n10,20,30,40,50,1,2\r\n5,6,7,8,9,3,4\r\n");
    QList<QStringList> before;
    for (int r = 1; r <= 12; ++r) before << row(r);
    for (const int answer : {1, -1}) {
        p->seam.fileAnswers.enqueue(p->folder() + "Tipps/drei.vlt");
        p->seam.choiceAnswers << answer;
        click("SpeedButton16");
        for (int r = 1; r <= 12; ++r) QCOMPARE(row(r), before[r - 1]);
    }
    QCOMPARE(p->seam.texts("choice").last(),
             QStringLiteral("Der Tippschein hält schon 3 Tipps. Sollen sie durch die 3 Tipps der Datei „drei.vlt“ "
                            "ersetzt werden?\nTippschein ersetzen\nAbbrechen"));
    QCOMPARE(p->seam.count("question"), 0);  // no delete-all question besides

    // Replaced: rows 1, 2, … in turn; every row gets its line, locked ones too.
    p->seam.fileAnswers.enqueue(p->folder() + "Tipps/drei.vlt");
    p->seam.choiceAnswers << 0;
    click("SpeedButton16");
    QCOMPARE(p->seam.shown.at(p->seam.shown.size() - 2).text, file);  // proposed: the name last saved
    QCOMPARE(row(1), (QStringList{"3", "12", "", "", "", "", "7"}));
    QCOMPARE(row(2), (QStringList{"10", "20", "30", "40", "50", "1", "2"}));
    QCOMPARE(row(3)[0], QStringLiteral("5"));
    for (int r = 4; r <= 12; ++r) QCOMPARE(row(r), QStringList(7, QString()));
}

void TipFileTest::listIsSavedAndLoadedLineByLine() {
    p->seam.questionAnswers << false;
    click("Listenansicht");
    w().listView().tips().append({"1\t7\t12\t33\t40\t\t\t4\t9", "2\t3\t4\t5\t6\t1\t2"});
    const QString file = p->folder() + "Tipps/liste.vlt";
    p->seam.fileAnswers.enqueue(file);
    click("SpeedButton15");
    QCOMPARE(read(file), QByteArray("1\t7\t12\t33\t40\t\t\t4\t9\r\n2\t3\t4\t5\t6\t1\t2\r\n"));

    // A file loaded over a kept list asks first: cancelled, the list stays; added, it grows.
    write(p->folder() + "Tipps/schein.vlt", "1,7,12,33,40,4,9\r\n1,2,3,4,5,6,8\r\n");
    const std::vector<std::string> kept = w().listView().lines();
    for (const int answer : {2, -1}) {
        p->seam.fileAnswers.enqueue(p->folder() + "Tipps/schein.vlt");
        p->seam.choiceAnswers << answer;
        click("SpeedButton16");
        QCOMPARE(w().listView().lines(), kept);
    }
    QVERIFY2(p->seam.texts("choice").last().startsWith(
                 QStringLiteral("Die Tippliste hält schon 2 Tipps. Was soll mit den 2 Tipps der Datei „schein.vlt“ geschehen?")),
             qPrintable(p->seam.texts("choice").last()));
    p->seam.fileAnswers.enqueue(p->folder() + "Tipps/schein.vlt");
    p->seam.choiceAnswers << 1;
    click("SpeedButton16");
    QCOMPARE(w().listView().lines().size(), std::size_t(4));
    QCOMPARE(w().listView().lines().front(), kept.front());

    // Replaced: a slate-form file in the list view, commas become tabs, and the list is evaluated.
    p->seam.fileAnswers.enqueue(p->folder() + "Tipps/schein.vlt");
    p->seam.choiceAnswers << 0;
    click("SpeedButton16");
    QCOMPARE(w().listView().lines(), (std::vector<std::string>{"1\t7\t12\t33\t40\t4\t9", "1\t2\t3\t4\t5\t6\t8"}));
    QCOMPARE(w().listView().results().text(0), QStringLiteral("5+2"));
    QCOMPARE(w().listView().results().text(1), QStringLiteral("1"));
}

void TipFileTest::cancelledLoadStillSelectsAndEvaluates() {
    setRow(1, {"1", "7", "12", "33", "40", "4", "9"});
    w().slate().hitsLabel(1)->clear();
    click("SpeedButton16");  // no answer queued: cancelled
    QCOMPARE(w().slate().hitsLabel(1)->text(), QStringLiteral("5 + S1 + S2"));
}

void TipFileTest::printoutOfTheSlateSkipsEmptyRows() {
    setRow(1, {"3", "17", "22", "38", "49", "2", "10"});
    setRow(2, {"07", "8", "9", "10", "11", "1", "2"});
    setRow(4, {"1", "2", "3", "4", "5", "6", "7"});
    // The printout is shown in the program's own view, whatever the desktop has: its text, its file, and
    // a copy saved elsewhere byte for byte.
    QString shownText;
    QString shownFile;
    p->seam.onReport = [&](ReportView& view) {
        shownText = view.text();
        shownFile = view.findChild<QLabel*>(QStringLiteral("ReportFileLabel"))->text();
        QDir().mkpath(QStringLiteral("pictures"));
        view.grab().save(QStringLiteral("pictures/report-view.png"));
        p->seam.fileAnswers.enqueue(p->folder() + "Kopie.txt");
        view.findChild<QPushButton*>(QStringLiteral("ReportSaveButton"))->click();
    };
    click("BitBtn7");
    const QString file = p->folder() + "Tipp.txt";
    QCOMPARE(p->seam.texts("report").last(), file);
    QVERIFY2(shownText.startsWith(QStringLiteral("Varnholts Zavez-Tipp für 12.06.2015\n")), qPrintable(shownText));
    QVERIFY2(shownFile.contains(QFileInfo(file).absoluteFilePath()), qPrintable(shownFile));
    QCOMPARE(read(p->folder() + "Kopie.txt"), read(file));
    QCOMPARE(read(file), QByteArray("Varnholts Zavez-Tipp f\xfc"
                                    "r 12.06.2015\r\n"
                                    "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~\r\n"
                                    "\r\n"
                                    " 1. Tipp:  3   17   22   38   49   Eurozahl:  2   10\r\n"
                                    " 2. Tipp:  7    8    9   10   11   Eurozahl:  1    2\r\n"
                                    " 4. Tipp:  1    2    3    4    5   Eurozahl:  6    7\r\n"));
}

void TipFileTest::printoutOfALoadedListEntry() {
    p->seam.questionAnswers << false;
    click("Listenansicht");
    write(p->folder() + "liste.vlt", "3\t17\t22\t38\t49\t2\t10\r\n");
    p->seam.fileAnswers.enqueue(p->folder() + "liste.vlt");
    click("SpeedButton16");
    click("BitBtn7");
    const QByteArray bytes = read(p->folder() + "Tipp.txt");
    QVERIFY(bytes.endsWith("\r\n\r\n  1. Tipp:  3   17   22   38   49   Eurozahl:  2   10\r\n"));
}

void TipFileTest::printoutWithATipThatIsNoNumberWritesNothing() {
    write(p->folder() + "Tipp.txt", "alt\r\n");
    setRow(1, {"3", "17", "22", "38", "49", "2", ""});  // the second Euro number is missing
    click("BitBtn7");
    QCOMPARE(p->seam.texts("message").last(), QStringLiteral("'' ist keine gültige ganze Zahl."));
    QCOMPARE(read(p->folder() + "Tipp.txt"), QByteArray("alt\r\n"));
    QCOMPARE(p->seam.count("report"), 0);
}

void TipFileTest::printDialogPrintsTheSameTipsIntoAPdf() {
    setRow(1, {"3", "17", "22", "38", "49", "2", "10"});
    click("DruckenButton");  // cancelled in the dialog: nothing printed
    QCOMPARE(p->seam.count("print"), 1);
    const QString pdf = p->folder() + "tipps.pdf";
    p->seam.printFiles.enqueue(pdf);
    click("DruckenButton");
    const QByteArray bytes = read(pdf);
    QVERIFY(bytes.startsWith("%PDF"));
    QVERIFY(bytes.size() > 500);
    QVERIFY(!QFile::exists(p->folder() + "Tipp.txt"));  // paper only, no text file
}

// A list of many thousand lines takes seconds on paper: the hourglass shows from the start, a progress bar
// after a moment, and its Cancel ends the print with no half-written file left.
void TipFileTest::aLongListPrintsUnderTheBusyCursorAndCanBeCancelled() {
    std::vector<std::string> lines(60000, "3\t17\t22\t38\t49\t2\t10");
    w().listView().tips().setLines(lines);
    w().listView().setShown(true);
    const QString pdf = p->folder() + "liste.pdf";
    p->seam.printFiles.enqueue(pdf);
    bool busy = false;
    QProgressDialog* progress = nullptr;
    QTimer watcher;
    connect(&watcher, &QTimer::timeout, this, [&] {
        busy = busy || (QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor);
        progress = w().findChild<QProgressDialog*>();
        if (progress && progress->isVisible()) progress->cancel();
    });
    watcher.start(50);
    click("DruckenButton");
    watcher.stop();
    QVERIFY(busy);
    QVERIFY(progress);
    QVERIFY(!QApplication::overrideCursor());
    QVERIFY(!QFile::exists(pdf) || QFileInfo(pdf).size() == 0);
}

TOMBOLIX_UI_TEST(TipFileTest)
#include "tip_file_test.moc"

// One file, loaded by the window and read by the command line: the same rows, results and printout. The
// file has a gap, unsorted numbers, a number out of range, an Euro number above ten and a thirteenth line.
void TipFileTest::theWindowAndTheCommandLineReadOneFileAlike() {
    for (int r = 1; r <= 12; ++r) setRow(r, {"1", "2", "3", "4", QString::number(10 + r), "1", "2"});
    w().slate().evaluate();  // every row shows a cross sum now
    QByteArray text = "\r\n40,33,12,7,1,4,9\r\n51,7,12,33,40,4,9\r\n1,7,12,33,40,11,9\r\n3,12,7\r\n";
    for (int r = 6; r <= 13; ++r) text += "1,2,3,4,5,6,10\r\n";
    const QString file = p->folder() + "Tipps/schief.vlt";
    QDir().mkpath(p->folder() + "Tipps");
    write(file, text);
    p->seam.fileAnswers.enqueue(file);
    p->seam.choiceAnswers << 0;
    click("SpeedButton16");

    QStringList window;
    for (int r = 1; r <= 12; ++r) window << resultOf(r);
    window << QStringLiteral("best: 511");
    const QByteArray commandLine = cli({QStringLiteral("eval"), QStringLiteral("--slate"), file});
    QCOMPARE(QString::fromUtf8(commandLine).trimmed().split(QLatin1Char('\n')), window);
    QCOMPARE(row(2), (QStringList{"1", "7", "12", "33", "40", "4", "9"}));
    // The rows that hold no tip now show no cross sum from before.
    for (const int r : {1, 3, 5}) QCOMPARE(w().slate().crossSumLabel(r)->text(), QString());
    p->savePicture(QStringLiteral("tip-file-loaded-onto-the-slate"));

    // The printout: rows without a gap in their fields, so that the window prints them.
    const QString printable = p->folder() + "Tipps/druck.vlt";
    write(printable, "\r\n40,33,12,7,1,4,9\r\n07,2,3,4,5,6,10\r\n");
    p->seam.fileAnswers.enqueue(printable);
    p->seam.choiceAnswers << 0;
    click("SpeedButton16");
    click("BitBtn7");
    QCOMPARE(cli({QStringLiteral("print"), QStringLiteral("--slate"), printable}), read(p->folder() + "Tipp.txt"));
}

// The kept list cannot be written (its file's name is taken by a folder): closing asks, and each answer
// does what it says; the list is never dropped unasked.
void TipFileTest::aListThatCannotBeKeptAtCloseIsNeverDroppedUnasked() {
    p->seam.questionAnswers << false;
    click("Listenansicht");
    const std::vector<std::string> lines{"1\t7\t12\t33\t40\t\t\t4\t9", "2\t3\t4\t5\t6\t1\t2"};
    w().listView().tips().append(lines);
    QVERIFY(QDir().mkpath(p->folder() + "gewinnzahlen.txt"));

    p->seam.choiceAnswers << 3;  // cancel: the window stays
    QVERIFY(!w().close());
    QVERIFY(w().isVisible());
    const QString asked = p->seam.texts("choice").last();
    QVERIFY2(asked.startsWith(QStringLiteral("Die Tippliste mit 2 Tipps konnte nicht gespeichert werden: ")), qPrintable(asked));
    p->savePicture(QStringLiteral("close-list-not-saved"));

    // Tried again (still in the way), then saved elsewhere: the window closes with the list in that file.
    const QString elsewhere = p->folder() + "Tipps/gerettet.vlt";
    p->seam.choiceAnswers << 0 << 1;
    p->seam.fileAnswers.enqueue(elsewhere);
    QVERIFY(w().close());
    QCOMPARE(p->seam.count("choice"), 3);
    QCOMPARE(read(elsewhere), QByteArray("1\t7\t12\t33\t40\t\t\t4\t9\r\n2\t3\t4\t5\t6\t1\t2\r\n"));

    // Without saving: the window closes and writes no list anywhere.
    p->start();
    w().listView().tips().append(lines);
    p->seam.choiceAnswers << 2;
    QVERIFY(w().close());
    QVERIFY(QFileInfo(p->folder() + "gewinnzahlen.txt").isDir());
    QVERIFY(!QFileInfo::exists(p->folder() + "gewinnzahlen.vlt"));
}
