// The online update in the real main window, against a real HTTP server on 127.0.0.1.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "../support/child_program.h"
#include "../support/local_http_server.h"
#include "../support/test_paths.h"
#include "core/base/dates.h"
#include "core/draws/online_update.h"
#include "program_fixture.h"
#include "ui/draws/current_draw_controller.h"
#include "ui/draws/update_controller.h"
#include "ui_test_registry.h"

using tombolix::test::CannedAnswer;
using tombolix::test::LocalHttpServer;

class UpdateTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void storesTheDrawsAndShowsTheNewest();
    void whatChangesDrawsWaitsForTheUpdate();
    void aBadAnswerIsShownShortWithTheWholeUnderDetails();
    void stopAbortsTheRequestInFlight();
    void withoutAServerNothingIsAsked();
    void theWindowsUpdateBesideTheCommandLines();
    void aPublishedResultsFileInsteadOfTheServer();

private:
    MainWindow& w() { return p->window(); }
    template <class T>
    T* find(const char* name) { return p->find<T>(QLatin1String(name)); }
    std::string pathOf(int day, int month) { return tombolix::drawRequestPath(tombolix::dayNumber(2015, month, day)); }
    // Starts the update from one of its three places and waits until it has ended.
    void runUpdate(const std::function<void()>& startIt) {
        startIt();
        QTRY_VERIFY_WITH_TIMEOUT(!w().update().running(), 15000);
    }

    std::unique_ptr<ProgramFixture> p;
    std::unique_ptr<LocalHttpServer> server;
};

// Three stored draws up to 29.05.2015; today is 13.06.2015, so 05.06. and 12.06. are asked for.
void UpdateTest::init() {
    server = std::make_unique<LocalHttpServer>();
    p = std::make_unique<ProgramFixture>();
    p->writeDraws({{15, 5, 2015, 1, 7, 12, 33, 40, 4, 9},
                   {22, 5, 2015, 3, 12, 17, 40, 44, 5, 7},
                   {29, 5, 2015, 2, 4, 6, 8, 10, 1, 3}});
    p->start(tombolix::dayNumber(2015, 6, 13));
    find<QLineEdit>("DrawServerEdit")->setText(QString::fromStdString(server->base()));
}

void UpdateTest::storesTheDrawsAndShowsTheNewest() {
    server->set(pathOf(5, 6), {200, "OK", "x, 3, 12, 25, 40, 49, 2, 5\r\n"});
    server->set(pathOf(12, 6), {200, "OK", ""});  // no draw yet
    QVERIFY(find<QToolButton>("SpeedButton8")->isHidden());
    runUpdate([this] { find<QPushButton>("BitBtn1")->click(); });
    QCOMPARE(p->storedDraws().size(), std::size_t(4));
    QCOMPARE(p->storedDraws().back().date, tombolix::dayNumber(2015, 6, 5));
    QCOMPARE(server->targets(), (std::vector<std::string>{pathOf(5, 6), pathOf(12, 6)}));
    // The status bar shows the last answer; the newest draw is current and shown.
    QCOMPARE(w().statusText(0), QStringLiteral("HTTP/1.1 200 OK"));
    QCOMPARE(w().statusText(1), QStringLiteral("Keine Gewähr für die Richtigkeit der Zahlen!"));
    QCOMPARE(w().currentDraw().draw().date, tombolix::dayNumber(2015, 6, 5));
    QVERIFY(find<QLabel>("Label35")->text().contains(QStringLiteral("05.06.15")));
    QVERIFY(find<QLabel>("Label35")->text().contains(QStringLiteral("  3  12  25  40  49")));
    QVERIFY(find<QToolButton>("SpeedButton8")->isHidden());
    QVERIFY(find<QPushButton>("BitBtn1")->isEnabled());
    QVERIFY(find<QToolButton>("SpeedButton10")->isEnabled());
    QCOMPARE(p->seam.count("message"), 0);

    // The menu item goes on after the newest stored draw: nothing is missing.
    server->set(pathOf(12, 6), {200, "OK", "x,1,2,3,4,5,6,7"});
    runUpdate([this] { w().findChild<QAction*>(QStringLiteral("Aktualisieren1"))->trigger(); });
    QCOMPARE(p->storedDraws().size(), std::size_t(5));
    QCOMPARE(server->targets().back(), pathOf(12, 6));
    QCOMPARE(w().currentDraw().draw().date, tombolix::dayNumber(2015, 6, 12));
}

