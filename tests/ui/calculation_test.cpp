// Calculation runs in the real main window on a synthetic history.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "core/base/random.h"
#include "ui/calc/calculation_controller.h"
#include "core/calc/headless_run.h"
#include "ui/calc/options_binding.h"
#include "ui/dialogs/number_choice_dialog.h"
#include "ui/draws/current_draw_controller.h"
#include "core/draws/draw_file.h"
#include "program_fixture.h"
#include "ui/slate/slate_controller.h"
#include "core/slate/slate_layout.h"
#include "ui/widgets/date_picker.h"
#include "ui/widgets/radio_group.h"
#include "ui/widgets/up_down.h"
#include "ui_test_registry.h"

using tombolix::Check;
using tombolix::Spin;

// Each slot runs against a fresh program built by init. That program reads a demo history ending
// the day before its start day, and its generator has a fixed seed, so tips and status texts can
// be compared as fixed strings.
class CalculationTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void defaultRunFillsTheRequestedRows();
    void lockedRowsAndRowCountAreRespected();
    void secondClickStopsTheRun();
    void closingTheWindowStopsTheRunFirst();
    void cancelledNumberChoiceEndsTheRun();
    void impossibleSettingsEndWithTheBudgetMessage();
    void luckyNumberRepeatsTheSlate();
    void luckyNumberThatIsNoNumberSeedsFromTheClock();
    void windowAndHeadlessRunGiveTheSameTips();
    void spinButtonsKeepTheirLimitsConsistent();

private:
    MainWindow& w() { return p->window(); }
    QPushButton* calculate() { return p->find<QPushButton>("BitBtn4"); }
    // Spin and check controls are looked up by the object name the option table gives them, so the
    // tests follow that table instead of naming widgets themselves.
    UpDown* spin(Spin s) { return p->find<UpDown>(QString::fromStdString(tombolix::optionRow(s).name)); }
    QCheckBox* box(Check c) { return p->find<QCheckBox>(QString::fromStdString(tombolix::optionRow(c).name)); }
    // Rows count from 1. Fields 0 to 4 hold the five main numbers and fields 5 and 6 the two Euro
    // numbers, as the checks of the default run show.
    QStringList row(int r) {
        QStringList texts;
        for (int i = 0; i < 7; ++i) texts << w().slate().field(r, i)->text();
        return texts;
    }
    // All twelve rows, so two whole slates can be compared at once.
    QList<QStringList> slate() {
        QList<QStringList> rows;
        for (int r = 1; r <= 12; ++r) rows << row(r);
        return rows;
    }
    // Cross sums from 279 up to 239: no row can pass.
    void makeImpossible() {
        spin(Spin::CrossSumHighest)->setPosition(239);
        spin(Spin::CrossSumLowest)->setPosition(279);
    }

    // Replaced in init, which destroys the previous fixture, so no window, draw file or settings
    // carry over from one test to the next.
    std::unique_ptr<ProgramFixture> p;
};

void CalculationTest::init() {
    p = std::make_unique<ProgramFixture>();
    // The draw file is created and filled before start, so the window finds the history when it
    // starts.
    const tombolix::DrawFile file(p->folder().toStdString());
    file.createEmpty();
    file.append(tombolix::makeDemoHistory(tombolix::dayNumber(2026, 12, 11)));
    p->start(tombolix::dayNumber(2026, 12, 12));
    tombolix::zufall().setSeed(20261212);  // the same tips on every test run
}

void CalculationTest::defaultRunFillsTheRequestedRows() {
    calculate()->click();
    QCOMPARE(w().statusText(1), QStringLiteral("Tipps wurden neu berechnet"));
    QCOMPARE(calculate()->text(), QStringLiteral("Tipps berechnen"));
    QVERIFY(w().slate().evaluationActive());
    QVERIFY(!w().calculation().isRunning());
    // Five rows is the default count. Each row must hold five rising numbers in 1 to 50, two
    // rising Euro numbers in 1 to 10, and a cross sum in 50 to 200 that its label shows.
    for (int r = 1; r <= 5; ++r) {
        const QStringList texts = row(r);
        QList<int> numbers;
        for (int i = 0; i < 5; ++i) numbers << texts[i].toInt();
        QVERIFY2(numbers[0] >= 1 && numbers[4] <= 50, qPrintable(texts.join(' ')));
        for (int i = 1; i < 5; ++i) QVERIFY(numbers[i - 1] < numbers[i]);
        QVERIFY(texts[5].toInt() >= 1 && texts[5].toInt() < texts[6].toInt() && texts[6].toInt() <= 10);
        const int sum = numbers[0] + numbers[1] + numbers[2] + numbers[3] + numbers[4];
        QVERIFY(sum >= 50 && sum <= 200);
        QCOMPARE(w().slate().crossSumLabel(r)->text(), QString::number(sum));
    }
    // Rows beyond the requested count stay empty, and their cross-sum label reads 0.
    for (int r = 6; r <= 12; ++r) {
        QCOMPARE(row(r), QStringList(7, QString()));
        QCOMPARE(w().slate().crossSumLabel(r)->text(), QStringLiteral("0"));
    }
    // The slate was evaluated at the end: every calculated row has its hits text.
    QVERIFY(!w().slate().hitsLabel(1)->text().isEmpty());
    // The run keeps the pool it drew from; other tests count entries in it.
    QVERIFY(!w().calculation().lastPool().empty());
}

