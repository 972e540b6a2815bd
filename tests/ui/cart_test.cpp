// "Warenkorb" in the real main window: the dialog with and without the sibling draw file, the carts the slate
// and the list open, the ticket numbers they carry, aborting, and closing the window during a pause.
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "core/base/random.h"
#include "core/settings/settings_store.h"
#include "core/handover/cart.h"
#include "ui/handover/cart_controller.h"
#include "ui/handover/cart_dialog.h"
#include "program_fixture.h"
#include "ui/slate/list_view_controller.h"
#include "ui/slate/slate_controller.h"
#include "ui/slate/tip_list_model.h"
#include "ui/widgets/radio_group.h"
#include "ui/widgets/up_down.h"
#include "ui_test_registry.h"

using tombolix::TicketCheck;

class CartTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void dialogWithoutSiblingFile();
    void dialogWithSiblingFile();
    void slateRowsOneToNineGiveTwoCarts();
    void listOfSeventeenGivesThreeCarts();
    void tipsThatAreNoTipsOpenNothing();
    void hostThatIsNoHostNameOpensNothing();
    void escapeAndTheCloseBoxOpenNothing();
    void manyCartsShowProgressAndStop();
    void windowClosesDuringThePause();

private:
    MainWindow& w() { return p->window(); }
    CartDialog& dialog() { return cart->dialog(); }
    // As the user starts it.
    void handOver() { p->find<QPushButton>(QStringLiteral("Warenkorb"))->click(); }
    QLabel* status() { return w().findChild<QLabel*>(QStringLiteral("StatusPanel1")); }
    QStringList opened() const { return p->seam.texts(QStringLiteral("external")); }
    void setRow(int row, const QStringList& texts) {
        for (int i = 0; i < 7; ++i) w().slate().field(row, i)->setText(texts.value(i));
    }
    void setTicket(CartDialog& d, const QString& digits) {
        for (int i = 0; i < 7; ++i) d.digit(i)->setPosition(digits.mid(i, 1).toInt());
    }
    // Sibling records whose Spiel 77 and Super 6 numbers end in every five-digit ending below 50000: level 3
    // then asks for a fifth-last digit of 5 or more, the levels below hardly ever refuse.
    std::vector<tombolix::Ziehung> writeSiblingFile() {
        std::vector<tombolix::Ziehung> draws;
        QByteArray bytes;
        for (int n = 0; n < 50000; ++n) {
            tombolix::Ziehung z;
            z.date = tombolix::dayNumber(2000, 1, 1) + n;
            const QByteArray digits = QByteArray::number(n).rightJustified(7, '0');
            for (int i = 0; i < 7; ++i) z.spiel77[i] = static_cast<std::uint8_t>(digits[i] - '0');
            for (int i = 0; i < 6; ++i) z.super6[i] = static_cast<std::uint8_t>(digits[i + 1] - '0');
            draws.push_back(z);
            const auto record = z.toBytes();
            bytes.append(reinterpret_cast<const char*>(record.data()), static_cast<qsizetype>(record.size()));
        }
        QFile file(p->folder() + QStringLiteral("Zahlen08.dat"));
        if (!file.open(QIODevice::WriteOnly)) qFatal("cannot write the sibling draw file");
        file.write(bytes);
        return draws;
    }
    static QString drawn(const std::vector<tombolix::Ziehung>& draws, TicketCheck level, std::uint32_t seed) {
        tombolix::Zufall random(seed);
        return QString::fromStdString(tombolix::ticketText(tombolix::drawTicketNumber(draws, level, random)));
    }
    // The address the core gives for these tips.
    QString address(const QString& ticket, tombolix::AdditionalGames games, const tombolix::CartSlots& tips) {
        return QString::fromStdString(
            tombolix::cartAddress(tombolix::defaultCartSettings(), {ticket.toStdString(), games, tips}));
    }
    // A picture of the dialog as shown, for review beside the other dialogs' pictures.
    static void savePicture(QDialog& d, const QString& name) {
        d.adjustSize();
        const QString out = QDir::currentPath() + QStringLiteral("/pictures");
        QDir().mkpath(out);
        QVERIFY(d.grab().toImage().save(QStringLiteral("%1/dialog-%2.png").arg(out, name)));
    }
    static int take(QDialog& d) {
        static_cast<CartDialog&>(d).takeButton()->click();
        return d.result();
    }

    std::unique_ptr<ProgramFixture> p;
    QPointer<CartController> cart;
};

