// The current draw in the real main window: selection, stepping, deletion and manual entry.
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include "ui/calc/calculation_controller.h"
#include "ui/dialogs/draw_entry_dialog.h"
#include "ui/draws/current_draw_controller.h"
#include "program_fixture.h"
#include "ui/slate/slate_controller.h"
#include "ui/widgets/date_picker.h"
#include "ui_test_registry.h"

// Every test function, and every data row, starts from a fresh fixture holding three stored draws.
// It drives the main window through widgets found by object name, then checks the shown texts, the
// window's current draw and what the fixture has stored.
class CurrentDrawTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void drawTextFollowsTheOperation_data();
    void drawTextFollowsTheOperation();
    void stepsStopAtBothEnds();
    void stepButtonsStayPutFromDrawToDraw();
    void deletingTheLastDrawMakesTheNewLastCurrent();
    void manualEntryOnAnEmptyFileWritesOneSortedDraw();
    void manualEntryOfAStoredDateReplacesIt();
    void impossibleDrawIsRefused();

private:
    // Label35 holds the current draw's text; drawTextFollowsTheOperation also expects Label29 to
    // show the same text.
    QString drawText() const { return p->find<QLabel>("Label35")->text(); }
    // A real mouse click, so each button's clicked signal fires as it would for a user.
    void click(const char* name) { QTest::mouseClick(p->find<QAbstractButton>(QLatin1String(name)), Qt::LeftButton); }
    // Works the entry dialog: types the given draw and presses OK; a refused draw is then abandoned.
    void enterDraw(const QDate& date, std::array<int, 7> numbers);

    // Replaced by init before each test function and data row, so nothing carries over between
    // them.
    std::unique_ptr<ProgramFixture> p;
};

// Three weekly draws: 05.06.2015, 12.06.2015, 19.06.2015.
void CurrentDrawTest::init() {
    // The draws are written before start; tests that need a different file, such as an empty one,
    // rewrite it before they call start themselves.
    p = std::make_unique<ProgramFixture>();
    // Each entry is day, month, year, five main numbers and two euro numbers, as the expected
    // texts show: 5.6.2015 is displayed as 1 7 12 33 40 S: 4 S: 9.
    p->writeDraws({{5, 6, 2015, 1, 7, 12, 33, 40, 4, 9},
                   {12, 6, 2015, 3, 5, 8, 21, 50, 10, 2},
                   {19, 6, 2015, 2, 4, 6, 8, 10, 1, 3}});
}

// An empty step means no step. A picked date selects the first draw on or after it: 1 June gives 5
// June, 10 June gives 12 June, and a date after the last draw stays on 19 June.
void CurrentDrawTest::drawTextFollowsTheOperation_data() {
    QTest::addColumn<QDate>("picked");
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("text");
    QTest::newRow("first draw") << QDate(2015, 6, 1) << "" << "Fr 05.06.15     1  7  12  33  40   S: 4 S: 9";
    QTest::newRow("later draw") << QDate(2015, 6, 10) << "" << "Fr 12.06.15    3  5  8  21  50   S: 10 S: 2";
    QTest::newRow("last draw") << QDate(2015, 6, 19) << "" << "Fr 19.06.15    2  4  6  8  10     S: 1 S: 3";
    QTest::newRow("after the last") << QDate(2016, 1, 1) << "" << "Fr 19.06.15    2  4  6  8  10     S: 1 S: 3";
    // SpeedButton6 steps back from the last draw, and SpeedButton7 steps forward from the first;
    // both land on 12 June.
    QTest::newRow("previous") << QDate(2015, 6, 19) << "SpeedButton6" << "Fr 12.06.15    3  5  8  21  50   S: 10 S: 2";
    QTest::newRow("next") << QDate(2015, 6, 1) << "SpeedButton7" << "Fr 12.06.15    3  5  8  21  50   S: 10 S: 2";
}

