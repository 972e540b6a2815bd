// The winnings dialog and the draw import as the main window opens them: from the evaluation button with
// the slate's counts, after an update that found a win in the list view, with the quotes downloaded
// through the window's draw server; the import from the "Datenbank" page.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "../support/local_http_server.h"
#include "core/base/dates.h"
#include "ui/draws/current_draw_controller.h"
#include "core/draws/online_update.h"
#include "ui/draws/update_controller.h"
#include "core/eval/quote_response.h"
#include "ui/eval/winnings_dialog.h"
#include "program_fixture.h"
#include "ui/slate/list_view_controller.h"
#include "ui/slate/slate_controller.h"
#include "ui/slate/tip_list_model.h"
#include "ui_test_registry.h"

using tombolix::test::LocalHttpServer;

class WinningsWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void evaluationButtonShowsTheSlatesWinnings();
    void aWinFoundByTheUpdateInTheListViewOpensTheWinnings();
    void importTakesTheNewDrawsAndReportsTheRest();

private:
    MainWindow& w() { return p->window(); }
    template <class T>
    T* find(const char* name) { return p->find<T>(QLatin1String(name)); }
    void setRow(int row, const QStringList& texts) {
        for (int i = 0; i < 7; ++i) w().slate().field(row, i)->setText(texts.value(i));
    }

    std::unique_ptr<ProgramFixture> p;
    std::unique_ptr<LocalHttpServer> server;
};

void WinningsWindowTest::init() {
    server = std::make_unique<LocalHttpServer>();
    p = std::make_unique<ProgramFixture>();
    p->writeDraws({{22, 5, 2015, 3, 12, 17, 40, 44, 5, 7}, {29, 5, 2015, 1, 15, 17, 44, 45, 2, 8}});
    p->start(tombolix::dayNumber(2015, 6, 3));
    find<QLineEdit>("DrawServerEdit")->setText(QString::fromStdString(server->base()));
}

void WinningsWindowTest::evaluationButtonShowsTheSlatesWinnings() {
    // Against 29.05.2015: row 1 has two main numbers and the first Euro number, row 2 three main numbers.
    setRow(1, {"1", "15", "33", "34", "35", "8", "9"});
    setRow(2, {"1", "15", "17", "30", "31", "3", "4"});
    w().slate().evaluate();
    const std::string answer = "Quoten,29.05.2015;12.345.678,00;unbesetzt;1;2;3;4;5;6;7;8;9;10;1.234,50 EUR;";
    server->set(tombolix::quoteRequestPath(tombolix::dayNumber(2015, 5, 29)), {200, "OK", answer});
    QString total, downloaded, caption, chance;
    bool quotesArrived = false;
    p->seam.dialogHandlers << [&](QDialog& d) -> int {
        auto& dialog = dynamic_cast<WinningsDialog&>(d);
        total = dialog.totalLabel()->text();
        chance = dialog.chanceNote()->isVisibleTo(&dialog) ? dialog.chanceNote()->text() : QString();
        dialog.downloadButton()->click();
        quotesArrived =
            QTest::qWaitFor([&] { return dialog.panelText(0) == QStringLiteral("Angabe ohne Gewähr"); }, 10000);
        downloaded = dialog.quoteField(0)->text() + QLatin1Char('|') + dialog.totalLabel()->text();
        caption = dialog.windowTitle();
        return int(QDialog::Rejected);
    };
    find<QPushButton>("auswertung")->click();
    QVERIFY(quotesArrived);
    QCOMPARE(total, QStringLiteral("23,00"));
    QCOMPARE(downloaded, QStringLiteral("1234,50|1243,50"));
    QCOMPARE(caption, QStringLiteral("Spieleinsatz: 12345678 EUR"));
    // Two random tips against a draw of ten Euro numbers win 2 · 3.79 % times; both winning, 0.144 %.
    QCOMPARE(chance, QStringLiteral("So viele zufällige Tipps hätten gegen diese Ziehung im Mittel 0,076-mal gewonnen, "
                                    "Ihre Tipps 2-mal. Ein so gutes Ergebnis kommt durch Zufall in 0,14\u00A0% der Fälle vor."));
}

