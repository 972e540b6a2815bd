// The tip slate in the real main window: input rules, locks, row edit, delete-all and the evaluation.
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "core/base/random.h"
#include "ui/calc/calculation_controller.h"
#include "ui/dialogs/number_choice_dialog.h"
#include "ui/draws/current_draw_controller.h"
#include "program_fixture.h"
#include "ui/slate/slate_controller.h"
#include "ui_test_registry.h"

// Each slot gets a fresh ProgramFixture from init, because QtTest calls init before every test
// function, so locks, texts and seam queues never carry from one slot to the next.
class SlateTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void typingKeepsOnlyValidNumbers_data();
    void typingKeepsOnlyValidNumbers();
    void euroFieldsFollowTheLargestEuroNumber();
    void rowLabelTogglesTheLock();
    void evaluationMarksHitsAndReturnsTheBestCode();
    void leavingAFieldEvaluatesOnlyWhenActive();
    void rowEditWritesTheCheckedNumbers();
    void rowEditCompletesMissingEuroNumbers();
    void randomPickTakesSixPressesForFiveDistinctNumbers();
    void numberListsAreSavedAndLoaded();
    void deleteAllAsksAndKeepsLockedRows();

private:
    QLineEdit* field(const char* name) const { return p->find<QLineEdit>(QLatin1String(name)); }
    void setRow(int row, const QStringList& texts);
    QStringList rowTexts(int row) const;

    std::unique_ptr<ProgramFixture> p;
};

// Building the fixture in init rather than in each slot gives every test the same folder state:
// one draw file and no edits.
void SlateTest::init() {
    p = std::make_unique<ProgramFixture>();
    // One draw is written, given as day, month, year, five numbers and two Euro numbers, so that
    // evaluation in every slot compares against the same current draw.
    p->writeDraws({{5, 6, 2015, 1, 7, 12, 33, 40, 4, 9}});
}

// The fields are filled by setText, not by typing, so the typing rules tested below are bypassed
// and any text can be placed. QStringList::value returns an empty string past the end, so a
// shorter list clears the remaining fields.
void SlateTest::setRow(int row, const QStringList& texts) {
    for (int i = 0; i < 7; ++i) p->window().slate().field(row, i)->setText(texts.value(i));
}

// Reads the seven fields back in column order: main numbers in columns 0 to 4, Euro numbers in 5
// and 6. This lets a whole row be compared at once, including the sorting that evaluation applies.
QStringList SlateTest::rowTexts(int row) const {
    QStringList texts;
    for (int i = 0; i < 7; ++i) texts << p->window().slate().field(row, i)->text();
    return texts;
}

// Each row holds the keys typed into the first field and the text left behind. Per these cases, a
// key that cannot continue a valid number after a digit empties the field instead of keeping the
// digit. "51" gives an empty field, since 51 is over 50. A leading letter or minus is simply
// dropped.
void SlateTest::typingKeepsOnlyValidNumbers_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");
    QTest::newRow("5 then 1") << "51" << "";
    QTest::newRow("1 then 2") << "12" << "12";
    QTest::newRow("leading zero") << "07" << "7";
    QTest::newRow("fifty") << "50" << "50";
    QTest::newRow("a letter after a digit") << "a4b" << "";
    QTest::newRow("a digit after a letter") << "b4" << "4";
    QTest::newRow("minus") << "-3" << "3";
}

// keyClicks sends one key event per character, so the input rule runs after every keystroke rather
// than on the finished string.
void SlateTest::typingKeepsOnlyValidNumbers() {
    QFETCH(QString, keys);
    QFETCH(QString, text);
    p->start();
    QTest::keyClicks(field("Edit1"), keys);
    QCOMPARE(field("Edit1")->text(), text);
}

// At the default start the tenth Euro number is accepted. After starting again on a day before
// 2014-10-04, 9 is refused and 8 is accepted, matching eurozahlMax checked in the start-up test.
void SlateTest::euroFieldsFollowTheLargestEuroNumber() {
    p->start();
    QTest::keyClicks(field("Edit6"), QStringLiteral("10"));
    QCOMPARE(field("Edit6")->text(), QStringLiteral("10"));
    QTest::keyClicks(field("Edit93"), QStringLiteral("9"));
    QCOMPARE(field("Edit93")->text(), QStringLiteral("9"));

    p->start(tombolix::dayNumber(2014, 6, 1));  // before the tenth Euro number existed
    // Field texts can be restored by a second start, as the restart test shows, so the field is
    // emptied first to make the typed 9 the whole text.
    field("Edit6")->clear();
    QTest::keyClicks(field("Edit6"), QStringLiteral("9"));
    QCOMPARE(field("Edit6")->text(), QString());
    QTest::keyClicks(field("Edit6"), QStringLiteral("8"));
    QCOMPARE(field("Edit6")->text(), QStringLiteral("8"));
}