void CartTest::init() {
    p = std::make_unique<ProgramFixture>();
    p->writeDraws({{5, 6, 2015, 1, 7, 12, 33, 40, 4, 9}});
    p->start();
    QVERIFY(p->seam.shown.isEmpty());
    // The window's own controller, with short pauses.
    cart = w().findChild<CartController*>();
    QVERIFY(cart);
    cart->setPause(10);
}

void CartTest::cleanup() { p.reset(); }

void CartTest::dialogWithoutSiblingFile() {
    tombolix::zufall().setSeed(4711);
    int shown = 0;
    p->seam.dialogHandlers << [&](QDialog& d) {
        ++shown;
        auto& c = static_cast<CartDialog&>(d);
        [&] {
            QCOMPARE(d.objectName(), QStringLiteral("TForm5"));
            QCOMPARE(d.windowTitle(), QStringLiteral("Übergabe des Tippscheins direkt an Lottohelden"));
            QVERIFY(c.explanation()->isVisibleTo(&d));
            QVERIFY(!c.searchButton()->isVisibleTo(&d));
            QVERIFY(!c.levels()->isVisibleTo(&d));
            QCOMPARE(c.levels()->itemIndex(), 0);
            QVERIFY(c.takeButton()->isDefault());
            QCOMPARE(c.takeButton()->text(), QStringLiteral("&Warenkorb"));
            // Level 3 the first time, but nothing to check against: the generator's first seven digits.
            QCOMPARE(c.ticketText(), drawn({}, TicketCheck::None, 4711));
            QVERIFY(!c.spiel77()->isChecked() && !c.super6()->isChecked() && !c.glueck()->isChecked());
            // The three tips that go, not the twelve rows a calculation would fill.
            QCOMPARE(c.cost()->text(), QStringLiteral("6,00\u00A0€"));
            QVERIFY(!c.cartCount()->isVisibleTo(&d));  // one cart: nothing to add
            c.glueck()->click();
            QVERIFY(c.super6()->isChecked());
            QCOMPARE(c.cost()->text(), QStringLiteral("12,25\u00A0€"));
            savePicture(d, QStringLiteral("tform5-warenkorb-ohne-zahlen08"));
        }();
        c.abortButton()->click();
        return d.result();
    };
    setRow(1, {"3", "17", "22", "38", "49", "2", "10"});
    setRow(2, {"4", "17", "22", "38", "49", "2", "10"});
    setRow(3, {"5", "17", "22", "38", "49", "2", "10"});
    w().findChild<UpDown*>(QStringLiteral("UpDown8"))->setPosition(12);
    handOver();
    QCOMPARE(shown, 1);
    QTest::qWait(30);
    QVERIFY(opened().isEmpty());  // aborted: no cart
    QVERIFY(!cart->isPending());
    QVERIFY(status()->text() != QString::fromUtf8(CartController::kCheckText));
}

void CartTest::dialogWithSiblingFile() {
    const auto draws = writeSiblingFile();
    tombolix::zufall().setSeed(99);
    QString searched;
    p->seam.dialogHandlers << [&](QDialog& d) {
        auto& c = static_cast<CartDialog&>(d);
        [&] {
            QVERIFY(!c.explanation()->isVisibleTo(&d));
            QVERIFY(c.searchButton()->isVisibleTo(&d));
            QVERIFY(c.levels()->isVisibleTo(&d));
            QCOMPARE(c.levels()->itemIndex(), 0);
            QCOMPARE(c.ticketText(), drawn(draws, TicketCheck::LastFive, 99));
            QVERIFY(c.ticketText().at(2) >= QLatin1Char('5'));
            savePicture(d, QStringLiteral("tform5-warenkorb"));
            setTicket(c, QStringLiteral("0001234"));
            c.searchButton()->click();
            QCOMPARE(p->seam.texts(QStringLiteral("message")).value(0),
                     QStringLiteral("LosNr. wurde am 19.05.2003 bei der Super 6 gezogen"));
            // The draw button draws at the level chosen now.
            c.levels()->setItemIndex(4);
            tombolix::zufall().setSeed(5);
            c.drawButton()->click();
            QCOMPARE(c.ticketText(), drawn(draws, TicketCheck::LastFour, 5));
            c.levels()->setItemIndex(2);
            setTicket(c, QStringLiteral("7654321"));
        }();
        return take(d);
    };
    handOver();
    QCOMPARE(opened().size(), 1);
    QVERIFY(opened()[0].contains(QStringLiteral("spielscheinnummer%3D7654321%26")));

    // The next showing draws at the level the dialog was closed with, and shows level 0 again.
    tombolix::zufall().setSeed(123);
    p->seam.dialogHandlers << [&](QDialog& d) {
        auto& c = static_cast<CartDialog&>(d);
        [&] {
            QCOMPARE(c.ticketText(), drawn(draws, TicketCheck::LastSix, 123));
            QCOMPARE(c.levels()->itemIndex(), 0);
        }();
        c.abortButton()->click();
        return d.result();
    };
    handOver();
    QCOMPARE(opened().size(), 1);
}