void CalculationTest::lockedRowsAndRowCountAreRespected() {
    // Three rows are requested while rows 5 and 7 are filled by hand and locked below.
    spin(Spin::Rows)->setPosition(3);
    const QStringList locked5 = {"1", "2", "3", "4", "5", "1", "2"}, locked7 = {"10", "20", "30", "40", "50", "3", "4"};
    for (int i = 0; i < 7; ++i) {
        w().slate().field(5, i)->setText(locked5[i]);
        w().slate().field(7, i)->setText(locked7[i]);
    }
    // A stale text, so the check at the end shows the evaluation rewrote the label: 1+2+3+4+5
    // gives 15.
    w().slate().crossSumLabel(5)->setText(QStringLiteral("alt"));
    QTest::mouseClick(p->find<QLabel>("Label33"), Qt::LeftButton);  // lock row 5
    QTest::mouseClick(p->find<QLabel>("Label46"), Qt::LeftButton);  // lock row 7
    calculate()->click();
    // The three new tips land in rows 1 to 3, skipping the locked rows. Row 4, row 6 and rows 8 to
    // 12 stay empty.
    for (int r : {1, 2, 3}) QVERIFY(!row(r)[0].isEmpty());
    for (int r : {4, 6, 8, 9, 10, 11, 12}) {
        QCOMPARE(row(r), QStringList(7, QString()));
        QCOMPARE(w().slate().crossSumLabel(r)->text(), QStringLiteral("0"));
    }
    QCOMPARE(row(5), locked5);
    QCOMPARE(row(7), locked7);
    QCOMPARE(w().slate().crossSumLabel(5)->text(), QStringLiteral("15"));  // the evaluation's cross sum
}

void CalculationTest::secondClickStopsTheRun() {
    makeImpossible();
    spin(Spin::Budget)->setPosition(30000);  // thirty million candidates: only the stop ends it
    // While the run works, no row can be edited by hand: the run would overwrite it.
    auto rowEditOpen = [this] {
        int open = 0;
        for (int r = 1; r <= 12; ++r) {
            // Per row, the edit button plus seven fields can be open, up to 8 per row. That is why
            // everything open again counts 12 * 8 = 96.
            const char* edit = tombolix::slateRows()[static_cast<std::size_t>(r - 1)].editButton;
            open += p->find<QToolButton>(QLatin1String(edit))->isEnabled();
            for (int i = 0; i < 7; ++i) open += !w().slate().field(r, i)->isReadOnly();
        }
        return open;
    };
    // Starts at -1 so the check fails if the sampling timer never fired.
    int openDuringRun = -1;
    // Both timers are set before the click because the click returns only after the run has ended.
    // They fire inside it: at 30 ms to sample the controls, at 50 ms to press the button a second
    // time.
    QTimer::singleShot(30, this, [&] { openDuringRun = rowEditOpen(); });
    QTimer::singleShot(50, calculate(), &QPushButton::click);
    calculate()->click();
    QCOMPARE(openDuringRun, 0);
    QCOMPARE(rowEditOpen(), 12 * 8);
    QCOMPARE(calculate()->text(), QStringLiteral("Tipps berechnen"));
    // Stopped before any row stood: the status says so, not that the tips were calculated.
    QCOMPARE(w().statusText(1), QStringLiteral("Berechnung gestoppt: 0 von 5 Tipps berechnet"));
    for (int r = 1; r <= 12; ++r) QCOMPARE(row(r)[0], QString());
    QVERIFY(!w().calculation().isRunning());
    // The actions that would change the slate or the draw file are back.
    QVERIFY(p->find<QPushButton>("BitBtn6")->isEnabled());
    QVERIFY(p->find<QToolButton>("SpeedButton11")->isEnabled());
}

