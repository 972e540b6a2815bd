// Start-up and close of the real main window: design defaults, restore, guarded groups, window size.
#include <sys/stat.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>

#include "core/settings/window_state.h"
#include "ui/calc/calculation_controller.h"
#include "ui/draws/current_draw_controller.h"
#include "core/draws/draw_file.h"
#include "program_fixture.h"
#include "ui/slate/list_view_controller.h"
#include "ui/slate/slate_controller.h"
#include "ui/slate/tip_list_model.h"
#include "ui/widgets/date_picker.h"
#include "ui/widgets/radio_group.h"
#include "ui/widgets/up_down.h"
#include "ui_test_registry.h"

using tombolix::SettingsStore;

// Each slot builds its own ProgramFixture, so no init is needed. start, restart and close drive
// the window's life, while writeSettings and storedSettings prepare and read the settings file
// around it.
class StartupTest : public QObject {
    Q_OBJECT

private slots:
    void firstStartShowsDesignDefaults();
    void changedValuesComeBackAfterRestart();
    void wrongTypeStopsOnlyItsGuardedGroup();
    void unreadableRadioGroupIsResetAndStartUpCompletes();
    void recentOrFutureStartDateFallsBackToFirstDraw_data();
    void recentOrFutureStartDateFallsBackToFirstDraw();
    void upDown6KeepsSixOrSevenOnlyWithEuroNumbers_data();
    void upDown6KeepsSixOrSevenOnlyWithEuroNumbers();
    void maximisedWindowKeepsStoredSize();
    void storedHeightScalesPagesOnce();
    void scaledPagesStayReadableAndTidy();
    void tipListIsKeptAcrossStarts();
    void closingStandardViewAsksBeforeSavingTipList();
    void unwritableTipListStillStoresTheSettings();
    void unwritableSettingsAreSaidAtClose();
    void oldDrawFileIsMigratedAndDamagedFileReported();
    void unreadableSettingsAreReportedAndNeverOverwritten();
    void aSecondProgramOnTheFolderIsReported();
    void drawsWithoutARealDateAreReportedOnce();
    void anUnreadableDrawFileIsReportedAndNotReplaced();
    void linksAndHintsGoThroughTheSeam();
    void menuCarriesItsShortcuts();
};

// With no settings file and no draw file, every control shows its design value, and the missing
// draws are reported once.
void StartupTest::firstStartShowsDesignDefaults() {
    ProgramFixture p;
    MainWindow& w = p.start();

    QCOMPARE(w.windowTitle(), QStringLiteral("Varnholts RavaDerizad"));
    auto* pages = p.find<QTabWidget>(QStringLiteral("PageControl1"));
    QStringList tabs;
    for (int i = 0; i < pages->count(); ++i) tabs << pages->tabText(i);
    QCOMPARE(tabs, (QStringList{"Tipp-Übersicht", "Berechnung", "Diagramm", "Datenbank", "Internet-Optionen"}));
    auto* sub = p.find<QTabWidget>(QStringLiteral("PageControl2"));
    QCOMPARE(sub->count(), 5);
    QCOMPARE(sub->tabText(1), QStringLiteral("Schein Optimierung"));

    QVERIFY(p.find<QCheckBox>("CheckBox14")->isChecked());
    QVERIFY(!p.find<QCheckBox>("CheckBox2")->isChecked());
    QCOMPARE(p.find<UpDown>("UpDown7")->position(), 50);
    QCOMPARE(p.find<QLineEdit>("Edit55")->text(), QStringLiteral("50"));
    QCOMPARE(p.find<UpDown>("UpDown1")->position(), 50);
    QCOMPARE(p.find<UpDown>("UpDown8")->position(), 5);
    QCOMPARE(p.find<RadioGroup>("RadioGroup2")->itemIndex(), 0);
    QCOMPARE(p.find<QLineEdit>("Edit104")->text(), QString());
    QVERIFY(p.find<QWidget>("Gewinnzahlen")->isHidden());
    QCOMPARE(p.find<QLineEdit>("ProxyPortEdit")->text(), QStringLiteral("80"));
    QCOMPARE(p.find<DatePicker>("DateTimePicker2")->day(), tombolix::kFirstDrawDay);
    QCOMPARE(p.find<DatePicker>("DateTimePicker1")->day(), w.today());
    QVERIFY(w.slate().evaluationActive());
    // The run limit follows UpDown7 in thousands: the design position 50 gives 50000.
    QCOMPARE(w.calculation().maxLaeufe(), 50000);
    QCOMPARE(w.eurozahlMax(), 10);
    QVERIFY(w.programFolder().endsWith(QLatin1Char('/')));
    // Without a draw file the user is asked to load the draws, and an empty file is made.
    QCOMPARE(p.seam.texts("message"), QStringList{"Lesen Sie zuerst die Daten der Ziehungen ein"});
    QVERIFY(QFile::exists(p.folder() + "ZahlenTX.dat"));
    QCOMPARE(w.findChildren<QDialog*>().size(), 2);  // the number choice and the cart dialog live with the window

    // The status bar has its two panels of 150 and 50 pixels.
    QCOMPARE(p.find<QLabel>("StatusPanel0")->width(), 150);
    // The second panel is only checked from below, as it may stretch with the window.
    QVERIFY(p.find<QLabel>("StatusPanel1")->width() >= 50);

    // The Euro limit depends on the start day: 8 up to 2014-10-03 and 10 from 2014-10-04. start
    // may be called again on the same fixture with another day.
    QCOMPARE(p.start(tombolix::dayNumber(2014, 10, 3)).eurozahlMax(), 8);
    QCOMPARE(p.start(tombolix::dayNumber(2014, 10, 4)).eurozahlMax(), 10);
}

