// The online update in the real main window, against a real HTTP server on 127.0.0.1.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "../support/local_http_server.h"
#include "app/dates.h"
#include "draws/current_draw_controller.h"
#include "draws/online_update.h"
#include "draws/update_controller.h"
#include "program_fixture.h"

using tombolix::test::CannedAnswer;
using tombolix::test::LocalHttpServer;

class UpdateTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void storesTheDrawsAndShowsTheNewest();
    void everyKindOfAnswerWeekByWeek();
    void anUnreadableAnswerIsShownAndEndsTheUpdate();
    void stopAbortsTheRequestInFlight();
    void withoutAServerNothingIsAsked();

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
    QVERIFY(find<QToolButton>("SpeedButton8")->isHidden());
    runUpdate([this] { find<QPushButton>("BitBtn1")->click(); });
    QCOMPARE(p->storedDraws().size(), std::size_t(4));
    QCOMPARE(p->storedDraws().back().date, tombolix::dayNumber(2015, 6, 5));
    QCOMPARE(server->targets(), (std::vector<std::string>{pathOf(5, 6), pathOf(12, 6)}));
    // The status bar shows the last answer; the newest draw is current and shown.
    QCOMPARE(w().statusText(0), QStringLiteral("HTTP/1.1 404 Not Found"));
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

// Answers that store nothing leave only their status line; the update goes on with the next week.
void UpdateTest::everyKindOfAnswerWeekByWeek() {
    p = std::make_unique<ProgramFixture>();
    p->writeDraws({{1, 5, 2015, 2, 4, 6, 8, 10, 1, 3}});
    p->start(tombolix::dayNumber(2015, 7, 3));
    find<QLineEdit>("DrawServerEdit")->setText(QString::fromStdString(server->base()) + QStringLiteral("/"));
    server->set(pathOf(8, 5), {200, "OK", "a,1,2,3,4,5,6,7\nb,8,9,10,11,12,1,2"});
    server->set(pathOf(15, 5), {200, "OK", ""});
    server->set(pathOf(22, 5), {500, "Internal Server Error", "x,1,2,3,4,5,6,7"});
    server->set(pathOf(29, 5), {302, "Found", "", "/neu/20150529"});
    server->set("/neu/20150529", {200, "OK", "x,6,7,8,9,10,3,4"});
    server->set(pathOf(5, 6), {200, "OK", "x,1,2,3,4,5,6,7", "", 0, true});  // the connection is dropped
    server->set(pathOf(12, 6), {200, "OK", std::string(2 * 1024 * 1024, '1')});
    server->set(pathOf(19, 6), {301, "Moved Permanently", "", pathOf(19, 6)});  // a redirect loop
    server->set(pathOf(26, 6), {200, "OK", "x,1,2,3,4,5,6,7", "", 0, false, true});  // no length: ends with the connection
    runUpdate([this] { find<QPushButton>("BitBtn1")->click(); });
    std::vector<tombolix::DayNumber> dates;
    for (const tombolix::Ziehung& z : p->storedDraws()) dates.push_back(z.date);
    using tombolix::dayNumber;
    QCOMPARE(dates, (std::vector<tombolix::DayNumber>{dayNumber(2015, 5, 1), dayNumber(2015, 5, 8), dayNumber(2015, 5, 8),
                                                       dayNumber(2015, 5, 29), dayNumber(2015, 6, 26)}));
    QCOMPARE(server->targets().back(), pathOf(3, 7));
    QCOMPARE(w().statusText(0), QStringLiteral("HTTP/1.1 404 Not Found"));
    QCOMPARE(p->seam.count("message"), 0);
    QCOMPARE(w().currentDraw().draw().date, dayNumber(2015, 6, 26));
}

void UpdateTest::anUnreadableAnswerIsShownAndEndsTheUpdate() {
    const std::string body = "x,3,12,25,40,49,2,5,";
    server->set(pathOf(5, 6), {200, "OK", body});
    runUpdate([this] { find<QToolButton>("SpeedButton10")->click(); });
    QCOMPARE(p->seam.texts("message"), QStringList{QString::fromStdString(body)});
    QCOMPARE(p->storedDraws().size(), std::size_t(3));
    QCOMPARE(server->targets().size(), std::size_t(1));
    QCOMPARE(w().currentDraw().draw().date, tombolix::dayNumber(2015, 5, 29));
}

void UpdateTest::stopAbortsTheRequestInFlight() {
    server->set(pathOf(5, 6), {200, "OK", "x,3,12,25,40,49,2,5", "", 4000});
    find<QPushButton>("BitBtn1")->click();
    QVERIFY(find<QToolButton>("SpeedButton8")->isVisible());
    QVERIFY(!find<QPushButton>("BitBtn1")->isEnabled());
    QTRY_COMPARE(w().statusText(0), QStringLiteral("Loading"));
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

QTEST_MAIN(UpdateTest)
#include "update_test.moc"
