// The list view in the real main window: switching views, the list evaluation, a calculation that
// starts from the list, delete-all and the selection kept in step.
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <QWheelEvent>
#include <QScrollBar>
#include <QToolButton>

#include "core/base/random.h"
#include "core/draws/draw_file.h"
#include "ui/calc/calculation_controller.h"
#include "ui/draws/current_draw_controller.h"
#include "program_fixture.h"
#include "ui/slate/list_view_controller.h"
#include "ui/slate/slate_controller.h"
#include "ui/slate/tip_list_model.h"
#include "ui_test_registry.h"

class ListViewTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void switchingViewsFollowsTheAnswers();
    void drawStepsEvaluateTheList();
    void calculationFromTheListAppendsItsRows();
    void deleteAllEmptiesTheList();
    void selectionStaysInStep();
    void aLongListScrollsAsOneTable();
    void listEditOpensTheKeptFileAndReloadsIt();

private:
    MainWindow& w() { return p->window(); }
    ListViewController& list() { return w().listView(); }
    void click(const char* name) { p->find<QAbstractButton>(QLatin1String(name))->click(); }
    void setRow(int row, const QStringList& texts) {
        for (int i = 0; i < 7; ++i) w().slate().field(row, i)->setText(texts.value(i));
    }
    QStringList results() const {
        QStringList texts;
        auto& model = p->window().listView().results();
        for (int i = 0; i < model.rowCount(); ++i) texts << model.text(i);
        return texts;
    }

    std::unique_ptr<ProgramFixture> p;
};

// Two draws: 05.06.2015 1 7 12 33 40 with Euro 4 and 9, 12.06.2015 3 12 17 40 44 with Euro 5 and 7.
void ListViewTest::init() {
    p = std::make_unique<ProgramFixture>();
    p->writeDraws({{5, 6, 2015, 1, 7, 12, 33, 40, 4, 9}, {12, 6, 2015, 3, 12, 17, 40, 44, 5, 7}});
    p->start();
}

void ListViewTest::switchingViewsFollowsTheAnswers() {
    setRow(1, {"3", "12", "17", "40", "44", "5", "7"});
    setRow(2, {"", "12", "17", "40", "44", "5", "7"});  // no first number: not copied
    setRow(3, {"1", "2", "3", "4", "5", "6", "8"});
    p->seam.questionAnswers << true << true;
    click("Listenansicht");
    QVERIFY(list().isShown());
    QVERIFY(p->find<QWidget>("Tippschein")->isHidden() || !p->find<QWidget>("Tippschein")->isVisible());
    const QStringList asked = p->seam.texts("question");
    QCOMPARE(asked.mid(asked.size() - 2),
             (QStringList{"Sollen die Tipps übertragen werden", "Soll die Liste vorher gelöscht werden?"}));
    QCOMPARE(list().lines(), (std::vector<std::string>{"3\t12\t17\t40\t44\t\t\t5\t7", "1\t2\t3\t4\t5\t\t\t6\t8"}));
    QCOMPARE(results(), (QStringList{"5+2", "1"}));

    click("Standardansicht");
    QVERIFY(!list().isShown());
    QVERIFY(p->find<QWidget>("Tippschein")->isVisible());

    // No: the list comes back as it was, evaluated again.
    p->seam.questionAnswers << false;
    click("Listenansicht");
    QCOMPARE(list().lines().size(), std::size_t(2));
    QCOMPARE(results(), (QStringList{"5+2", "1"}));

    // Yes, then keep the list: the slate's rows are appended.
    click("Standardansicht");
    p->seam.questionAnswers << true << false;
    click("Listenansicht");
    QCOMPARE(list().lines().size(), std::size_t(4));
    QCOMPARE(results().size(), 4);
}

