// The wheel dialog as a new user tries it from the tip overview: choose numbers and Euro numbers on the
// grids, a guarantee, build, read the size and the outcome table, put the tickets onto the slate or into
// the tip list and print them from there. Saves pictures of the dialog at its size and a small one.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <algorithm>

#include "../support/wheel_naive_check.h"
#include "program_fixture.h"
#include "ui/slate/list_view_controller.h"
#include "ui/slate/slate_controller.h"
#include "ui/slate/tip_list_model.h"
#include "ui/wheel/wheel_dialog.h"
#include "ui/wheel/wheel_outcome_table.h"
#include "ui_test_registry.h"

namespace {

std::vector<std::vector<int>> shownTickets(const WheelDialog& d) {
    std::vector<std::vector<int>> tickets;
    for (const QString& line : d.ticketView()->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        std::vector<int> numbers;
        for (const QString& n : line.split(QLatin1Char(' '), Qt::SkipEmptyParts)) numbers.push_back(n.toInt());
        tickets.push_back(numbers);
    }
    return tickets;
}

}  // namespace

class WheelDialogTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void chooseBuildAndPutIntoTheListThenPrint();
    void aSmallWheelGoesOntoTheSlate();
    void aChangedChoiceForgetsTheWheelAndStopEndsTheBuild();
    void englishTexts();

private:
    MainWindow& w() { return p->window(); }
    // Opens the dialog from the tip overview and hands it to `drive`, which says what went wrong, if anything.
    QString withDialog(const std::function<QString(WheelDialog&)>& drive) {
        QString failure = QStringLiteral("the dialog did not open");
        p->seam.dialogHandlers << [&](QDialog& d) {
            auto& dialog = dynamic_cast<WheelDialog&>(d);
            failure = drive(dialog);
            return dialog.result();
        };
        p->find<QPushButton>(QStringLiteral("WheelButton"))->click();
        return failure;
    }
    static void choose(WheelDialog& d, std::initializer_list<int> numbers, std::initializer_list<int> euros,
                       int guaranteeCode) {
        for (const int n : numbers) d.numberButton(n)->click();
        for (const int n : euros) d.euroButton(n)->click();
        d.guaranteeBox()->setCurrentIndex(d.guaranteeBox()->findData(guaranteeCode));
        d.secondsBox()->setValue(1);
    }
    static bool buildAndWait(WheelDialog& d) {
        d.buildButton()->click();
        return QTest::qWaitFor([&] { return !d.building() && d.wheel().has_value(); }, 30000);
    }
    // At the size it opens with, and at the smallest its layout allows.
    static bool savePictures(WheelDialog& d, const QString& name) {
        const QString out = QDir::currentPath() + QStringLiteral("/pictures");
        QDir().mkpath(out);
        d.show();
        if (!QTest::qWaitForWindowExposed(&d)) return false;
        const bool opened = d.grab().save(QStringLiteral("%1/%2.png").arg(out, name));
        d.resize(d.minimumSizeHint());
        QCoreApplication::processEvents();
        return opened && d.grab().save(QStringLiteral("%1/%2-small.png").arg(out, name));
    }

    std::unique_ptr<ProgramFixture> p;
};

void WheelDialogTest::init() {
    p = std::make_unique<ProgramFixture>();
    p->writeDraws({{22, 5, 2015, 3, 12, 17, 40, 44, 5, 7}, {29, 5, 2015, 1, 15, 17, 44, 45, 2, 8}});
    p->start(tombolix::dayNumber(2015, 6, 3));
}