// While an update runs, nothing else changes the draws; afterwards everything is usable again.
void UpdateTest::whatChangesDrawsWaitsForTheUpdate() {
    server->set(pathOf(5, 6), {200, "OK", "x,3,12,25,40,49,2,5", "", 1500});
    server->set(pathOf(12, 6), {200, "OK", ""});
    const char* const changers[] = {"BitBtn6", "BitBtn8", "ZiehungenImportieren"};
    find<QPushButton>("BitBtn1")->click();
    QVERIFY(w().update().running());
    for (const char* name : changers) QVERIFY2(!find<QPushButton>(name)->isEnabled(), name);
    QVERIFY(!w().findChild<QAction*>(QStringLiteral("Importieren1"))->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(!w().update().running(), 15000);
    for (const char* name : changers) QVERIFY2(find<QPushButton>(name)->isEnabled(), name);
    QVERIFY(w().findChild<QAction*>(QStringLiteral("Importieren1"))->isEnabled());
    QCOMPARE(p->storedDraws().size(), std::size_t(4));
}

// An answer that is no draw ends the update: the box names the day and shows only the start of the
// answer, the whole of it under "Details"; nothing is stored and nothing after it asked.
void UpdateTest::aBadAnswerIsShownShortWithTheWholeUnderDetails() {
    std::string body;
    for (int line = 0; body.size() < 100 * 1024; ++line) body += "<p>Wartungsarbeiten, Zeile " + std::to_string(line) + "</p>\n";
    server->set(pathOf(5, 6), {200, "OK", body});
    runUpdate([this] { find<QToolButton>("SpeedButton10")->click(); });
    const QStringList messages = p->seam.texts("message");
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages[0].startsWith(QStringLiteral("05.06.2015: die Antwort ist keine Ziehung; nichts gespeichert")),
             qPrintable(messages[0]));
    QVERIFY2(messages[0].count(QLatin1Char('\n')) < 12, "a few lines, not the whole answer");
    QVERIFY(messages[0].contains(QStringLiteral("gekürzt")));
    QCOMPARE(p->seam.details.value(0), QString::fromStdString(body));
    QCOMPARE(p->storedDraws().size(), std::size_t(3));
    QCOMPARE(server->targets().size(), std::size_t(1));
    QCOMPARE(w().currentDraw().draw().date, tombolix::dayNumber(2015, 5, 29));

    // A cut-off answer is no answer: the cause is named, nothing stored.
    CannedAnswer cut{200, "OK", "x, 3, 12, 25, 40, 49, 2, 10"};
    cut.sentBytes = static_cast<long>(cut.body.size()) - 1;
    server->set(pathOf(5, 6), cut);
    runUpdate([this] { find<QPushButton>("BitBtn1")->click(); });
    QVERIFY2(p->seam.texts("message").value(1).contains(QStringLiteral("abgebrochen nach")),
             qPrintable(p->seam.texts("message").value(1)));
    QCOMPARE(p->storedDraws().size(), std::size_t(3));
}

void UpdateTest::stopAbortsTheRequestInFlight() {
    server->set(pathOf(5, 6), {200, "OK", "x,3,12,25,40,49,2,5", "", 4000});
    find<QPushButton>("BitBtn1")->click();
    QVERIFY(find<QToolButton>("SpeedButton8")->isVisible());
    QVERIFY(!find<QPushButton>("BitBtn1")->isEnabled());
    QTRY_VERIFY(w().statusText(0).startsWith(QStringLiteral("Laden 05.06.2015 (1/2)")));
    QTRY_COMPARE(server->targets().size(), std::size_t(1));
    QElapsedTimer clock;
    clock.start();
    find<QToolButton>("SpeedButton8")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!w().update().running(), 15000);
    QVERIFY2(clock.elapsed() < 2000, "the request in flight is dropped, not waited for");
    QCOMPARE(p->storedDraws().size(), std::size_t(3));
    QCOMPARE(server->targets().size(), std::size_t(1));
    QVERIFY(find<QToolButton>("SpeedButton8")->isHidden());
    QCOMPARE(w().currentDraw().draw().date, tombolix::dayNumber(2015, 5, 29));
    // Where "Laden …" stood: the update was stopped; and nothing came to vouch for.
    QCOMPARE(w().statusText(0), QStringLiteral("Abgebrochen"));
    QVERIFY(!w().statusText(1).contains(QStringLiteral("Keine Gewähr")));

    // The same while a results file loads, which is asked for without a day.
    server->set("/ergebnisse.csv", {200, "OK", "05.06.2015;3;12;25;40;49;2;5\n", "", 4000});
    find<QLineEdit>("ResultsFileEdit")->setText(QString::fromStdString(server->base() + "/ergebnisse.csv"));
    find<QPushButton>("BitBtn1")->click();
    QCOMPARE(w().statusText(0), QStringLiteral("Laden"));
    QTRY_COMPARE(server->targets().size(), std::size_t(2));
    find<QToolButton>("SpeedButton8")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!w().update().running(), 15000);
    QCOMPARE(w().statusText(0), QStringLiteral("Abgebrochen"));
}