void ListViewTest::drawStepsEvaluateTheList() {
    p->seam.questionAnswers << false;
    click("Listenansicht");
    list().tips().append({"3\t12\t17\t40\t44\t\t\t5\t7", "1\t7\t12\t33\t40\t4\t9", "x", ""});
    click("SpeedButton5");  // the latest draw: 12.06.2015
    QCOMPARE(results(), (QStringList{"5+2", "2", "0", "0"}));
    QCOMPARE(w().slate().classCounts().at(5, 2), 1);
    QCOMPARE(p->seam.count("sound"), 1);  // one sound, however many lines win

    click("SpeedButton6");  // 05.06.2015
    QCOMPARE(results(), (QStringList{"2", "5+2", "0", "0"}));
    QCOMPARE(w().slate().classCounts().at(0, 0), 2);
}

void ListViewTest::calculationFromTheListAppendsItsRows() {
    // A long history, so the default options find their rows.
    p = std::make_unique<ProgramFixture>();
    const tombolix::DrawFile file(p->folder().toStdString());
    file.create(tombolix::makeDemoHistory(tombolix::dayNumber(2026, 12, 11)));
    p->start(tombolix::dayNumber(2026, 12, 12));
    p->seam.questionAnswers << false;
    click("Listenansicht");
    list().tips().append({"3\t12\t17\t40\t44\t5\t7"});
    tombolix::zufall().setSeed(4711);
    click("BitBtn4");
    QVERIFY(list().isShown());
    QCOMPARE(list().lines().size(), std::size_t(1 + 5));  // five rows requested by default
    QCOMPARE(list().lines()[0], std::string("3\t12\t17\t40\t44\t5\t7"));
    for (std::size_t i = 1; i < list().lines().size(); ++i)
        QVERIFY(list().lines()[i].find("\t\t\t") != std::string::npos);
    QCOMPARE(results().size(), 6);

    // A line that is no tip stops the run before it starts, with the message.
    list().tips().append({"1\t2\tdrei\t4\t5\t6\t7"});
    click("BitBtn4");
    QVERIFY(p->seam.texts("message").last().contains("drei"));
    QVERIFY(list().isShown());
    QCOMPARE(list().lines().size(), std::size_t(7));
}

void ListViewTest::deleteAllEmptiesTheList() {
    setRow(1, {"3", "12", "17", "40", "44", "5", "7"});
    p->seam.questionAnswers << true << false;
    click("Listenansicht");
    QCOMPARE(list().lines().size(), std::size_t(1));
    p->seam.questionAnswers << true;
    click("SpeedButton11");
    QVERIFY(list().tips().empty());
    QCOMPARE(results().size(), 0);
    QCOMPARE(w().slate().field(1, 0)->text(), QStringLiteral("3"));  // the rows are not touched
}

void ListViewTest::selectionStaysInStep() {
    p->seam.questionAnswers << false;
    click("Listenansicht");
    list().tips().append({"1\t2\t3\t4\t5\t6\t7", "8\t9\t10\t11\t12\t1\t2", "13\t14\t15\t16\t17\t3\t4",
                          "18\t19\t20\t21\t22\t5\t6", "23\t24\t25\t26\t27\t7\t8"});
    list().evaluate();
    auto* tips = p->find<QListView>("Gewinnzahlen");
    auto* results = p->find<QListView>("Gewinne");
    QCoreApplication::processEvents();
    QTest::mouseClick(results->viewport(), Qt::LeftButton, {}, results->visualRect(results->model()->index(4, 0)).center());
    QCOMPARE(tips->currentIndex().row(), 4);
    QTest::mouseClick(tips->viewport(), Qt::LeftButton, {}, tips->visualRect(tips->model()->index(1, 0)).center());
    QCOMPARE(results->currentIndex().row(), 1);

    // A double click saves the list as a tip file and shows its text (never the program, which the desktop
    // would open for a tip file).
    const QString file = p->folder() + "doppelt.vlt";
    p->seam.fileAnswers.enqueue(file);
    QTest::mouseDClick(tips->viewport(), Qt::LeftButton, {}, tips->visualRect(tips->model()->index(1, 0)).center());
    QCOMPARE(p->seam.texts("report").last(), file);
    QCOMPARE(p->seam.count("external"), 0);
    QVERIFY(QFile::exists(file));
}