void CartTest::slateRowsOneToNineGiveTwoCarts() {
    for (int row = 1; row <= 9; ++row) setRow(row, {QString::number(row), "12", "23", "34", "45", "1", "2"});
    p->seam.dialogHandlers << [&](QDialog& d) {
        auto& c = static_cast<CartDialog&>(d);
        setTicket(c, QStringLiteral("1234567"));
        c.spiel77()->click();
        tombolix::zufall().setSeed(77);  // the second cart's number comes from here
        return take(d);
    };
    handOver();
    QCOMPARE(opened().size(), 1);
    QCOMPARE(status()->text(), QString::fromUtf8(CartController::kCheckText));
    QVERIFY(cart->isPending());
    QTRY_COMPARE(opened().size(), 2);
    QVERIFY(!cart->isPending());

    const tombolix::AdditionalGames games{.spiel77 = true, .super6 = false, .glueck = false};
    tombolix::CartSlots first, second;
    second.fill(std::string(tombolix::kEmptyCartTip));
    for (int k = 0; k < 8; ++k) first[k] = std::to_string(k + 1) + ",12,23,34,45%2F1,2";
    second[0] = "9,12,23,34,45%2F1,2";
    QCOMPARE(opened()[0], address(QStringLiteral("1234567"), games, first));
    // The level the dialog closed with was 0: seven digits straight from the generator.
    QCOMPARE(opened()[1], address(drawn({}, TicketCheck::None, 77), games, second));
    QCOMPARE(cart->takenTicket(), drawn({}, TicketCheck::None, 77));
}

void CartTest::listOfSeventeenGivesThreeCarts() {
    std::vector<std::string> entries;
    for (int i = 1; i <= 17; ++i) entries.push_back(std::to_string(i) + "\t20\t30\t40\t50\t\t\t3\t4");
    w().listView().tips().setLines(entries);
    w().listView().setShown(true);
    setRow(1, {"1", "2", "3", "4", "5", "6", "7"});  // the slate is not what goes
    p->seam.dialogHandlers << [&](QDialog& d) {
        auto& c = static_cast<CartDialog&>(d);
        [&] {
            QCOMPARE(c.cost()->text(), QStringLiteral("34,00\u00A0€"));  // 17 list entries
            QVERIFY(c.cartCount()->isVisibleTo(&d));
            QCOMPARE(c.cartCount()->text(), QStringLiteral("17 Tipps in 3 Warenkörben: sie öffnen sich nacheinander "
                                                           "im Browser, alle 1 Sekunden einer."));
            c.spiel77()->click();  // on each of the three tickets
            QCOMPARE(c.cost()->text(), QStringLiteral("38,50\u00A0€"));
            savePicture(d, QStringLiteral("tform5-warenkorb-drei"));
            c.spiel77()->click();
        }();
        setTicket(c, QStringLiteral("0000001"));
        tombolix::zufall().setSeed(1);
        return take(d);
    };
    handOver();
    QTRY_COMPARE(opened().size(), 3);
    QTest::qWait(30);
    QCOMPARE(opened().size(), 3);

    // After every cart a new number: the carts carry the number taken, then the first and second drawn.
    tombolix::Zufall random(1);
    QStringList tickets{QStringLiteral("0000001")};
    for (int i = 0; i < 3; ++i)
        tickets << QString::fromStdString(tombolix::ticketText(tombolix::drawTicketNumber({}, TicketCheck::None, random)));
    const tombolix::CartPlan plan = tombolix::listCartPlan(entries);
    for (int g = 0; g < 3; ++g) QCOMPARE(opened()[g], address(tickets[g], {}, plan.carts[static_cast<std::size_t>(g)]));
    QVERIFY(opened()[2].contains(QStringLiteral("kasten1%3D17,20,30,40,50%2F3,4%26kasten2%3D,,,,%2F,%26")));
    QCOMPARE(cart->takenTicket(), tickets[3]);
    QCOMPARE(status()->text(), QString::fromUtf8(CartController::kCheckText));

    // A cart whose address would be too long is refused with a message and not opened: good tips, but a
    // partner code far too long.
    p->close();
    p->writeSettings([](tombolix::SettingsStore& s) { s.writeText("CartPartnerCode", std::string(2100, 'A')); });
    p->start();
    cart = w().findChild<CartController*>();
    w().listView().tips().setLines({entries[0]});
    w().listView().setShown(true);
    p->seam.dialogHandlers << take;
    handOver();
    QCOMPARE(p->seam.count(QStringLiteral("dialog")), 2);
    QCOMPARE(opened().size(), 3);
    QCOMPARE(p->seam.count(QStringLiteral("message")), 1);
    QVERIFY(p->seam.texts(QStringLiteral("message"))[0].contains(QStringLiteral("Zeichen lang")));
}