// Label30 is the label of row 2, as the lock checks show. A click toggles the lock, and a locked
// row's label turns red.
void SlateTest::rowLabelTogglesTheLock() {
    MainWindow& w = p->start();
    auto* label = p->find<QLabel>("Label30");
    QCOMPARE(label->cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(!w.slate().isLocked(2));
    QTest::mouseClick(label, Qt::LeftButton);
    QVERIFY(w.slate().isLocked(2));
    QVERIFY(SlateController::isRed(label));
    QTest::mouseClick(label, Qt::LeftButton);
    QVERIFY(!w.slate().isLocked(2));
    // From the keyboard: Ctrl+L in any field of the row; the field keeps its text.
    QLineEdit* field = w.slate().field(2, 6);
    // A text is set before Ctrl+L so that the shortcut can be shown to leave the field's content
    // alone instead of inserting a letter.
    field->setText(QStringLiteral("4"));
    QTest::keyClick(field, Qt::Key_L, Qt::ControlModifier);
    QVERIFY(w.slate().isLocked(2));
    QVERIFY(!w.slate().isLocked(1) && !w.slate().isLocked(3));
    QCOMPARE(field->text(), QStringLiteral("4"));
    // Ctrl+L in another column of the same row unlocks the row again, so the shortcut acts on the
    // row, not on the field.
    QTest::keyClick(w.slate().field(2, 0), Qt::Key_L, Qt::ControlModifier);
    QVERIFY(!w.slate().isLocked(2));
}

void SlateTest::evaluationMarksHitsAndReturnsTheBestCode() {
    MainWindow& w = p->start();  // the current draw: 1 7 12 33 40, Euro 4 and 9
    // Row 1 after evaluation is sorted to 3 12 25 40 49. It hits 12 and 40, and its first Euro
    // field holds 9, which is in the draw: "2 + S1". Its cross sum is 3+12+25+40+49 = 129, over
    // the main numbers only.
    setRow(1, {"40", "12", "3", "25", "49", "9", "5"});
    setRow(2, {"1", "7", "12", "33", "41", "1", "2"});
    setRow(3, {"2", "6", "8", "10", "11", "", ""});
    setRow(4, {"1", "7", "", "", "", "4", "9"});
    // The row 4 label gets a marker text so the test can tell whether evaluation rewrote the cross
    // sum of an incomplete row.
    p->window().slate().crossSumLabel(4)->setText(QStringLiteral("alt"));

    QCOMPARE(w.slate().evaluate(), 400);
    SlateController& s = w.slate();
    // Only the five main numbers are sorted; the Euro columns keep their entered order, 9 then 5.
    QCOMPARE(rowTexts(1), (QStringList{"3", "12", "25", "40", "49", "9", "5"}));
    QCOMPARE(s.hitsLabel(1)->text(), QStringLiteral("2 + S1"));
    QVERIFY(SlateController::isRed(s.hitsLabel(1)));
    const QList<bool> hits1 = {false, true, false, true, false, true, false};
    for (int i = 0; i < 7; ++i) QCOMPARE(SlateController::isHit(s.field(1, i)), hits1[i]);
    QCOMPARE(s.crossSumLabel(1)->text(), QStringLiteral("129"));

    // Row 2 hits 1, 7, 12 and 33, with no Euro number in the draw, giving "4" in red. Row 3 hits
    // nothing, so its label shows "0" and is not red.
    QCOMPARE(s.hitsLabel(2)->text(), QStringLiteral("4"));
    QVERIFY(SlateController::isRed(s.hitsLabel(2)));
    QCOMPARE(s.hitsLabel(3)->text(), QStringLiteral("0"));
    QVERIFY(!SlateController::isRed(s.hitsLabel(3)));
    // An incomplete row: no hits text, no marks, the cross sum it showed.
    QCOMPARE(s.hitsLabel(4)->text(), QString());
    QVERIFY(!SlateController::isHit(s.field(4, 5)));
    QCOMPARE(s.crossSumLabel(4)->text(), QStringLiteral("alt"));

    // The counts follow the rows: row 1 adds to (2, 1), row 2 to (4, 0) and row 3 to (0, 0). The
    // incomplete row 4 is not counted.
    QCOMPARE(w.slate().classCounts().at(2, 1), 1);
    QCOMPARE(w.slate().classCounts().at(4, 0), 1);
    QCOMPARE(w.slate().classCounts().at(0, 0), 1);
    QCOMPARE(p->seam.count("sound"), 2);  // one per winning row
    QVERIFY(p->seam.texts("sound").first().endsWith("yippee.wav"));
}

void SlateTest::leavingAFieldEvaluatesOnlyWhenActive() {
    MainWindow& w = p->start();
    setRow(1, {"40", "33", "12", "7", "1", "4", "9"});
    // The focus-out event is sent directly, so the check does not depend on which widget the test
    // platform gives focus.
    QFocusEvent out(QEvent::FocusOut);
    // With evaluation off, leaving a field neither labels hits nor sorts: Edit1, the first field
    // of row 1, still reads 40.
    w.slate().setEvaluationActive(false);
    QCoreApplication::sendEvent(field("Edit1"), &out);
    QCOMPARE(w.slate().hitsLabel(1)->text(), QString());
    QCOMPARE(field("Edit1")->text(), QStringLiteral("40"));

    w.slate().setEvaluationActive(true);
    QCoreApplication::sendEvent(field("Edit1"), &out);
    // With evaluation on, the same event evaluates row 1. All five main numbers and both Euro
    // numbers hit, and sorting puts 1 into Edit1.
    QCOMPARE(w.slate().hitsLabel(1)->text(), QStringLiteral("5 + S1 + S2"));
    QCOMPARE(field("Edit1")->text(), QStringLiteral("1"));
}

void SlateTest::rowEditWritesTheCheckedNumbers() {
    MainWindow& w = p->start();
    setRow(5, {"8", "9", "10", "44", "45", "3", "4"});
    QString caption;
    QList<int> marked;
    bool rowEditMode = false;
    // The queued handler is given the dialog in place of user interaction, and the int it returns
    // serves as the dialog's result. It records what the dialog showed on opening, then leaves
    // only 30, 2 and 17 ticked.
    p->seam.dialogHandlers.enqueue([&](QDialog& d) {
        auto& dialog = dynamic_cast<NumberChoiceDialog&>(d);
        caption = dialog.windowTitle();
        for (int n = 1; n <= 50; ++n)
            if (dialog.isTicked(n) && dialog.isMarked(n)) marked << n;
        // Row-edit mode is told apart from calculation mode by which of the two buttons is visible
        // inside the dialog.
        rowEditMode = dialog.zufallButton()->isVisibleTo(&dialog) && !dialog.rechnenButton()->isVisibleTo(&dialog);
        dialog.clearAll();
        for (int n : {30, 2, 17}) dialog.setTicked(n, true);
        return int(QDialog::Accepted);
    });
    QTest::mouseClick(p->find<QToolButton>("Tipp5Edit"), Qt::LeftButton);
    QCOMPARE(caption, QStringLiteral("5.Tipp bearbeiten"));
    QVERIFY(rowEditMode);
    // On opening, the dialog ticks and marks exactly the row's five main numbers.
    QCOMPARE(marked, (QList<int>{8, 9, 10, 44, 45}));
    // With three numbers ticked, the row gets them sorted, followed by 44 and 45 from the old row.
    // The Euro columns are untouched.
    QCOMPARE(rowTexts(5), (QStringList{"2", "17", "30", "44", "45", "3", "4"}));
    // Back in calculation mode for the next user of the dialog.
    QVERIFY(w.numberChoice().rechnenButton()->isVisibleTo(&w.numberChoice()));
    // The row edit restores the calculation caption and buttons, so a later calculation does not
    // open the dialog in row-edit mode.
    QCOMPARE(w.numberChoice().windowTitle(), QStringLiteral("Zahlen für Berechnung wählen"));

    // This handler does not clear. The ticks set on opening (2 17 30 44 45) join the seven new
    // ones, and the row receives the five smallest of them: 1 2 3 5 7.
    p->seam.dialogHandlers.enqueue([&](QDialog& d) {
        auto& dialog = dynamic_cast<NumberChoiceDialog&>(d);
        for (int n : {1, 3, 5, 7, 9, 11, 13}) dialog.setTicked(n, true);
        return int(QDialog::Accepted);
    });
    QTest::mouseClick(p->find<QToolButton>("Tipp5Edit"), Qt::LeftButton);
    QCOMPARE(rowTexts(5), (QStringList{"1", "2", "3", "5", "7", "3", "4"}));

    // A rejected dialog writes nothing back, even though every tick was cleared before closing.
    p->seam.dialogHandlers.enqueue([&](QDialog& d) {
        dynamic_cast<NumberChoiceDialog&>(d).clearAll();
        return int(QDialog::Rejected);
    });
    QTest::mouseClick(p->find<QToolButton>("Tipp5Edit"), Qt::LeftButton);
    QCOMPARE(rowTexts(5), (QStringList{"1", "2", "3", "5", "7", "3", "4"}));
}

void SlateTest::rowEditCompletesMissingEuroNumbers() {
    MainWindow& w = p->start();
    // Several seeds make the random Euro completion vary. Each time, the row starts with an empty
    // first Euro field and 6 in the second.
    for (int seed : {1, 2, 3, 4711, 99}) {
        setRow(12, {"1", "2", "3", "4", "5", "", "6"});
        tombolix::zufall().setSeed(static_cast<std::uint32_t>(seed));
        // Accepting without changes triggers the completion. Edit79 and Edit104 are read as the
        // row's two Euro fields.
        p->seam.dialogHandlers.enqueue([](QDialog&) { return int(QDialog::Accepted); });
        QTest::mouseClick(p->find<QToolButton>("Tipp12Edit"), Qt::LeftButton);
        const int first = field("Edit79")->text().toInt();
        const int second = field("Edit104")->text().toInt();
        // Both Euro numbers are refilled in ascending order within 1 to 8, replacing the entered 6
        // rather than building around it.
        QVERIFY(first >= 1 && first < second && second <= 8);
    }
    // A row whose first Euro number is there keeps both.
    setRow(12, {"1", "2", "3", "4", "5", "9", ""});
    // This row's first Euro number is set to 9 and its second is left empty; accepting leaves both
    // Euro fields as they were.
    p->seam.dialogHandlers.enqueue([](QDialog&) { return int(QDialog::Accepted); });
    QTest::mouseClick(p->find<QToolButton>("Tipp12Edit"), Qt::LeftButton);
    QCOMPARE(rowTexts(12).mid(5), (QStringList{"9", ""}));
    Q_UNUSED(w);
}

void SlateTest::randomPickTakesSixPressesForFiveDistinctNumbers() {
    p->start();
    QList<int> picked;
    QStringList captions;
    QString idleCaption;
    bool stillPicking = true;
    // Each press calls pickAtRandom. While a pick is running, two redraws advance it, and the
    // button caption is recorded.
    p->seam.dialogHandlers.enqueue([&](QDialog& d) {
        auto& dialog = dynamic_cast<NumberChoiceDialog&>(d);
        for (int press = 1; press <= 6; ++press) {
            dialog.pickAtRandom();
            if (dialog.isPicking()) {
                dialog.redrawPicks();
                dialog.redrawPicks();
                captions << dialog.zufallButton()->text();
            }
        }
        for (int n = 1; n <= 50; ++n)
            if (dialog.isTicked(n)) picked << n;
        // After six presses, picking must have ended. The first five presses each leave a running
        // pick numbered 1 to 5, and the sixth ends it.
        stillPicking = dialog.isPicking();
        idleCaption = dialog.zufallButton()->text();
        return int(QDialog::Accepted);
    });
    QTest::mouseClick(p->find<QToolButton>("Tipp1Edit"), Qt::LeftButton);
    QVERIFY(!stillPicking);
    QCOMPARE(idleCaption, QStringLiteral("Zufall"));
    // The caption counts the running pick, "n Stopp", and returns to "Zufall" once picking ends.
    QCOMPARE(captions, (QStringList{"1 Stopp", "2 Stopp", "3 Stopp", "4 Stopp", "5 Stopp"}));
    QCOMPARE(picked.size(), 5);
    QStringList expected;
    for (int n : picked) expected << QString::number(n);
    // The five distinct picks are collected in ascending order, and the row's main fields show
    // them in that same order.
    QCOMPARE(rowTexts(1).mid(0, 5), expected);
}

void SlateTest::numberListsAreSavedAndLoaded() {
    MainWindow& w = p->start();
    NumberChoiceDialog& dialog = w.numberChoice();
    dialog.clearAll();
    dialog.setTicked(7, true);
    // Number 7 is ticked with an empty weight; on save it is written as 1, the same as an explicit
    // weight of 1.
    dialog.setWeight(7, QString());
    dialog.setTicked(20, true);
    dialog.setWeight(20, QStringLiteral("3"));
    // The queued file answer stands for the path the user would choose; saveList appends ".vlw" to
    // it.
    const QString file = p->folder() + "liste";
    p->seam.fileAnswers.enqueue(file);
    dialog.saveList();
    // The file dialog opens in the program folder.
    QVERIFY2(p->seam.shown.last().text.startsWith(w.programFolder()), qPrintable(p->seam.shown.last().text));
    QFile saved(file + ".vlw");
    QVERIFY(saved.open(QIODevice::ReadOnly));
    // Splitting on LF leaves a trailing CR on each of the fifty lines and an empty 51st piece
    // after the last line end.
    const QList<QByteArray> lines = saved.readAll().split('\n');
    QCOMPARE(lines.size(), 51);  // fifty lines, each ending in CR LF
    // Line n-1 belongs to number n: lines[6] is number 7 with weight 1, lines[19] is number 20
    // with weight 3, and an unticked number writes only CR.
    QCOMPARE(lines[6], QByteArray("1\r"));
    QCOMPARE(lines[19], QByteArray("3\r"));
    QCOMPARE(lines[0], QByteArray("\r"));

    // Every number is ticked and 31 is given weight 5 before loading, so the load must replace
    // both ticks and weights instead of merging.
    dialog.clearAll();
    for (int n = 1; n <= 50; ++n) dialog.setTicked(n, true);
    dialog.setWeight(31, QStringLiteral("5"));
    p->seam.fileAnswers.enqueue(file + ".vlw");
    dialog.loadList();
    QVERIFY(p->seam.shown.last().text.startsWith(w.programFolder()));
    QVERIFY(dialog.isTicked(7) && dialog.isTicked(20) && !dialog.isTicked(1) && !dialog.isTicked(31));
    QCOMPARE(dialog.weight(20), QStringLiteral("3"));
    // Number 31 is unticked in the file, and its weight is reset to 1 rather than kept at 5.
    QCOMPARE(dialog.weight(31), QStringLiteral("1"));
}

void SlateTest::deleteAllAsksAndKeepsLockedRows() {
    MainWindow& w = p->start();
    setRow(1, {"1", "2", "3", "4", "5", "1", "2"});
    setRow(2, {"6", "7", "8", "9", "10", "3", "4"});
    // Evaluating first puts hit marks on the rows, so the delete can be seen to clear marks on
    // unlocked rows and keep them on locked ones.
    w.slate().evaluate();
    QTest::mouseClick(p->find<QLabel>("Label30"), Qt::LeftButton);  // lock row 2

    // The first question is answered no: the message and caption are shown, but nothing is
    // cleared.
    p->seam.questionAnswers.enqueue(false);
    QTest::mouseClick(p->find<QToolButton>("SpeedButton11"), Qt::LeftButton);
    QCOMPARE(p->seam.shown.last().text, QStringLiteral("Alle Tipps löschen?"));
    QCOMPARE(p->seam.shown.last().caption, QStringLiteral("Löschen"));
    QCOMPARE(rowTexts(1).first(), QStringLiteral("1"));

    p->seam.questionAnswers.enqueue(true);
    QTest::mouseClick(p->find<QToolButton>("SpeedButton11"), Qt::LeftButton);
    // Answering yes clears every field, the hits label and the marks of unlocked row 1.
    QCOMPARE(rowTexts(1), QStringList(7, QString()));
    QCOMPARE(w.slate().hitsLabel(1)->text(), QString());
    QVERIFY(!SlateController::isHit(w.slate().field(1, 0)));
    // Locked row 2 keeps its text and its hit mark on 7.
    QCOMPARE(rowTexts(2).first(), QStringLiteral("6"));
    QVERIFY(SlateController::isHit(w.slate().field(2, 1)));

    // While the calculate button reads "Stoppen", delete-all asks nothing.
    const int questions = p->seam.count("question");
    // Only the button text is set, which is enough to put delete-all into its no-question path.
    p->find<QPushButton>("BitBtn4")->setText(QStringLiteral("Stoppen"));
    QTest::mouseClick(p->find<QLabel>("Label30"), Qt::LeftButton);  // unlock row 2
    QTest::mouseClick(p->find<QToolButton>("SpeedButton11"), Qt::LeftButton);
    // No new question is counted, yet row 2, now unlocked, is cleared.
    QCOMPARE(p->seam.count("question"), questions);
    QCOMPARE(rowTexts(2), QStringList(7, QString()));
}

TOMBOLIX_UI_TEST(SlateTest)
#include "slate_test.moc"
