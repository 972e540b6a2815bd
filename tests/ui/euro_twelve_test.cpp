// The window on a history of today's game: Euro numbers up to 12 once a draw since 25.03.2022 holds one
// above ten, and the window following the history when such a draw is entered.
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include "core/base/dates.h"
#include "ui/dialogs/draw_entry_dialog.h"
#include "core/draws/euro_range.h"
#include "program_fixture.h"
#include "ui/slate/slate_controller.h"
#include "ui/stats/chart_panel.h"
#include "ui/widgets/date_picker.h"
#include "ui/widgets/radio_group.h"
#include "ui_test_registry.h"

class EuroTwelveTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void twelveEuroNumbersEverywhere();
    void enteringTheFirstDrawWithTwelveWidensTheRange();

private:
    QLineEdit* field(const char* name) const { return p->find<QLineEdit>(QLatin1String(name)); }
    // Types into a Euro field afresh and gives back what the field kept.
    QString typed(const char* name, const QString& keys) {
        field(name)->clear();
        QTest::keyClicks(field(name), keys);
        return field(name)->text();
    }

    std::unique_ptr<ProgramFixture> p;
};

// Twenty draws on the game's days from 25.03.2022: the first with the Euro numbers 11 and 12, the others
// going round 1 to 10, so 11 and 12 are the rarest Euro numbers and the longest not drawn.
void EuroTwelveTest::init() {
    p = std::make_unique<ProgramFixture>();
    std::vector<std::array<int, 10>> draws;
    tombolix::DayNumber day = tombolix::twelveEuroNumbersFrom();
    for (int k = 0; k < 20; ++k, day = tombolix::nextDrawDay(day)) {
        const tombolix::CivilDate d = tombolix::civilDate(day);
        const int e1 = k == 0 ? 11 : (2 * k) % 10 + 1;
        const int e2 = k == 0 ? 12 : (2 * k + 1) % 10 + 1;
        const int base = (k * 7) % 45;
        draws.push_back({d.day, d.month, d.year, base + 1, base + 2, base + 3, base + 4, base + 6, e1, e2});
    }
    p->writeDraws(draws);
}

void EuroTwelveTest::twelveEuroNumbersEverywhere() {
    MainWindow& w = p->start(tombolix::dayNumber(2026, 12, 12));
    QCOMPARE(w.eurozahlMax(), 12);

    p->find<QAbstractButton>("SpeedButton20")->click();
    QCOMPARE(p->find<ChartPanel>("Chart1")->barCount(), 12);
    const QString out = QDir::currentPath() + QStringLiteral("/pictures");
    QDir().mkpath(out);
    QTest::qWait(20);  // let the chart scene catch up before the picture
    QVERIFY(w.grab().save(out + QStringLiteral("/chart-euro-frequency-twelve.png")));
    p->find<QAbstractButton>("SpeedButton21")->click();
    QCOMPARE(p->find<ChartPanel>("Chart1")->barCount(), 12);

    QCOMPARE(typed("Edit6", QStringLiteral("11")), QStringLiteral("11"));
    QCOMPARE(typed("Edit6", QStringLiteral("12")), QStringLiteral("12"));
    QVERIFY(typed("Edit6", QStringLiteral("13")) != QStringLiteral("13"));

    // The rarest Euro number first, the one longest not drawn second: 12 and 11.
    p->find<RadioGroup>("RadioGroup1")->setItemIndex(1);
    p->find<RadioGroup>("RadioGroup2")->setItemIndex(2);
    p->find<QPushButton>("BitBtn4")->click();
    QStringList euros;
    for (int r = 1; r <= 12; ++r)
        if (!w.slate().field(r, 0)->text().isEmpty())
            euros << w.slate().field(r, 5)->text() + QLatin1Char(' ') + w.slate().field(r, 6)->text();
    QVERIFY(!euros.isEmpty());
    for (const QString& pair : euros) QCOMPARE(pair, QStringLiteral("11 12"));
}

void EuroTwelveTest::enteringTheFirstDrawWithTwelveWidensTheRange() {
    p->writeDraws({{18, 3, 2022, 1, 2, 3, 4, 5, 9, 10}});
    MainWindow& w = p->start(tombolix::dayNumber(2026, 12, 12));
    QCOMPARE(w.eurozahlMax(), 10);
    QVERIFY(typed("Edit6", QStringLiteral("11")) != QStringLiteral("11"));

    // The entry dialog takes 12 for a day of the new era, although the window offers 10 so far.
    int highestBefore = 0;
    int highestAfter = 0;
    p->seam.dialogHandlers.enqueue([&](QDialog& dialog) {
        auto& entry = dynamic_cast<DrawEntryDialog&>(dialog);
        highestBefore = entry.spin(5)->maximum();
        entry.datePicker()->setDate(QDate(2022, 3, 29));
        highestAfter = entry.spin(6)->maximum();
        const std::array<int, 7> numbers{6, 7, 8, 9, 10, 3, 12};
        for (int i = 0; i < 7; ++i) entry.spin(i)->setValue(numbers[static_cast<std::size_t>(i)]);
        entry.accept();
        return entry.result();
    });
    p->find<QPushButton>("BitBtn8")->click();
    QCOMPARE(highestBefore, 10);
    QCOMPARE(highestAfter, 12);
    QCOMPARE(p->storedDraws().size(), std::size_t(2));
    QCOMPARE(w.eurozahlMax(), 12);
    QCOMPARE(typed("Edit6", QStringLiteral("12")), QStringLiteral("12"));

    // A Euro number 11 on a day before the new era is refused with the era's message.
    p->seam.dialogHandlers.enqueue([&](QDialog& dialog) {
        auto& entry = dynamic_cast<DrawEntryDialog&>(dialog);
        entry.datePicker()->setDate(QDate(2021, 6, 4));
        const std::array<int, 7> numbers{6, 7, 8, 9, 10, 3, 11};
        for (int i = 0; i < 7; ++i) entry.spin(i)->setValue(numbers[static_cast<std::size_t>(i)]);
        entry.accept();
        if (entry.result() != QDialog::Accepted) entry.reject();
        return entry.result();
    });
    p->find<QPushButton>("BitBtn8")->click();
    QCOMPARE(p->seam.shown.last().text,
             QStringLiteral("Am 04.06.2021 gab es nur die Eurozahlen 1 bis 10 (vom 10.10.2014 bis 24.03.2022)."));
    QCOMPARE(p->storedDraws().size(), std::size_t(2));
}

TOMBOLIX_UI_TEST(EuroTwelveTest)
#include "euro_twelve_test.moc"