// SpeedButton5 applies the picked date. Afterwards the picker must have moved onto the selected
// draw's day, not stayed on the picked date.
void CurrentDrawTest::drawTextFollowsTheOperation() {
    QFETCH(QDate, picked);
    QFETCH(QString, step);
    QFETCH(QString, text);
    MainWindow& w = p->start();
    p->find<DatePicker>("DateTimePicker1")->setDate(picked);
    click("SpeedButton5");
    // The temporary from toLatin1() lives until the end of the full expression, so click gets a
    // valid pointer.
    if (!step.isEmpty()) click(step.toLatin1().constData());
    QCOMPARE(drawText(), text);
    QCOMPARE(p->find<QLabel>("Label29")->text(), text);
    QCOMPARE(p->find<DatePicker>("DateTimePicker1")->day(), w.currentDraw().draw().date);
}

void CurrentDrawTest::stepsStopAtBothEnds() {
    MainWindow& w = p->start();
    // Start-up selects today's date: the last draw.
    QCOMPARE(w.currentDraw().draw().date, tombolix::dayNumber(2015, 6, 19));
    // Stepping forward on the last draw keeps it; position counts from 0, so 2 is the third draw.
    click("SpeedButton7");
    QCOMPARE(w.currentDraw().draw().date, tombolix::dayNumber(2015, 6, 19));
    QCOMPARE(w.currentDraw().draw().position, 2);
    // From position 2, two presses reach the first draw and the third must leave it there.
    for (int i = 0; i < 3; ++i) click("SpeedButton6");
    QCOMPARE(w.currentDraw().draw().position, 0);
    QCOMPARE(drawText(), QStringLiteral("Fr 05.06.15    1  7  12  33  40   S: 4 S: 9"));
    // Label13 shows the sum of the main numbers: 1 + 7 + 12 + 33 + 40 = 93.
    QCOMPARE(p->find<QLabel>("Label13")->text(), QStringLiteral("Quersumme:  93"));
}

// The draw texts differ in width; the buttons beside them must not move, also after the pages were scaled.
void CurrentDrawTest::stepButtonsStayPutFromDrawToDraw() {
    MainWindow& w = p->start();
    auto* next = p->find<QToolButton>("SpeedButton7");
    const QFontMetrics metrics(p->find<QLabel>("Label35")->font());
    // Checked at the start size and again after resizing to 1000x560.
    for (const QSize size : {w.size(), QSize(1000, 560)}) {
        w.resize(size);
        // Lets the layout apply the resize before positions are measured.
        QCoreApplication::processEvents();
        const QPoint place = next->mapTo(&w, QPoint());
        QSet<int> widths;
        // From 19 June: back to 12 and 5 June, then forward to 12 and 19 June.
        for (const char* step : {"SpeedButton6", "SpeedButton6", "SpeedButton7", "SpeedButton7"}) {
            click(step);
            QCoreApplication::processEvents();
            widths << metrics.horizontalAdvance(drawText());
            QCOMPARE(next->mapTo(&w, QPoint()), place);
        }
        // Without differing widths the position check would prove nothing.
        QVERIFY(widths.size() > 1);
    }
}

void CurrentDrawTest::deletingTheLastDrawMakesTheNewLastCurrent() {
    MainWindow& w = p->start();
    // BitBtn6 deletes the current draw, which at start-up is the last one, 19 June.
    click("BitBtn6");
    QCOMPARE(p->storedDraws().size(), std::size_t(2));
    QCOMPARE(w.currentDraw().draw().date, tombolix::dayNumber(2015, 6, 12));
    QCOMPARE(p->find<DatePicker>("DateTimePicker1")->date(), QDate(2015, 6, 12));
    QCOMPARE(p->seam.count("question"), 0);  // no question before deleting
}

// The first five numbers are the main numbers and the last two the euro numbers.
void CurrentDrawTest::enterDraw(const QDate& date, std::array<int, 7> numbers) {
    // The handler is queued before the click, because the click opens the dialog and the queued
    // handler then works it; date and numbers are captured by copy.
    p->seam.dialogHandlers.enqueue([=](QDialog& dialog) {
        auto& entry = dynamic_cast<DrawEntryDialog&>(dialog);
        entry.datePicker()->setDate(date);
        for (int i = 0; i < 7; ++i) entry.spin(i)->setValue(numbers[static_cast<std::size_t>(i)]);
        entry.accept();
        if (entry.result() != QDialog::Accepted) entry.reject();  // the user gives up
        // The dialog's result becomes the modal run's return value.
        return entry.result();
    });
    click("BitBtn8");
}