void WheelDialogTest::chooseBuildAndPutIntoTheListThenPrint() {
    const std::vector<int> chosen = {3, 8, 12, 17, 21, 26, 33, 40, 44, 49};
    std::vector<std::vector<int>> tickets;
    QString size, proof;
    QStringList guaranteedColumn;
    const QString failure = withDialog([&](WheelDialog& d) -> QString {
        if (d.windowTitle() != QStringLiteral("Reduziertes System")) return d.windowTitle();
        if (d.buildButton()->isEnabled()) return QStringLiteral("build enabled with nothing chosen");
        choose(d, {3, 8, 12, 17, 21, 26, 33, 40, 44, 49}, {2, 5, 9}, 34);
        if (!d.buildButton()->isEnabled() || d.toListButton()->isEnabled()) return QStringLiteral("buttons after the choice");
        if (!buildAndWait(d)) return QStringLiteral("no wheel");
        tickets = shownTickets(d);
        size = d.sizeLabel()->text();
        proof = d.findChild<QLabel*>(QStringLiteral("WheelProof"))->text();
        for (int row = 0; row < 6; ++row) guaranteedColumn << d.outcomeTable()->item(row, 1)->text();
        if (!savePictures(d, QStringLiteral("dialog-wheel"))) return QStringLiteral("no pictures");
        d.toListButton()->click();  // the list is empty: no question
        return d.result() == QDialog::Accepted ? QString() : QStringLiteral("still open");
    });
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QVERIFY(!tickets.empty());
    QVERIFY(tombolix::wheel::naive::holds(tickets, chosen, 3, 4));
    for (const auto& ticket : tickets) QCOMPARE(ticket.size(), std::size_t{7});
    // Three Euro numbers are cycled pair by pair: 2 5, 2 9, 5 9.
    QCOMPARE((std::vector<int>{tickets[1][5], tickets[1][6]}), (std::vector<int>{2, 9}));
    QCOMPARE(size, QStringLiteral("%1 Tipps, Einsatz %2,00\u00A0€").arg(tickets.size()).arg(2 * tickets.size()));
    QVERIFY2(proof.startsWith(QStringLiteral("Geprüft: alle 210 Möglichkeiten, 4 Ihrer Zahlen zu ziehen")), qPrintable(proof));
    // Five, four, three drawn among the ten: three hits at least from four on.
    QCOMPARE(guaranteedColumn.mid(1, 1), QStringList{QStringLiteral("3")});
    QVERIFY(guaranteedColumn.first().toInt() >= 3);

    // In the list view now, one line a ticket, evaluated; printed as any list.
    QVERIFY(w().listView().isShown());
    QCOMPARE(w().listView().lines().size(), tickets.size());
    QCOMPARE(QString::fromStdString(w().listView().lines().front()).split(QLatin1Char('\t'), Qt::SkipEmptyParts).size(), 7);
    const QString pdf = p->folder() + QStringLiteral("system.pdf");
    p->seam.printFiles.enqueue(pdf);
    p->find<QPushButton>(QStringLiteral("DruckenButton"))->click();
    QFile printed(pdf);
    QVERIFY(printed.open(QIODevice::ReadOnly));
    QVERIFY(printed.read(4) == "%PDF");

    // A second wheel into a list that holds tips asks what to do; appending keeps both.
    p->seam.choiceAnswers.enqueue(1);
    const QString second = withDialog([&](WheelDialog& d) -> QString {
        choose(d, {1, 2, 3, 4, 5, 6}, {1, 2}, 55);
        if (!buildAndWait(d)) return QStringLiteral("no wheel");
        d.toListButton()->click();
        return d.result() == QDialog::Accepted ? QString() : QStringLiteral("still open");
    });
    QVERIFY2(second.isEmpty(), qPrintable(second));
    QVERIFY(p->seam.texts(QStringLiteral("choice")).last().contains(QStringLiteral("6 Tipps des Systems")));
    QCOMPARE(w().listView().lines().size(), tickets.size() + 6);
}

void WheelDialogTest::aSmallWheelGoesOntoTheSlate() {
    // A row that wins 5 + 2 against 29.05.2015 stands on the slate, evaluated: the wheel asks before it
    // replaces it, and the winnings are the wheel's afterwards, not that row's.
    const QStringList winner = {"1", "15", "17", "44", "45", "2", "8"};
    for (int i = 0; i < 7; ++i) w().slate().field(1, i)->setText(winner[i]);
    w().slate().evaluate();
    QCOMPARE(w().slate().classCounts().at(5, 2), 1);
    p->seam.choiceAnswers << 1;  // cancelled: the dialog stays open, the row stays
    p->seam.choiceAnswers << 0;  // replaced
    int listTickets = -1;
    QStringList afterCancel;
    const QString failure = withDialog([&](WheelDialog& d) -> QString {
        // Seven numbers, "2 if 2": few enough tickets for the twelve rows.
        choose(d, {5, 10, 15, 20, 25, 30, 35}, {3, 4}, 22);
        if (!buildAndWait(d)) return QStringLiteral("no wheel");
        listTickets = static_cast<int>(d.wheel()->built.tickets.size());
        if (!d.toSlateButton()->isEnabled()) return QStringLiteral("the slate refuses %1 tickets").arg(listTickets);
        d.toSlateButton()->click();
        if (d.result() == QDialog::Accepted) return QStringLiteral("taken although cancelled");
        for (int i = 0; i < 7; ++i) afterCancel << w().slate().field(1, i)->text();
        d.toSlateButton()->click();
        return d.result() == QDialog::Accepted ? QString() : QStringLiteral("still open");
    });
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QCOMPARE(afterCancel, winner);
    const QStringList asked = p->seam.texts(QStringLiteral("choice"));
    QCOMPARE(asked.size(), 2);
    QVERIFY2(asked[0].startsWith(QStringLiteral("Der Tippschein hält schon 1 Tipps. Sollen sie durch die %1 Tipps des "
                                                "Systems ersetzt werden?\nTippschein ersetzen\nAbbrechen")
                                     .arg(listTickets)),
             qPrintable(asked[0]));
    QVERIFY(listTickets > 0 && listTickets <= 12);
    // The tickets are evaluated as they land: every row shows its hits, and the counts are theirs.
    for (int r = 1; r <= listTickets; ++r) QVERIFY(!w().slate().hitsLabel(r)->text().isEmpty());
    QCOMPARE(w().slate().classCounts().at(5, 2), 0);
    QCOMPARE(w().slate().evaluatedTips(), listTickets);
    QVERIFY(!w().listView().isShown());
    std::vector<std::vector<int>> rows;
    for (int r = 1; r <= listTickets; ++r) {
        std::vector<int> row;
        for (int i = 0; i < 7; ++i) row.push_back(w().slate().field(r, i)->text().toInt());
        QCOMPARE((std::vector<int>{row[5], row[6]}), (std::vector<int>{3, 4}));
        rows.push_back(row);
    }
    QVERIFY(tombolix::wheel::naive::holds(rows, {5, 10, 15, 20, 25, 30, 35}, 2, 2));
    for (int r = listTickets + 1; r <= 12; ++r) QCOMPARE(w().slate().field(r, 0)->text(), QString());
}

