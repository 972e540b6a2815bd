// The winnings dialog and the draw import as the main window opens them: from the evaluation button with
// the slate's counts, after an update that found a win in the list view, with the quotes downloaded
// through the window's draw server; the import from the "Datenbank" page.
#include <QAction>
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
#include "core/settings/message_table.h"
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
    void evaluationButtonShowsTheSlatesWinnings_data();
    void evaluationButtonShowsTheSlatesWinnings();
    void aWinFoundByTheUpdateInTheListViewOpensTheWinnings();
    void theWinningsAreThoseOfTheTipsShown();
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

// The numbers as the window's language writes them.
void WinningsWindowTest::evaluationButtonShowsTheSlatesWinnings_data() {
    QTest::addColumn<QString>("language");  // the menu item chosen first; empty: the start's German
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("downloaded");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("chance");
    QTest::addColumn<QString>("returned");  // the average quotes against a draw of ten Euro numbers: 0,5596 €
    QTest::newRow("German") << QString() << QStringLiteral("23,00") << QStringLiteral("1234,50|1243,50")
                            << QStringLiteral("Spieleinsatz: 12345678 EUR")
                            << QStringLiteral("So viele zufällige Tipps hätten gegen diese Ziehung im Mittel 0,076-mal "
                                              "gewonnen, Ihre Tipps 2-mal. Ein so gutes Ergebnis kommt durch Zufall in "
                                              "0,14\u00A0% der Fälle vor.")
                            << QStringLiteral("Bei diesen Quoten bringt ein Tipp für 2,00\u00A0€ im Mittel 0,56\u00A0€ "
                                              "zurück, 28\u00A0% des Einsatzes.");
    QTest::newRow("English") << QStringLiteral("Englich1") << QStringLiteral("23.00")
                             << QStringLiteral("1234.50|1243.50") << QStringLiteral("Stakes: €12345678")
                             << QStringLiteral("As many random tips would have won 0.076 times against this draw on "
                                               "average; yours won 2 times. A result this good happens by chance in "
                                               "0.14% of cases.")
                             << QStringLiteral("At these quotes a tip of €2.00 returns €0.56 on average, 28% of the "
                                               "stake.");
}

void WinningsWindowTest::evaluationButtonShowsTheSlatesWinnings() {
    QFETCH(QString, language);
    if (!language.isEmpty()) {
        QVERIFY(ProgramFixture::copyShippedLanguageFiles(p->folder() + QStringLiteral("land")));
        w().findChild<QAction*>(language)->trigger();
    }
    // Against 29.05.2015: row 1 has two main numbers and the first Euro number, row 2 three main numbers.
    setRow(1, {"1", "15", "33", "34", "35", "8", "9"});
    setRow(2, {"1", "15", "17", "30", "31", "3", "4"});
    w().slate().evaluate();
    const std::string answer = "Quoten,29.05.2015;12.345.678,00;unbesetzt;1;2;3;4;5;6;7;8;9;10;1.234,50 EUR;";
    server->set(tombolix::quoteRequestPath(tombolix::dayNumber(2015, 5, 29)), {200, "OK", answer});
    QString total, downloaded, caption, chance, returned;
    bool quotesArrived = false;
    p->seam.dialogHandlers << [&](QDialog& d) -> int {
        auto& dialog = dynamic_cast<WinningsDialog&>(d);
        total = dialog.totalLabel()->text();
        returned = dialog.expectedReturn()->text();
        chance = dialog.chanceNote()->isVisibleTo(&dialog) ? dialog.chanceNote()->text() : QString();
        dialog.downloadButton()->click();
        const QString done = QString::fromStdString(w().messages().text(tombolix::Msg::QuoteWithoutGuarantee));
        quotesArrived = QTest::qWaitFor([&] { return dialog.panelText(0) == done; }, 10000);
        downloaded = dialog.quoteField(0)->text() + QLatin1Char('|') + dialog.totalLabel()->text();
        caption = dialog.windowTitle();
        return int(QDialog::Rejected);
    };
    find<QPushButton>("auswertung")->click();
    QVERIFY(quotesArrived);
    QTEST(total, "total");
    QTEST(downloaded, "downloaded");
    QTEST(caption, "caption");
    // Two random tips against a draw of ten Euro numbers win 2 · 3.79 % times; both winning, 0.144 %.
    QTEST(chance, "chance");
    QTEST(returned, "returned");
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

// A list with a win, left for the slate: the winnings window shows the slate's three tips, not the list.
// Back in the list, the list's win is shown again; a delete-all there leaves nothing to count.
void WinningsWindowTest::theWinningsAreThoseOfTheTipsShown() {
    w().listView().setShown(true);
    w().listView().tips().setLines({"1\t15\t17\t44\t45\t\t\t2\t8", "3\t12\t25\t40\t49\t\t\t3\t5"});
    w().listView().evaluate();
    QCOMPARE(w().slate().classCounts().at(5, 2), 1);
    find<QPushButton>("Standardansicht")->click();
    for (int r = 1; r <= 3; ++r) setRow(r, {QString::number(20 + r), "30", "31", "32", "33", "4", "5"});
    struct Seen {
        QString jackpot, total, chance;
    };
    QList<Seen> seen;
    const auto look = [&](QDialog& d) -> int {
        auto& dialog = dynamic_cast<WinningsDialog&>(d);
        seen << Seen{dialog.countField(11)->text(), dialog.totalLabel()->text(), dialog.chanceNote()->text()};
        return int(QDialog::Rejected);
    };
    p->seam.dialogHandlers << look << look << look;
    p->seam.questionAnswers << false << true;  // the slate not copied into the list; delete-all: yes
    find<QPushButton>("auswertung")->click();
    QVERIFY(!w().slate().hitsLabel(1)->text().isEmpty());  // the rows show their results too
    find<QPushButton>("Listenansicht")->click();  // asked whether to copy the slate: no
    find<QPushButton>("auswertung")->click();
    find<QToolButton>("SpeedButton11")->click();  // delete-all empties the list
    find<QPushButton>("auswertung")->click();
    QCOMPARE(seen.size(), 3);
    QCOMPARE(seen[0].jackpot, QStringLiteral("0"));
    QCOMPARE(seen[0].total, QStringLiteral("0,00"));
    QVERIFY2(seen[0].chance.contains(QStringLiteral("Ihre Tipps 0-mal")), qPrintable(seen[0].chance));
    QCOMPARE(seen[1].jackpot, QStringLiteral("1"));
    QVERIFY2(seen[1].chance.contains(QStringLiteral("Ihre Tipps 1-mal")), qPrintable(seen[1].chance));
    QCOMPARE(seen[2].jackpot, QStringLiteral("0"));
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