void CurrentDrawTest::manualEntryOnAnEmptyFileWritesOneSortedDraw() {
    // Emptied before start, so the window starts with no draw.
    p->writeDraws({});
    MainWindow& w = p->start();
    QCOMPARE(p->seam.count("message"), 0);
    tombolix::EnteredDraw offered{};
    // Captured by reference, as offered is read after the click; rejecting stores nothing.
    p->seam.dialogHandlers.enqueue([&](QDialog& dialog) {
        offered = dynamic_cast<DrawEntryDialog&>(dialog).entry();
        return int(QDialog::Rejected);
    });
    click("BitBtn8");
    QCOMPARE(offered.date, tombolix::kFirstDrawDay);
    QCOMPARE(offered.main, (std::array<int, 5>{1, 2, 3, 4, 5}));
    QCOMPARE(offered.euro, (std::array<int, 2>{1, 2}));
    QCOMPARE(p->storedDraws().size(), std::size_t(0));

    enterDraw(QDate(2015, 6, 5), {40, 7, 33, 12, 1, 5, 2});
    const auto draws = p->storedDraws();
    QCOMPARE(draws.size(), std::size_t(1));
    // The main numbers are stored sorted, 40 7 33 12 1 becoming 1 7 12 33 40, then a 0, then the
    // euro numbers in the order typed.
    QCOMPARE(draws[0].numbers, (std::array<std::uint8_t, 8>{1, 7, 12, 33, 40, 0, 5, 2}));
    QCOMPARE(w.currentDraw().draw().date, tombolix::dayNumber(2015, 6, 5));
    QCOMPARE(drawText(), QStringLiteral("Fr 05.06.15    1  7  12  33  40     S: 5 S: 2"));
}

void CurrentDrawTest::manualEntryOfAStoredDateReplacesIt() {
    MainWindow& w = p->start();
    // 12 June is already stored, so its numbers are replaced rather than a draw being added.
    enterDraw(QDate(2015, 6, 12), {11, 22, 33, 44, 49, 7, 8});
    QCOMPARE(w.currentDraw().draw().date, tombolix::dayNumber(2015, 6, 12));
    // The draw just entered is the one shown, whichever date the dialog offered.
    enterDraw(QDate(2015, 6, 15), {1, 2, 3, 4, 5, 6, 7});
    QCOMPARE(w.currentDraw().draw().date, tombolix::dayNumber(2015, 6, 15));
    QCOMPARE(p->find<DatePicker>("DateTimePicker1")->date(), QDate(2015, 6, 15));
    const auto draws = p->storedDraws();
    // Three draws plus the new 15 June; it sits at index 2, between 12 and 19 June, so draws stay
    // in date order.
    QCOMPARE(draws.size(), std::size_t(4));
    QCOMPARE(draws[1].date, tombolix::dayNumber(2015, 6, 12));
    QCOMPARE(draws[1].numbers, (std::array<std::uint8_t, 8>{11, 22, 33, 44, 49, 0, 7, 8}));
    QCOMPARE(draws[2].date, tombolix::dayNumber(2015, 6, 15));
}

void CurrentDrawTest::impossibleDrawIsRefused() {
    p->start();
    // A repeated main number, then two equal euro numbers. Each gives one message, in this order,
    // and stores nothing.
    enterDraw(QDate(2015, 6, 26), {7, 7, 12, 33, 40, 1, 2});
    enterDraw(QDate(2015, 6, 26), {6, 7, 12, 33, 40, 3, 3});
    QCOMPARE(p->storedDraws().size(), std::size_t(3));
    QCOMPARE(p->seam.texts("message"),
             (QStringList{"Jede Hauptzahl darf in einer Ziehung nur einmal vorkommen.",
                          "Die beiden Eurozahlen müssen verschieden sein."}));
}

TOMBOLIX_UI_TEST(CurrentDrawTest)
#include "current_draw_test.moc"