void WheelDialogTest::aChangedChoiceForgetsTheWheelAndStopEndsTheBuild() {
    const QString failure = withDialog([&](WheelDialog& d) -> QString {
        choose(d, {1, 2, 3, 4, 5, 6, 7, 8}, {1, 2}, 33);
        if (!buildAndWait(d)) return QStringLiteral("no wheel");
        d.numberButton(9)->click();
        // The wheel belonged to eight numbers: nothing to take now.
        if (d.wheel() || d.toListButton()->isEnabled() || !d.ticketView()->toPlainText().isEmpty())
            return QStringLiteral("the wheel of another choice stayed");
        // Twenty-five numbers, "4 if 5", a long budget: stopped at once, it shows the smallest proven wheel.
        for (int n = 10; n <= 25; ++n) d.numberButton(n)->click();
        d.guaranteeBox()->setCurrentIndex(d.guaranteeBox()->findData(45));
        d.secondsBox()->setValue(600);
        d.buildButton()->click();
        if (!d.building()) return QStringLiteral("not building");
        if (d.numberButton(30)->isEnabled()) return QStringLiteral("the numbers can change while the build runs");
        d.buildButton()->click();  // "Stoppen"
        if (!QTest::qWaitFor([&] { return !d.building() && d.wheel().has_value(); }, 60000)) return QStringLiteral("no stop");
        if (!d.wheel()->built.proven || !d.wheel()->built.stopped) return QStringLiteral("not a stopped, proven wheel");
        return {};
    });
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QCOMPARE(w().listView().lines().size(), std::size_t{0});
}

// The same dialog in English, from the shipped language files.
void WheelDialogTest::englishTexts() {
    p = std::make_unique<ProgramFixture>();
    p->writeDraws({{22, 5, 2015, 3, 12, 17, 40, 44, 5, 7}, {29, 5, 2015, 1, 15, 17, 44, 45, 2, 8}});
    p->chooseEnglishBeforeStart();
    p->start(tombolix::dayNumber(2015, 6, 3));
    QString title, size, hits;
    const QString failure = withDialog([&](WheelDialog& d) -> QString {
        choose(d, {3, 8, 12, 17, 21, 26, 33, 40, 44, 49, 50}, {2, 5}, 33);
        if (!buildAndWait(d)) return QStringLiteral("no wheel");
        title = d.windowTitle();
        size = d.sizeLabel()->text();
        hits = d.outcomeTable()->horizontalHeaderItem(2)->text();
        return savePictures(d, QStringLiteral("dialog-wheel-en")) ? QString() : QStringLiteral("no pictures");
    });
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QCOMPARE(title, QStringLiteral("Reduced wheel"));
    QVERIFY2(size.contains(QStringLiteral(" tips, stake ")), qPrintable(size));
    QCOMPARE(hits, QStringLiteral("5 hits"));
}

TOMBOLIX_UI_TEST(WheelDialogTest)
#include "wheel_dialog_test.moc"