void StartupTest::changedValuesComeBackAfterRestart() {
    ProgramFixture p;
    p.start();
    p.find<QCheckBox>("CheckBox2")->setChecked(true);
    p.find<QCheckBox>("CheckBox14")->setChecked(false);
    p.find<UpDown>("UpDown7")->setPosition(120);
    p.find<UpDown>("UpDown18")->setPosition(64);
    p.find<RadioGroup>("RadioGroup2")->setItemIndex(2);
    p.find<QLineEdit>("Edit1")->setText(QStringLiteral("17"));
    p.find<QLineEdit>("Edit104")->setText(QStringLiteral("9"));
    p.find<QLineEdit>("ProxyHostEdit")->setText(QStringLiteral("proxy.local"));
    p.find<QLineEdit>("ProxyPortEdit")->setText(QStringLiteral("3128"));
    p.find<DatePicker>("DateTimePicker2")->setDay(tombolix::dayNumber(2015, 5, 31));

    // restart closes the window, which stores the settings, and opens a new one that reads them
    // back.
    MainWindow& w = p.restart();
    QVERIFY(p.find<QCheckBox>("CheckBox2")->isChecked());
    QVERIFY(!p.find<QCheckBox>("CheckBox14")->isChecked());
    QCOMPARE(p.find<UpDown>("UpDown7")->position(), 120);
    // Position 120 restored into UpDown7 gives 120 × 1000 = 120000 runs, so the derived value
    // follows the restored control.
    QCOMPARE(w.calculation().maxLaeufe(), 120000);
    QCOMPARE(p.find<UpDown>("UpDown18")->position(), 64);
    QCOMPARE(p.find<RadioGroup>("RadioGroup2")->itemIndex(), 2);
    QCOMPARE(p.find<QLineEdit>("Edit1")->text(), QStringLiteral("17"));
    QCOMPARE(p.find<QLineEdit>("Edit104")->text(), QStringLiteral("9"));
    QCOMPARE(p.find<QLineEdit>("ProxyHostEdit")->text(), QStringLiteral("proxy.local"));
    QCOMPARE(p.find<QLineEdit>("ProxyPortEdit")->text(), QStringLiteral("3128"));
    QCOMPARE(p.find<DatePicker>("DateTimePicker2")->day(), tombolix::dayNumber(2015, 5, 31));

    // The stored names are the control names, with the check boxes' historic spelling.
    const auto stored = p.storedSettings();
    // storedSettings reads the file written at close, confirming the keys under which each control
    // is written.
    QVERIFY(stored.readBool("Chekcbox2").value);
    QCOMPARE(stored.readInt("UpDown7").value, 120);
    QCOMPARE(stored.readText("Edit1").value, std::string("17"));
    QCOMPARE(stored.readFloat("DateTimePicker2").value, tombolix::dayNumber(2015, 5, 31));
    QVERIFY(!stored.contains("Losnummer"));
}