// With many lines, the results stand beside their tips however the list is moved: a click, Ctrl+End, the
// wheel, the scroll bar of either list.
void ListViewTest::aLongListScrollsAsOneTable() {
    p->seam.questionAnswers << false;
    click("Listenansicht");
    std::vector<std::string> lines;
    for (int i = 0; i < 2000; ++i) lines.push_back(std::to_string(i % 45 + 1) + "\t46\t47\t48\t49\t\t\t" + std::to_string(i % 9 + 1) + "\t10");
    list().tips().append(lines);
    list().evaluate();
    auto* tips = p->find<QListView>("Gewinnzahlen");
    auto* results = p->find<QListView>("Gewinne");
    QCoreApplication::processEvents();
    auto inStep = [&] {
        return tips->verticalScrollBar()->value() == results->verticalScrollBar()->value() &&
               tips->currentIndex().row() == results->currentIndex().row();
    };
    QTest::mouseClick(tips->viewport(), Qt::LeftButton, {}, tips->visualRect(tips->model()->index(0, 0)).center());
    QTest::keyClick(tips, Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(tips->currentIndex().row(), 1999);
    QVERIFY(inStep());
    QVERIFY(results->verticalScrollBar()->value() > 0);
    QTest::keyClick(results, Qt::Key_PageUp);
    QVERIFY(inStep());
    QWheelEvent wheel(QPointF(5, 5), tips->viewport()->mapToGlobal(QPointF(5, 5)), {}, {0, 360}, Qt::NoButton, {},
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(tips->viewport(), &wheel);
    QCOMPARE(results->verticalScrollBar()->value(), tips->verticalScrollBar()->value());
    results->verticalScrollBar()->setValue(1000);
    QCOMPARE(tips->verticalScrollBar()->value(), 1000);
    // The line at the top of each list is the same line.
    QCOMPARE(tips->indexAt(QPoint(5, 5)).row(), results->indexAt(QPoint(5, 5)).row());
}

void ListViewTest::listEditOpensTheKeptFileAndReloadsIt() {
    p->seam.questionAnswers << false;
    click("Listenansicht");
    list().tips().append({"1\t2\t3\t4\t5\t6\t7"});
    const QString kept = p->folder() + "gewinnzahlen.txt";
    p->seam.questionAnswers << false;  // not reloaded
    click("SpeedButton28");
    QCOMPARE(p->seam.texts("external").last(), kept);
    QCOMPARE(p->seam.texts("question").last(), QStringLiteral("Soll die Liste jetzt neu geladen werden?"));
    QFile file(kept);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("1\t2\t3\t4\t5\t6\t7\r\n"));
    file.close();

    // The user edits the file in the editor, then answers Yes: the list is the file's, not yet evaluated.
    p->seam.onExternal = [](const QString& target) {
        QFile edited(target);
        QVERIFY(edited.open(QIODevice::WriteOnly));
        edited.write("8\t9\t10\t11\t12\t1\t2\r\n13\t14\t15\t16\t17\t3\t4\r\n");
    };
    p->seam.questionAnswers << true;
    click("SpeedButton28");
    QCOMPARE(list().lines(), (std::vector<std::string>{"8\t9\t10\t11\t12\t1\t2", "13\t14\t15\t16\t17\t3\t4"}));
    QCOMPARE(results().size(), 0);

    // No editor on the machine: the seam has said so, and there is nothing to reload.
    p->seam.onExternal = nullptr;
    p->seam.openSucceeds = false;
    const int questions = p->seam.count("question");
    click("SpeedButton28");
    QCOMPARE(p->seam.count("question"), questions);
    QCOMPARE(list().lines().size(), std::size_t(2));
}

TOMBOLIX_UI_TEST(ListViewTest)
#include "list_view_test.moc"