void CalculationTest::closingTheWindowStopsTheRunFirst() {
    makeImpossible();
    spin(Spin::Budget)->setPosition(30000);
    // The close request arrives 50 ms into the run, while the click below is still inside it.
    QTimer::singleShot(50, &w(), &QWidget::close);
    calculate()->click();
    // The run has ended by the time the click returns. The window hides only afterwards, which
    // QTRY_VERIFY waits for.
    QVERIFY(!w().calculation().isRunning());
    QTRY_VERIFY(!w().isVisible());
    // The settings were stored with the options as they were before the run.
    QCOMPARE(p->storedSettings().readInt(tombolix::optionRow(Spin::Budget).settingName).value, 30000);
    QCOMPARE(p->storedSettings().readBool("Chekcbox8").value, false);
}

void CalculationTest::cancelledNumberChoiceEndsTheRun() {
    // Only the base numbers: 1 to 50 once and 1 once more.
    for (Check c : {Check::LastDrawLimit, Check::OverdueNumbers, Check::RareNumbers}) box(c)->setChecked(false);
    box(Check::ShowNumberChoice)->setChecked(true);
    bool calculationMode = false;
    // The handler answers the next dialog shown. It records whether the dialog opened in
    // calculation mode, with the "Rechnen" button visible, 50 ticked and 1 weighted "2", and then
    // rejects it.
    p->seam.dialogHandlers.enqueue([&](QDialog& d) {
        auto& dialog = dynamic_cast<NumberChoiceDialog&>(d);
        calculationMode = dialog.rechnenButton()->isVisibleTo(&dialog) && dialog.isTicked(50) &&
                          dialog.weight(1) == QStringLiteral("2");
        return int(QDialog::Rejected);
    });
    calculate()->click();
    QVERIFY(calculationMode);
    // A rejected choice leaves the slate untouched and the button back at its idle caption.
    QCOMPARE(row(1), QStringList(7, QString()));
    QCOMPARE(calculate()->text(), QStringLiteral("Tipps berechnen"));
    QVERIFY(w().slate().evaluationActive());

    // "&Rechnen" without changes keeps every number and adds one entry to each.
    p->seam.dialogHandlers.enqueue([](QDialog&) { return int(NumberChoiceDialog::kRechnen); });
    calculate()->click();
    const std::vector<int>& pool = w().calculation().lastPool();
    // The base pool held 1 twice and 50 once. One added entry each gives 3 and 2.
    QCOMPARE(std::count(pool.begin(), pool.end(), 1), 3L);
    QCOMPARE(std::count(pool.begin(), pool.end(), 50), 2L);
}

void CalculationTest::impossibleSettingsEndWithTheBudgetMessage() {
    makeImpossible();
    spin(Spin::Budget)->setPosition(2);  // a budget of 2000
    box(Check::ForcedPair)->setChecked(true);
    // The rarest Euro numbers: one pick each, so every candidate costs exactly 3 and the count
    // 1000 falls on a candidate (a count reached inside the Euro choice would not be seen).
    p->find<RadioGroup>("RadioGroup1")->setItemIndex(1);
    p->find<RadioGroup>("RadioGroup2")->setItemIndex(1);
    // Records every toggle of the forced-pair box. Exactly two are expected: off at half the
    // budget, then on again after the run.
    QSignalSpy pairSwitch(box(Check::ForcedPair), &QCheckBox::toggled);
    calculate()->click();
    QCOMPARE(w().statusText(1), QStringLiteral("Ändern Sie die Parameter um 12 Tipps zuberechnen"));
    // The forced pair was given up at half the budget, on screen at once, and comes back afterwards.
    QCOMPARE(pairSwitch.size(), 2);
    QCOMPARE(pairSwitch[0][0].toBool(), false);
    QVERIFY(box(Check::ForcedPair)->isChecked());
    QCOMPARE(spin(Spin::LastDrawLimit)->position(), 0);
    QCOMPARE(spin(Spin::DrawBeforeLimit)->position(), 1);
    for (int r = 1; r <= 12; ++r) QCOMPARE(row(r)[0], QString());
}