void StartupTest::wrongTypeStopsOnlyItsGuardedGroup() {
    ProgramFixture p;
    // Settings are written as groups in start-up order. Within its group, an unreadable value
    // stops everything after it, while earlier values and other groups still load.
    p.writeSettings([](SettingsStore& s) {
        s.writeInt("UpDown2", 150);
        s.writeText("UpDown3", "vier");  // unreadable: the rest of its group keeps the design state
        s.writeInt("UpDown5", 3);
        s.writeText("Edit1", "7");
        s.writeBool("Chekcbox2", true);            // earlier group
        s.writeText("ProxyHostEdit", "proxy");    // later group
        s.writeText("ProxyPortEdit", "8080");
    });
    p.start();
    // UpDown2 comes before the bad value in the group and is restored. UpDown3, UpDown5 and Edit1
    // keep their design states 2, 1 and empty.
    QCOMPARE(p.find<UpDown>("UpDown2")->position(), 150);
    QCOMPARE(p.find<UpDown>("UpDown3")->position(), 2);
    QCOMPARE(p.find<UpDown>("UpDown5")->position(), 1);
    QCOMPARE(p.find<QLineEdit>("Edit1")->text(), QString());
    QVERIFY(p.find<QCheckBox>("CheckBox2")->isChecked());
    QCOMPARE(p.find<QLineEdit>("ProxyHostEdit")->text(), QStringLiteral("proxy"));
    QCOMPARE(p.find<QLineEdit>("ProxyPortEdit")->text(), QStringLiteral("8080"));
    QCOMPARE(p.seam.count("message"), 1);  // guarded groups stop silently: only the missing draw file is told
}

void StartupTest::unreadableRadioGroupIsResetAndStartUpCompletes() {
    ProgramFixture p;
    p.writeSettings([](SettingsStore& s) {
        // A radio group index stored as text cannot be read. Unlike the guarded groups, it is
        // reset to 0 and reported by a message naming the control.
        s.writeText("RadioGroup1", "zwei");
        s.writeInt("RadioGroup2", 2);
        s.writeInt("UpDown7", 100);
        s.writeText("ProxyHostEdit", "proxy");
    });
    MainWindow& w = p.start();
    QCOMPARE(p.find<RadioGroup>("RadioGroup1")->itemIndex(), 0);
    QCOMPARE(p.find<RadioGroup>("RadioGroup2")->itemIndex(), 2);
    // Two messages appear: the missing draw file and the unreadable RadioGroup1.
    QCOMPARE(p.seam.count("message"), 2);
    QVERIFY(p.seam.texts("message").first().contains("RadioGroup1"));
    // Everything after the unreadable value still ran.
    QVERIFY(w.slate().evaluationActive());
    QCOMPARE(w.calculation().maxLaeufe(), 100000);
    QCOMPARE(p.find<QLineEdit>("ProxyHostEdit")->text(), QStringLiteral("proxy"));
    QCOMPARE(p.find<DatePicker>("DateTimePicker1")->day(), w.today());
}

void StartupTest::recentOrFutureStartDateFallsBackToFirstDraw_data() {
    QTest::addColumn<double>("offset");
    QTest::addColumn<bool>("kept");
    // Offsets are in days from the fixed today. A stored start date is kept only if it lies at
    // least seven days back; 6 days ago, today and later fall back to the first draw day.
    QTest::newRow("30 days ago") << -30.0 << true;
    QTest::newRow("7 days ago") << -7.0 << true;
    QTest::newRow("6 days ago") << -6.0 << false;
    QTest::newRow("today") << 0.0 << false;
    QTest::newRow("future") << 40.0 << false;
}