void UpdateTest::withoutAServerNothingIsAsked() {
    find<QLineEdit>("DrawServerEdit")->clear();
    find<QPushButton>("BitBtn1")->click();
    QVERIFY(!w().update().running());
    QVERIFY(p->seam.texts("message").value(0).startsWith(QStringLiteral("Kein Ziehungsserver eingetragen.")));
    // A proxy port that is no number ends it the same way, before any request.
    find<QLineEdit>("DrawServerEdit")->setText(QString::fromStdString(server->base()));
    find<QLineEdit>("ProxyHostEdit")->setText(QStringLiteral("127.0.0.1"));
    find<QLineEdit>("ProxyPortEdit")->setText(QStringLiteral("80a"));
    find<QPushButton>("BitBtn1")->click();
    QCOMPARE(p->seam.texts("message").value(1), QStringLiteral("'80a' ist keine gültige ganze Zahl."));
    QVERIFY(server->seen().empty());
    QVERIFY(find<QPushButton>("BitBtn1")->isEnabled());
    QVERIFY(find<QToolButton>("SpeedButton8")->isHidden());
}

// The window and the command line updating one folder at once: one of them is refused at once, and the
// draw file stays in rising date order with one draw a date and every draw either reported.
void UpdateTest::theWindowsUpdateBesideTheCommandLines() {
    server->set(pathOf(5, 6), {200, "OK", "x,3,12,25,40,49,2,5", "", 150});
    server->set(pathOf(12, 6), {200, "OK", "x,1,2,3,4,5,6,7", "", 150});
    const std::filesystem::path folder = p->folder().toStdString();
    for (int run = 0; run < tombolix::test::raceRuns(3); ++run) {
        p->writeDraws({{15, 5, 2015, 1, 7, 12, 33, 40, 4, 9},
                       {22, 5, 2015, 3, 12, 17, 40, 44, 5, 7},
                       {29, 5, 2015, 2, 4, 6, 8, 10, 1, 3}});
        const int messagesBefore = p->seam.count("message");
        const bool cliFirst = run % 2 == 1;
        auto startCli = [&] {
            return tombolix::test::startProgram(
                tombolix::test::cliProgram(),
                {"update", "--folder", folder.string(), "--settings", (folder / "cli.conf").string(), "--server",
                 server->base(), "--today", "13.06.2015"},
                folder / "cli.out");
        };
        const pid_t cli = cliFirst ? startCli() : -1;
        if (cliFirst) QTest::qWait(50);
        find<QPushButton>("BitBtn1")->click();
        const pid_t other = cliFirst ? cli : startCli();
        QVERIFY(other > 0);
        QTRY_VERIFY_WITH_TIMEOUT(!w().update().running(), 15000);
        const int code = tombolix::test::waitForProgram(other);
        const std::vector<tombolix::Ziehung> draws = p->storedDraws();
        for (std::size_t i = 1; i < draws.size(); ++i) QVERIFY(draws[i - 1].date < draws[i].date);
        QCOMPARE(draws.size(), std::size_t(5));
        // Whoever came second was told so, and nothing of it is lost: both days are there.
        const bool windowRefused = p->seam.count("message") > messagesBefore;
        QVERIFY(windowRefused || code == 1 || code == 0);
        if (windowRefused)
            QVERIFY(p->seam.texts("message").last().contains(QStringLiteral("schon von einem anderen Programm")));
    }
}

// With a results file's address on the Internet page the update takes what the folder lacks from it.
void UpdateTest::aPublishedResultsFileInsteadOfTheServer() {
    const std::string table = "Datum;Zahl 1;Zahl 2;Zahl 3;Zahl 4;Zahl 5;Euro 1;Euro 2\n"
                              "22.05.2015;3;12;17;40;44;5;7\n"
                              "29.05.2015;2;4;6;8;10;1;3\n"
                              "05.06.2015;3;12;25;40;49;2;5\n"
                              "12.06.2015;1;2;3;4;5;6;7\n";
    server->set("/ergebnisse.csv", {200, "OK", table});
    find<QLineEdit>("ResultsFileEdit")->setText(QString::fromStdString(server->base() + "/ergebnisse.csv"));
    runUpdate([this] { find<QPushButton>("BitBtn1")->click(); });
    QCOMPARE(p->seam.count("message"), 0);
    QCOMPARE(p->storedDraws().size(), std::size_t(5));
    QCOMPARE(w().currentDraw().draw().date, tombolix::dayNumber(2015, 6, 12));
    QCOMPARE(server->targets(), std::vector<std::string>{"/ergebnisse.csv"});

    // A file that differs from a stored draw changes nothing and says where.
    server->set("/ergebnisse.csv", {200, "OK", "15.05.2015;1;7;12;33;40;4;10\n19.06.2015;9;10;11;12;13;1;2\n"});
    runUpdate([this] { find<QPushButton>("BitBtn1")->click(); });
    QCOMPARE(p->storedDraws().size(), std::size_t(5));
    QVERIFY2(p->seam.texts("message").value(0).contains(QStringLiteral("15.05.2015 ist mit 1 7 12 33 40 + 4 9")),
             qPrintable(p->seam.texts("message").value(0)));
}

TOMBOLIX_UI_TEST(UpdateTest)
#include "update_test.moc"