// A list line or slate row that is no valid tip refuses the hand-over before the dialog, naming the line or
// row: nothing opens.
void CartTest::tipsThatAreNoTipsOpenNothing() {
    QCOMPARE(w().slate().eurozahlMax(), 10);  // a history of 2015
    const std::string good = "3\t17\t22\t38\t49\t\t\t2\t10";
    struct Case {
        std::vector<std::string> lines;
        int line;      // the one named
        QString what;  // the start of what is wrong with it
    };
    const Case cases[] = {
        {{good, "3\t17\t22&x=1\t38\t49\t\t\t2\t10"}, 2, "Zahl 3 „22&x=1“ ist keine Zahl"},
        {{good, good, "3\t17\t22\t38\t49#\t\t\t2\t10"}, 3, "Zahl 5 „49#“ ist keine Zahl"},
        {{"3 17 22 38 49 2 10"}, 1, "keine fünf Zahlen"},
        {{good, "3\t17\t22\t38\t99999999999\t\t\t2\t10"}, 2, "Zahl 5 ist 99999999999"},
        {{"3\t17\t22\t38\t49\t\t\t2\t11"}, 1, "Eurozahl 2 ist 11, erlaubt sind 1 bis 10"},
    };
    w().listView().setShown(true);
    for (const Case& c : cases) {
        w().listView().tips().setLines(c.lines);
        p->seam.shown.clear();
        handOver();
        QCOMPARE(p->seam.count(QStringLiteral("message")), 1);
        const QString text = p->seam.texts(QStringLiteral("message"))[0];
        const QString named = QStringLiteral("Zeile %1 der Tippliste ist kein gültiger Tipp: ").arg(c.line);
        QVERIFY2(text.startsWith(named + c.what), qPrintable(text));
        QCOMPARE(p->seam.shown[0].caption, QStringLiteral("Warenkorb"));
        QCOMPARE(p->seam.count(QStringLiteral("dialog")), 0);
    }

    // The slate keeps its fields in range itself, but not apart: a number twice in a row.
    w().listView().setShown(false);
    setRow(1, {"3", "17", "22", "38", "49", "2", "10"});
    setRow(4, {"5", "", "", "5", "", "", ""});
    p->seam.shown.clear();
    handOver();
    QCOMPARE(p->seam.texts(QStringLiteral("message")),
             QStringList{QStringLiteral("Tippreihe 4 ist kein gültiger Tipp: Zahl 5 kommt zweimal vor. Es wird kein "
                                        "Warenkorb geöffnet.")});
    QCOMPARE(p->seam.count(QStringLiteral("dialog")), 0);
    QTest::qWait(30);
    QVERIFY(opened().isEmpty());
    QVERIFY(!cart->isPending());

    // Put right, the partial row goes as it stands.
    setRow(4, {"5", "", "", "6", "", "", ""});
    p->seam.dialogHandlers << take;
    handOver();
    QCOMPARE(opened().size(), 1);
    QVERIFY(opened()[0].contains(QStringLiteral("kasten4%3D5,,,6,%2F,%26kasten5")));
}