void StartupTest::recentOrFutureStartDateFallsBackToFirstDraw() {
    QFETCH(double, offset);
    QFETCH(bool, kept);
    // A fixed today makes each offset independent of the clock the tests run under.
    const tombolix::DayNumber today = tombolix::dayNumber(2026, 12, 12);
    ProgramFixture p;
    // The start date is stored as a float day number, so the offset is added directly to it.
    p.writeSettings([&](SettingsStore& s) { s.writeFloat("DateTimePicker2", today + offset); });
    p.start(today);
    QCOMPARE(p.find<DatePicker>("DateTimePicker2")->day(), kept ? today + offset : tombolix::kFirstDrawDay);
}

void StartupTest::upDown6KeepsSixOrSevenOnlyWithEuroNumbers_data() {
    QTest::addColumn<bool>("euroNumbersCount");
    QTest::addColumn<int>("restored");
    // The stored 7 for UpDown6 is kept only when Chekcbox31 is stored true; otherwise the position
    // falls back to 5.
    QTest::newRow("without Euro numbers") << false << 5;
    QTest::newRow("with Euro numbers") << true << 7;
}

void StartupTest::upDown6KeepsSixOrSevenOnlyWithEuroNumbers() {
    QFETCH(bool, euroNumbersCount);
    QFETCH(int, restored);
    ProgramFixture p;
    p.writeSettings([&](SettingsStore& s) {
        s.writeBool("Chekcbox31", euroNumbersCount);
        s.writeInt("UpDown6", 7);
    });
    p.start();
    QCOMPARE(p.find<UpDown>("UpDown6")->position(), restored);
}

void StartupTest::maximisedWindowKeepsStoredSize() {
    ProgramFixture p;
    p.writeSettings([](SettingsStore& s) {
        s.writeInt("height", 700);
        s.writeInt("width", 900);
    });
    MainWindow& w = p.start();
    // The stored width and height are used as the window size at start.
    QCOMPARE(w.size(), QSize(900, 700));
    w.showMaximized();
    QTRY_VERIFY(w.isMaximized());
    // After maximising, close stores the size from before maximising, 900 by 700, not the
    // maximised size.
    p.close();
    QCOMPARE(p.storedSettings().readInt("height").value, 700);
    QCOMPARE(p.storedSettings().readInt("width").value, 900);

    MainWindow& again = p.start();
    // A normal resize is what gets stored, 950 by 650, at the next close.
    again.resize(950, 650);
    p.close();
    QCOMPARE(p.storedSettings().readInt("height").value, 650);
    QCOMPARE(p.storedSettings().readInt("width").value, 950);
}

void StartupTest::storedHeightScalesPagesOnce() {
    ProgramFixture p;
    // Five quarters of the design height should give a page scale of exactly 1.25.
    const int height = MainWindow::kDesignHeight * 5 / 4;  // as large as the tests' screen allows
    p.writeSettings([height](SettingsStore& s) { s.writeInt("height", height); });
    MainWindow& w = p.start();
    QCOMPARE(w.height(), height);
    QCOMPARE(w.pageScale(), 1.25);
    // Changing only the width leaves the scale alone. The short wait lets any deferred rescale run
    // before the check.
    w.resize(w.width() + 100, w.height());
    QTest::qWait(10);
    QCOMPARE(w.pageScale(), 1.25);
    w.resize(w.width(), MainWindow::kDesignHeight);
    // Returning to the design height brings the scale back to 1.0. QTRY_COMPARE allows the rescale
    // to arrive after queued events.
    QTRY_COMPARE(w.pageScale(), 1.0);
}

