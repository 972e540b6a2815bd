// Typing dates into the window's date pickers: the typed date is taken as typed, one before the first
// draw day is refused visibly, and no step goes below it.
#include <QLineEdit>
#include <QTest>

#include "program_fixture.h"
#include "ui/widgets/date_picker.h"
#include "ui_test_registry.h"

// Before each row, init writes one draw, 5 June 2015, and starts the program.
class DatePickerTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        p = std::make_unique<ProgramFixture>();
        p->writeDraws({{5, 6, 2015, 1, 7, 12, 33, 40, 4, 9}});
        p->start();
    }
    void typedDatesAreTakenAsTypedOrRefused_data();
    void typedDatesAreTakenAsTypedOrRefused();
    void noStepGoesBelowTheFirstDay();

private:
    // The window is activated and the picker focused so the keys reach it. Selecting all makes the
    // typed text replace the date instead of adding to it, and Return commits it.
    void type(DatePicker* picker, const QString& text) {
        picker->activateWindow();
        picker->setFocus();
        picker->findChild<QLineEdit*>()->selectAll();
        QTest::keyClicks(picker, text);
        QTest::keyClick(picker, Qt::Key_Return);
    }
    std::unique_ptr<ProgramFixture> p;
};

void DatePickerTest::typedDatesAreTakenAsTypedOrRefused_data() {
    QTest::addColumn<QString>("picker");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QDate>("taken");  // invalid: refused, the date stays
    // The same rows run for both pickers. 23.03.2012 is the earliest date taken; 01.01.2010 lies
    // before it.
    for (const char* picker : {"DateTimePicker2", "DateTimePicker1"}) {
        const QString name = QLatin1String(picker);
        QTest::newRow(qPrintable(name + " later year")) << name << "01.01.2024" << QDate(2024, 1, 1);
        QTest::newRow(qPrintable(name + " short form")) << name << "1.1.2024" << QDate(2024, 1, 1);
        QTest::newRow(qPrintable(name + " the first day")) << name << "23.03.2012" << QDate(2012, 3, 23);
        QTest::newRow(qPrintable(name + " the day after")) << name << "24.03.2012" << QDate(2012, 3, 24);
        QTest::newRow(qPrintable(name + " before the first day")) << name << "01.01.2010" << QDate();
    }
}

void DatePickerTest::typedDatesAreTakenAsTypedOrRefused() {
    QFETCH(QString, picker);
    QFETCH(QString, typed);
    QFETCH(QDate, taken);
    auto* dates = p->find<DatePicker>(picker);
    // A known day first, so a refused entry can be checked against it.
    QVERIFY(dates->setDay(tombolix::dayNumber(2015, 6, 5)));
    type(dates, typed);
    if (taken.isValid()) {
        QCOMPARE(dates->date(), taken);
        QVERIFY(dates->refusal().isEmpty());
        return;
    }
    // Refused: the date is unchanged, and the same refusal text appears in the window's status
    // field 1.
    QCOMPARE(dates->date(), QDate(2015, 6, 5));
    const QString refusal = QStringLiteral("Das Datum 01.01.2010 liegt vor dem 23.03.2012, dem ersten möglichen Tag; es bleibt beim 05.06.2015.");
    QCOMPARE(dates->refusal(), refusal);
    QCOMPARE(p->window().statusText(1), refusal);
}

void DatePickerTest::noStepGoesBelowTheFirstDay() {
    auto* dates = p->find<DatePicker>(QStringLiteral("DateTimePicker2"));
    QVERIFY(dates->setDay(tombolix::dayNumber(2012, 3, 24)));
    dates->setFocus();
    QTest::keyClick(dates, Qt::Key_Home);  // the day
    // From 24 March, the first Down reaches 23 March; the second is held there.
    QTest::keyClick(dates, Qt::Key_Down);
    QTest::keyClick(dates, Qt::Key_Down);
    QCOMPARE(dates->date(), QDate(2012, 3, 23));
    // setDay refuses the day before as well, returns false and leaves the date alone.
    QVERIFY(!dates->setDay(tombolix::dayNumber(2012, 3, 22)));
    QCOMPARE(dates->date(), QDate(2012, 3, 23));
}

TOMBOLIX_UI_TEST(DatePickerTest)
#include "date_picker_test.moc"