// A host setting that is no host name refuses the hand-over with a message naming the setting.
void CartTest::hostThatIsNoHostNameOpensNothing() {
    p->close();
    p->writeSettings([](tombolix::SettingsStore& s) { s.writeText("CartRedirectHost", "r.example/?x="); });
    p->start();
    setRow(1, {"3", "17", "22", "38", "49", "2", "10"});
    handOver();
    QCOMPARE(p->seam.texts(QStringLiteral("message")),
             QStringList{QStringLiteral("Die Einstellung CartRedirectHost „r.example/?x=“ ist kein Rechnername. Es "
                                        "wird kein Warenkorb geöffnet.")});
    QCOMPARE(p->seam.count(QStringLiteral("dialog")), 0);
    QVERIFY(opened().isEmpty());
}

// Only "Warenkorb" hands anything over: Escape and the close box stop as the abort button does, and a
// ticket number shown then is never carried by a later cart.
void CartTest::escapeAndTheCloseBoxOpenNothing() {
    QString shownThen;
    p->seam.dialogHandlers << [&](QDialog& d) {
        shownThen = static_cast<CartDialog&>(d).ticketText();
        QTest::keyClick(&d, Qt::Key_Escape);
        return d.result();
    };
    p->seam.dialogHandlers << [](QDialog& d) {
        d.close();  // the close box
        return d.result();
    };
    handOver();
    handOver();
    QTest::qWait(30);
    QVERIFY(opened().isEmpty());
    QVERIFY(cart->takenTicket().isEmpty());

    p->seam.dialogHandlers << [&](QDialog& d) {
        setTicket(static_cast<CartDialog&>(d), QStringLiteral("1369283"));
        return take(d);
    };
    handOver();
    QCOMPARE(opened().size(), 1);
    QVERIFY(opened()[0].contains(QStringLiteral("spielscheinnummer%3D1369283%26")));
    QVERIFY(!opened()[0].contains(shownThen));
}

// Many carts: the status bar shows how many are open with a stop button, which ends the hand-over at once;
// a cart the desktop cannot open ends it too, with no further attempt.
void CartTest::manyCartsShowProgressAndStop() {
    w().listView().tips().setLines(std::vector<std::string>(40, "1\t2\t3\t4\t5\t\t\t1\t2"));
    w().listView().setShown(true);
    cart->setPause(60000);
    auto* progress = w().findChild<QWidget*>(QStringLiteral("Fortschritt"));
    auto* bar = progress->findChild<QProgressBar*>();
    p->seam.dialogHandlers << take;
    handOver();
    QCOMPARE(opened().size(), 1);
    QVERIFY(cart->isPending());
    QVERIFY(progress->isVisible());
    QCOMPARE(bar->value(), 1);
    QCOMPARE(bar->maximum(), 5);
    w().findChild<QPushButton*>(QStringLiteral("FortschrittAbbrechen"))->click();
    QVERIFY(!cart->isPending());
    QVERIFY(!progress->isVisible());
    QCOMPARE(status()->text(), QStringLiteral("Übergabe angehalten: 1 von 5 Warenkörben geöffnet."));

    p->seam.openSucceeds = false;
    cart->setPause(1);
    p->seam.dialogHandlers << take;
    handOver();
    QTest::qWait(50);
    QCOMPARE(opened().size(), 2);  // one attempt, then no more
    QVERIFY(!cart->isPending());
    QVERIFY(!progress->isVisible());
    QCOMPARE(status()->text(), QStringLiteral("Übergabe angehalten: 0 von 5 Warenkörben geöffnet."));
}

void CartTest::windowClosesDuringThePause() {
    std::vector<std::string> entries(17, "1\t2\t3\t4\t5\t\t\t1\t2");
    w().listView().tips().setLines(entries);
    w().listView().setShown(true);
    cart->setPause(100);
    p->seam.dialogHandlers << take;
    handOver();
    QCOMPARE(opened().size(), 1);
    QVERIFY(cart->isPending());
    p->close();
    QVERIFY(cart.isNull());  // went with the window, its timer with it
    QTest::qWait(250);
    QCOMPARE(p->seam.count(QStringLiteral("external")), 1);
}

TOMBOLIX_UI_TEST(CartTest)
#include "cart_test.moc"