// Small windows keep readable text and fields that fit it; large ones centre the slate, and no row
// label touches its first field.
void StartupTest::scaledPagesStayReadableAndTidy() {
    ProgramFixture p;
    MainWindow& w = p.start();
    auto* pages = p.find<QTabWidget>("PageControl1");
    // A small, a large and a medium size are tried in turn, each laid out by processEvents before
    // measuring.
    for (const QSize size : {QSize(861, 500), QSize(1400, 900), QSize(1024, 700)}) {
        w.resize(size);
        QCoreApplication::processEvents();
        const QString at = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
        QVERIFY2(pages->font().pointSizeF() >= MainWindow::kSmallestPointSize, qPrintable(at));
        QWidget* slate = p.find<QWidget>("Tippschein");
        // left and right are the free space on each side of the slate inside the page control.
        const int left = slate->mapTo(pages, QPoint()).x();
        const int right = pages->width() - left - slate->width();
        QVERIFY2(std::abs(left - right) < 200, qPrintable(at));  // the result columns sit on the right
        for (int r = 1; r <= 12; ++r) {
            QLineEdit* field = w.slate().field(r, 0);
            // Each row's first field must fit two digits of its own font plus 6 pixels.
            QVERIFY2(field->width() >= field->fontMetrics().horizontalAdvance(QStringLiteral("00")) + 6,
                     qPrintable(at));
            QLabel* label = w.slate().rowLabel(r);
            const int textEnd = label->x() + label->fontMetrics().horizontalAdvance(label->text());
            // The gap from the end of the label text to the first field must be at least 6 pixels
            // at every size.
            QVERIFY2(field->x() - textEnd >= 6, qPrintable(QStringLiteral("%1 row %2").arg(at).arg(r)));
        }
    }
}

void StartupTest::tipListIsKeptAcrossStarts() {
    ProgramFixture p;
    {
        QFile file(p.folder() + "gewinnzahlen.txt");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("1\t2\t3\t4\t5\t\t\t1\t2\r\n7\t8\t9\t10\t11\t\t\t3\t4\r\n");
    }
    // Ansicht 1 starts in the list view, which shows the Gewinnzahlen panel.
    p.writeSettings([](SettingsStore& s) { s.writeInt("Ansicht", 1); });
    p.start();
    QVERIFY(!p.find<QWidget>("Gewinnzahlen")->isHidden());
    TipListModel& list = p.window().listView().tips();
    QCOMPARE(list.rowCount(), 2);
    QCOMPARE(list.lines()[1], std::string("7\t8\t9\t10\t11\t\t\t3\t4"));
    list.append({"20\t21\t22\t23\t24\t\t\t5\t6"});
    p.close();
    QCOMPARE(p.seam.count("question"), 0);  // the list view saves without asking
    QCOMPARE(p.storedSettings().readInt("Ansicht").value, 1);
    for (const char* name : {"gewinnzahlen.txt", "gewinnzahlen.vlt"}) {
        QFile file(p.folder() + name);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Both the .txt and the .vlt file hold three CR LF lines: the two loaded lines plus the
        // appended one.
        QCOMPARE(file.readAll().count("\r\n"), 3);
    }
}

void StartupTest::closingStandardViewAsksBeforeSavingTipList() {
    ProgramFixture p;
    p.start();
    // A tip is appended in the standard view, which starts when no Ansicht setting exists, so
    // close has an unsaved list to ask about.
    p.window().listView().tips().append({"1\t2\t3\t4\t5\t\t\t1\t2"});
    // Answering no leaves no list file behind, while the view setting is still stored as 0.
    p.seam.questionAnswers.enqueue(false);
    p.close();
    QCOMPARE(p.seam.shown.last().caption, QStringLiteral("Speichern"));
    QCOMPARE(p.seam.shown.last().text, QStringLiteral("Tipp-Liste speichern?"));
    QVERIFY(!QFile::exists(p.folder() + "gewinnzahlen.txt"));
    QCOMPARE(p.storedSettings().readInt("Ansicht").value, 0);

    p.start();
    p.window().listView().tips().append({"1\t2\t3\t4\t5\t\t\t1\t2"});
    p.seam.questionAnswers.enqueue(true);
    p.close();
    QVERIFY(QFile::exists(p.folder() + "gewinnzahlen.txt"));
    // Answering yes writes the list in both files, .txt and .vlt.
    QVERIFY(QFile::exists(p.folder() + "gewinnzahlen.vlt"));
}