void WinningsWindowTest::aWinFoundByTheUpdateInTheListViewOpensTheWinnings() {
    auto startOn = [this](int day) {
        p = std::make_unique<ProgramFixture>();
        p->writeDraws({{29, 5, 2015, 1, 15, 17, 44, 45, 2, 8}});
        p->start(tombolix::dayNumber(2015, 6, day));
        find<QLineEdit>("DrawServerEdit")->setText(QString::fromStdString(server->base()));
        w().listView().setShown(true);
        w().listView().tips().setLines({"3\t12\t25\t40\t49\t\t\t2\t5", "", "1\t2\t3\t4\t5\t\t\t6\t7"});
    };
    startOn(6);
    server->set(tombolix::drawRequestPath(tombolix::dayNumber(2015, 6, 5)), {200, "OK", "x,3,12,25,40,49,2,5"});
    QString firstCount, chance;
    p->seam.dialogHandlers << [&](QDialog& d) -> int {
        auto& dialog = dynamic_cast<WinningsDialog&>(d);
        firstCount = dialog.countField(11)->text();  // class 1: 5 + S + S
        chance = dialog.chanceNote()->text();
        return int(QDialog::Rejected);
    };
    find<QPushButton>("BitBtn1")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!w().update().running(), 15000);
    QCOMPARE(p->seam.count("dialog"), 1);
    QCOMPARE(firstCount, QStringLiteral("1"));
    // The empty line is no tip: one win among two random tips comes 1 − (1 − 3.79 %)² = 7.4 % of the time.
    QVERIFY2(chance.endsWith(QStringLiteral("im Mittel 0,076-mal gewonnen, Ihre Tipps 1-mal. Ein so gutes Ergebnis "
                                            "kommt durch Zufall in 7,4\u00A0% der Fälle vor.")),
             qPrintable(chance));

    // Without a win nothing opens.
    server->set(tombolix::drawRequestPath(tombolix::dayNumber(2015, 6, 5)), {200, "OK", "x,21,22,23,24,26,9,10"});
    startOn(6);
    find<QPushButton>("BitBtn1")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!w().update().running(), 15000);
    QCOMPARE(w().currentDraw().draw().date, tombolix::dayNumber(2015, 6, 5));
    QCOMPARE(p->seam.count("dialog"), 0);
}

void WinningsWindowTest::importTakesTheNewDrawsAndReportsTheRest() {
    // Today after the draws of the file: none of them lies in the future.
    p = std::make_unique<ProgramFixture>();
    p->writeDraws({{22, 5, 2015, 3, 12, 17, 40, 44, 5, 7}, {29, 5, 2015, 1, 15, 17, 44, 45, 2, 8}});
    p->start(tombolix::dayNumber(2015, 6, 13));
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("ergebnisse.csv"));
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write("Datum;Zahl 1;Zahl 2;Zahl 3;Zahl 4;Zahl 5;Euro 1;Euro 2\n"
              "22.05.2015;3;12;17;40;44;5;7\n"
              "05.06.2015;3;12;25;40;49;2;5\n"
              "12.06.2015;3;12;25;40;51;2;5\n");
    out.close();
    p->seam.fileAnswers << file;
    find<QPushButton>("ZiehungenImportieren")->click();
    QCOMPARE(p->storedDraws().size(), std::size_t(3));
    const QString report = p->seam.texts("message").value(0);
    QVERIFY2(report.startsWith(QStringLiteral("1 übernommen, 1 schon vorhanden, 1 abgewiesen\nZeile 4: ")), qPrintable(report));
    QCOMPARE(w().currentDraw().draw().date, tombolix::dayNumber(2015, 6, 5));
}

TOMBOLIX_UI_TEST(WinningsWindowTest)
#include "winnings_window_test.moc"