void CalculationTest::luckyNumberRepeatsTheSlate() {
    QList<QList<QStringList>> slates;
    for (int attempt = 0; attempt < 2; ++attempt) {
        // The same answer goes to the input box both times, so both passes seed alike and must
        // fill identical slates.
        p->seam.inputAnswers.enqueue(QStringLiteral("4711"));
        QTest::mouseClick(p->find<QToolButton>("SpeedButton13"), Qt::LeftButton);
        QCOMPARE(w().statusText(1), QStringLiteral("Glückszahl 4711 gesetzt"));
        calculate()->click();
        slates << slate();
    }
    QCOMPARE(p->seam.shown.last().caption, QStringLiteral("Ihre Glückszahl (1-99999999)?"));
    QCOMPARE(p->seam.shown.last().text, QStringLiteral("Geben Sie Ihre Glückszahl für den Zufallsgenerator ein!"));
    // Row 1 must hold a tip, so the equality below cannot pass on two empty slates.
    QVERIFY(!slates[0][0][0].isEmpty());
    QCOMPARE(slates[0], slates[1]);
}

void CalculationTest::windowAndHeadlessRunGiveTheSameTips() {
    spin(Spin::Rows)->setPosition(12);
    box(Check::FrequentNumbers)->setChecked(true);
    p->find<RadioGroup>("RadioGroup2")->setItemIndex(2);
    // The widgets' current values are read into the options before they are copied for the
    // headless run.
    w().options().readControls();
    tombolix::Berechnungsoptionen options = w().options().options();
    // The copy drops its change callback, so the headless run has nothing to call.
    options.onEngineChange = nullptr;
    const tombolix::DayNumber end = p->find<DatePicker>("DateTimePicker1")->day();

    // The window run and the headless run both start from seed 4711 and the same draws read back
    // from the stored file.
    tombolix::zufall().setSeed(4711);
    calculate()->click();

    tombolix::FixedHistory history(p->storedDraws());
    tombolix::Zufall random(4711);
    tombolix::HeadlessRunInput input;
    input.pickerDate = end;
    const auto headless = tombolix::runHeadless(options, history, tombolix::MessageTable(), random, input);
    for (int r = 1; r <= 12; ++r) {
        QStringList expected;
        for (const std::string& text : headless.slate[static_cast<std::size_t>(r - 1)])
            expected << QString::fromStdString(text);
        QCOMPARE(row(r), expected);
    }
    // Beyond the twelve rows, the closing status text must match too.
    QCOMPARE(w().statusText(1), QString::fromStdString(headless.closing));
}

void CalculationTest::luckyNumberThatIsNoNumberSeedsFromTheClock() {
    // Cleared so the check below shows that "abc" set no status text.
    w().setStatusText(1, QString());
    tombolix::zufall().setSeed(4711);
    p->seam.inputAnswers.enqueue(QStringLiteral("abc"));
    QTest::mouseClick(p->find<QToolButton>("SpeedButton13"), Qt::LeftButton);
    QCOMPARE(w().statusText(1), QString());
    // 4711 consumed one draw for the proposal; a clock seed lands elsewhere.
    tombolix::Zufall afterProposal(4711);
    // Had the non-number kept seed 4711, the global generator would stand where this one does
    // after its single draw. It must stand elsewhere.
    afterProposal.next(99999);
    QVERIFY(tombolix::zufall().seed() != afterProposal.seed());
}

void CalculationTest::spinButtonsKeepTheirLimitsConsistent() {
    // With MinimumOdd at 4, releasing the even control caps its maximum at 2 and pulls its
    // position down to that cap.
    spin(Spin::MinimumOdd)->setPosition(4);
    QTest::mousePress(spin(Spin::MinimumEven), Qt::LeftButton);
    QTest::mouseRelease(spin(Spin::MinimumEven), Qt::LeftButton);
    QCOMPARE(spin(Spin::MinimumEven)->maximum(), 2);
    QCOMPARE(spin(Spin::MinimumEven)->position(), 2);

    // Releasing OverlapMinimum at 3 raises OverlapMaximum's minimum to 3, so setting it to 0 is
    // clamped to 3.
    spin(Spin::OverlapMinimum)->setPosition(3);
    QTest::mouseRelease(spin(Spin::OverlapMinimum), Qt::LeftButton);
    QCOMPARE(spin(Spin::OverlapMaximum)->minimum(), 3);
    spin(Spin::OverlapMaximum)->setPosition(0);
    QCOMPARE(spin(Spin::OverlapMaximum)->position(), 3);
}

TOMBOLIX_UI_TEST(CalculationTest)
#include "calculation_test.moc"