void StartupTest::unwritableTipListStillStoresTheSettings() {
    ProgramFixture p;
    // A folder with the list file's name makes writing the list fail.
    QVERIFY(QDir().mkpath(p.folder() + "gewinnzahlen.txt"));  // a folder where the list should go
    p.writeSettings([](SettingsStore& s) { s.writeInt("Ansicht", 1); });
    p.start();
    p.window().listView().tips().append({"1\t2\t3\t4\t5\t\t\t1\t2"});
    p.find<UpDown>("UpDown7")->setPosition(77);
    p.seam.choiceAnswers << 2;  // close without saving the list
    p.close();
    // The settings are stored even though the list write failed.
    QCOMPARE(p.storedSettings().readInt("UpDown7").value, 77);
    // The list that could not be written is not lost without a word: the question names the reason.
    const QString closing = p.seam.texts("choice").value(p.seam.count("choice") - 1);
    QVERIFY2(closing.startsWith(QStringLiteral("Die Tippliste mit 1 Tipps konnte nicht gespeichert werden")), qPrintable(closing));
    // The closing question gives the tip count and the reason, taken from the path being a folder.
    QVERIFY2(closing.contains(QStringLiteral("gewinnzahlen.txt: ist ein Ordner")), qPrintable(closing));
}

// Settings that cannot be written at close (here their folder is gone; a full disk is the same): the
// window says so and why, and the old file is kept.
void StartupTest::unwritableSettingsAreSaidAtClose() {
    ProgramFixture p;
    p.writeSettings([](SettingsStore& s) { s.writeInt("UpDown7", 55); });
    p.start();
    const int before = p.seam.count("message");
    const QString settings = p.settingsFile();
    // The real settings file is moved aside. A link into a folder that does not exist takes its
    // place, so the write at close fails.
    QVERIFY(QFile::rename(settings, settings + ".kept"));
    QVERIFY(QFile::link(p.folder() + "gone/Tombolix.conf", settings));
    p.find<UpDown>("UpDown7")->setPosition(77);
    p.close();
    // Only messages after start are taken, since start may already have reported things.
    const QStringList messages = p.seam.texts("message").mid(before);
    QVERIFY2(messages.size() == 1, qPrintable(messages.join(" || ")));
    QVERIFY2(messages[0].startsWith(QStringLiteral("Beim Beenden konnte nicht alles gespeichert werden")), qPrintable(messages[0]));
    QVERIFY2(messages[0].contains(QStringLiteral("gone/")), qPrintable(messages[0]));
    // Removing the link and moving the old file back shows that the failed write left the stored
    // 55 unchanged.
    QVERIFY(QFile::remove(settings));
    QVERIFY(QFile::rename(settings + ".kept", settings));
    QCOMPARE(p.storedSettings().readInt("UpDown7").value, 55);
}

void StartupTest::oldDrawFileIsMigratedAndDamagedFileReported() {
    ProgramFixture p;
    // What a write killed midway left behind is cleared at the next start.
    for (const char* leftover : {"ZahlenTX.dat~", "Zahlen.da~", ".Tombolix.conf.999999999.0.tmp"}) {
        // Each leftover is created empty, standing for temporary files from an interrupted write.
        QFile file(p.folder() + leftover);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    {
        // Only an old-name draw file exists. It holds 16 bytes of one serialised draw, which start
        // reads and writes into ZahlenTX.dat.
        QFile old(p.folder() + "Zahlen.dat");
        QVERIFY(old.open(QIODevice::WriteOnly));
        tombolix::Ziehung z;
        z.date = tombolix::dayNumber(2015, 6, 5);
        z.numbers = {1, 7, 12, 33, 40, 0, 4, 9};
        const auto bytes = z.toBytes();
        old.write(reinterpret_cast<const char*>(bytes.data()), 16);
    }
    p.start();
    // QDir::Hidden is needed so the leftover whose name starts with a dot is matched too.
    QVERIFY(QDir(p.folder()).entryList({"*~", "*.tmp"}, QDir::Files | QDir::Hidden).isEmpty());
    // DrawFile reads the new file directly, confirming the migrated draw, with no message shown.
    QCOMPARE(tombolix::DrawFile(p.folder().toStdString()).read().draws.size(), std::size_t(1));
    QCOMPARE(p.seam.count("message"), 0);
    p.close();

    {
        QFile damaged(p.folder() + "ZahlenTX.dat");
        QVERIFY(damaged.open(QIODevice::Append));
        // Three bytes appended after the draw records make the file damaged. The next start
        // reports it, naming the 3 surplus bytes.
        damaged.write("xyz");
    }
    p.start();
    QCOMPARE(p.seam.count("message"), 1);
    QVERIFY(p.seam.texts("message").first().contains("3 Bytes"));
}

void StartupTest::unreadableSettingsAreReportedAndNeverOverwritten() {
    // The false argument leaves out the settings file, so that a folder can take its place.
    ProgramFixture p(false);  // no settings file written
    QVERIFY(QDir().mkpath(p.settingsFile()));  // a folder where the settings file should be
    p.writeDraws({{5, 6, 2015, 1, 7, 12, 33, 40, 4, 9}});
    p.start();
    QCOMPARE(p.seam.count("message"), 1);
    QVERIFY(p.seam.texts("message").first().contains("Einstellungen konnten nicht gelesen werden"));
    // After the read failure, the design value 50 is in use.
    QCOMPARE(p.find<UpDown>("UpDown7")->position(), 50);  // the defaults are in use
    p.find<UpDown>("UpDown7")->setPosition(77);
    p.close();
    // At close, the changed 77 is not written over the unreadable path, which remains a folder.
    QVERIFY(QFileInfo(p.settingsFile()).isDir());
}

void StartupTest::aSecondProgramOnTheFolderIsReported() {
    ProgramFixture p;
    p.writeDraws({{5, 6, 2015, 1, 7, 12, 33, 40, 4, 9}});
    p.start();
    QCOMPARE(p.seam.count("message"), 0);
    p.close();
    // The lock is held in this scope while the window starts again, standing for a second program
    // on the same folder.
    const tombolix::InstanceLock other(p.folder().toStdString());  // another window on the folder
    p.start();
    QCOMPARE(p.seam.count("message"), 1);
    QVERIFY(p.seam.texts("message").first().contains("Ein anderes Programm arbeitet bereits mit dem Ordner"));
    // Both can change the draws: writers take turns.
    QVERIFY(p.find<QPushButton>("BitBtn6")->isEnabled());
}

void StartupTest::drawsWithoutARealDateAreReportedOnce() {
    ProgramFixture p;
    tombolix::Ziehung good;
    good.date = tombolix::dayNumber(2015, 6, 5);
    good.numbers = {1, 7, 12, 33, 40, 0, 4, 9};
    tombolix::Ziehung undated = good;
    // This draw has a date value far outside any calendar day.
    undated.date = 1e300;
    QVERIFY(tombolix::DrawFile(p.folder().toStdString()).create({good, undated}));
    p.start();
    // Stepping through the draws both ways, three times each, may meet the undated draw
    // repeatedly. Still, only one message about it appears, counting 1 draw.
    for (int step = 0; step < 3; ++step) QTest::mouseClick(p.find<QAbstractButton>("SpeedButton7"), Qt::LeftButton);
    for (int step = 0; step < 3; ++step) QTest::mouseClick(p.find<QAbstractButton>("SpeedButton6"), Qt::LeftButton);
    const QStringList messages = p.seam.texts("message");
    QCOMPARE(messages.filter("kein gültiges Datum").size(), 1);
    QVERIFY(messages.filter("kein gültiges Datum").first().contains("1 Ziehungen"));
}

void StartupTest::anUnreadableDrawFileIsReportedAndNotReplaced() {
    ProgramFixture p;
    const QString drawFile = p.folder() + "ZahlenTX.dat";
    // A named pipe in place of the draw file is not a regular file, which is what start must
    // detect.
    QVERIFY(::mkfifo(drawFile.toLocal8Bit().constData(), 0600) == 0);  // returns at once: never waits for a writer
    p.start();
    // The draw selection and the start-up chart each say why they have no draws.
    QVERIFY(p.seam.count("message") >= 1);
    // Every message, however many parts report, gives the same reason.
    for (const QString& text : p.seam.texts("message"))
        QVERIFY2(text.contains("ist keine gewöhnliche Datei"), qPrintable(text));
    p.close();
    // Close does not replace the pipe with a regular draw file.
    QVERIFY(!QFileInfo(drawFile).isFile());
    QVERIFY(QFileInfo::exists(drawFile));
}

void StartupTest::linksAndHintsGoThroughTheSeam() {
    ProgramFixture p;
    MainWindow& w = p.start();
    auto* link = p.find<QLabel>("Label52");
    // The label's "tag" property is checked as 8, and page 4 is shown before the click.
    QCOMPARE(link->property("tag").toInt(), 8);
    p.find<QTabWidget>("PageControl1")->setCurrentIndex(4);
    QTest::mouseClick(link, Qt::LeftButton);
    // The click sends the label's own text through the seam as the external target.
    QCOMPARE(p.seam.texts("external"), QStringList{link->text()});

    auto* box = p.find<QCheckBox>("CheckBox2");
    p.find<QTabWidget>("PageControl1")->setCurrentIndex(1);
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(box, &enter);
    // Entering CheckBox2 while page 1 shows puts its hint into status panel 1.
    QCOMPARE(w.statusText(1), QStringLiteral("Die ersten X% der am häufigsten gezogenen Zahlen bevorzugen"));
    // The hint goes when the pointer leaves its control, or when another page shows.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(box, &leave);
    QCOMPARE(w.statusText(1), QString());
    QCoreApplication::sendEvent(box, &enter);
    p.find<QTabWidget>("PageControl1")->setCurrentIndex(0);
    QCOMPARE(w.statusText(1), QString());
    // Texts that are no hint stay.
    w.setStatusText(1, QStringLiteral("Tipps wurden neu berechnet"));
    QCoreApplication::sendEvent(box, &leave);
    p.find<QTabWidget>("PageControl1")->setCurrentIndex(1);
    QCOMPARE(w.statusText(1), QStringLiteral("Tipps wurden neu berechnet"));
}

void StartupTest::menuCarriesItsShortcuts() {
    ProgramFixture p;
    MainWindow& w = p.start();
    const QList<QPair<QString, QString>> expected = {
        {"Aktualisieren1", "Ctrl+A"}, {"Berechnen1", "Ctrl+R"}, {"Abgeben1", "Ctrl+G"}};
    for (const auto& [name, keys] : expected) {
        auto* action = w.findChild<QAction*>(name);
        QVERIFY2(action, qPrintable(name));
        QCOMPARE(action->shortcut().toString(), keys);
    }
    auto* languages = w.findChild<QMenu*>("SpracheLanguage1");
    // The language menu holds 19 actions.
    QCOMPARE(languages->actions().size(), 19);
    // Choosing a language is kept for the next start.
    QVERIFY(ProgramFixture::copyShippedLanguageFiles(p.folder() + QStringLiteral("land")));
    w.findChild<QAction*>("Englich1")->trigger();
    p.close();
    // Choosing English stores Sprache as 2 at close, and after the next start the same action is
    // checked.
    QCOMPARE(p.storedSettings().readInt("Sprache").value, 2);
    p.start();
    QVERIFY(p.window().findChild<QAction*>("Englich1")->isChecked());
    // "Schließen" closes the main window, which stores the settings.
    p.window().findChild<QAction*>("Schlieen1")->trigger();
    // The close action hides the main window, which runs the close path that stores the settings.
    QVERIFY(!p.window().isVisible());
}

TOMBOLIX_UI_TEST(StartupTest)
#include "startup_test.moc"
