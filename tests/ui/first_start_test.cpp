// The first start with an empty history, and an installed program's start: where its files land.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include "core/settings/install_layout.h"
#include "ui/draws/current_draw_controller.h"
#include "core/draws/draw_file.h"
#include "program_fixture.h"
#include "ui/slate/slate_controller.h"
#include "ui/stats/chart_panel.h"
#include "core/slate/tip_file.h"
#include "core/base/text_codec.h"
#include "ui_test_registry.h"

class FirstStartTest : public QObject {
    Q_OBJECT

private slots:
    void anEmptyHistoryOffersImportDemoOrNothing_data();
    void anEmptyHistoryOffersImportDemoOrNothing();
    void aHistoryWithDrawsAsksNothing();
    void installedProgramKeepsTheUsersFilesInTheDataFolder();
    void aTipFileGivenAtStartIsShown();
};

// answer is the option index the scripted choice returns, with -1 for closing the question; draws
// is the count expected in the file afterwards, with -1 for the demo history up to today.
void FirstStartTest::anEmptyHistoryOffersImportDemoOrNothing_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("draws");          // stored afterwards
    QTest::addColumn<bool>("askedAgain");    // at the next start
    QTest::newRow("import") << 0 << 2 << false;
    QTest::newRow("demo") << 1 << -1 << false;  // -1: the demo history up to today
    QTest::newRow("empty") << 2 << 0 << false;
    // Closing the question stores nothing and leaves the choice unremembered, so the next start
    // with an empty history asks again.
    QTest::newRow("closed") << -1 << 0 << true;
}

void FirstStartTest::anEmptyHistoryOffersImportDemoOrNothing() {
    QFETCH(int, answer);
    QFETCH(int, draws);
    QFETCH(bool, askedAgain);
    ProgramFixture p(false);
    // folder() already ends in a separator, so the file name is appended directly.
    const QString csv = p.folder() + QStringLiteral("results.csv");
    QFile file(csv);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Two draws dated 04.12 and 11.12.2026, both before today, 12.12.2026: the import row expects
    // exactly these 2.
    file.write("Datum;Zahl 1;Zahl 2;Zahl 3;Zahl 4;Zahl 5;Euro 1;Euro 2\n"
               "04.12.2026;1;2;3;4;5;1;2\n11.12.2026;6;7;8;9;10;3;4\n");
    file.close();
    // The file answer is only used when the import option is taken; in the other rows no file
    // dialog should consume it.
    p.seam.choiceAnswers << answer;
    p.seam.fileAnswers << csv;
    const tombolix::DayNumber today = tombolix::dayNumber(2026, 12, 12);
    MainWindow& w = p.start(today);

    const QStringList asked = p.seam.texts(QStringLiteral("choice"));
    QCOMPARE(asked.size(), 1);
    // One question, over the window it is about: no note on the missing draw file before it.
    QCOMPARE(p.seam.shown.first().kind, QStringLiteral("choice"));
    QVERIFY(p.seam.shown.first().overShownWindow);
    // The question text is split on newlines: the question first, then the three options in the
    // order of answers 0, 1 and 2.
    QCOMPARE(asked.first().split(QLatin1Char('\n')),
             QStringList({QStringLiteral("Die Ziehungsdatei enthält noch keine Ziehungen. Womit möchten Sie beginnen?"),
                          QStringLiteral("Ziehungen aus einer Datei importieren …"),
                          QStringLiteral("Beispiel-Ziehungen laden (erfunden, keine echten Ergebnisse)"),
                          QStringLiteral("Leer beginnen")}));
    const std::size_t expected =
        draws >= 0 ? static_cast<std::size_t>(draws) : tombolix::makeDemoHistory(today).size();
    QCOMPARE(p.storedDraws().size(), expected);
    // Draws taken in show on the chart page at once, as the number frequency a start with draws shows.
    if (expected > 0) {
        const auto* chart = p.find<ChartPanel>(QStringLiteral("Chart1"));
        int counted = 0;
        // Every draw adds its five main numbers to the frequency bars, so the bars sum to 5 times
        // the stored draws; for the import row that is 5 × 2 = 10.
        for (int i = 0; i < chart->barCount(); ++i) counted += chart->barValue(i);
        QCOMPARE(counted, 5 * static_cast<int>(expected));
        QVERIFY2(chart->bottomTitle().startsWith(QStringLiteral("Zahlenverteilung     Ziehungen : %1 ").arg(expected)),
                 qPrintable(chart->bottomTitle()));
    }
    if (answer == 2) p.savePicture(QStringLiteral("first-start-empty"));
    if (answer == 1) {
        p.savePicture(QStringLiteral("first-start-demo"));
        QVERIFY(w.statusText(1).contains(QStringLiteral("erfunden, keine echten Ergebnisse")));
        QCOMPARE(w.currentDraw().draw().date, tombolix::dayNumber(2026, 12, 11));  // the last demo Friday
    }

    // The import row is not restarted. For the others the window is closed, the draw file is
    // emptied through replaceWith, and a new start shows whether the choice was remembered: one
    // question in all means it was, two means it was asked again.
    if (answer != 0) {  // an empty history again, to see whether the question comes back
        p.close();
        tombolix::DrawFile(p.folder().toStdString()).replaceWith([](const tombolix::DrawFileContent&) {
            return std::optional<std::vector<tombolix::Ziehung>>(std::vector<tombolix::Ziehung>{});
        });
        p.start(today);
        QCOMPARE(p.seam.count(QStringLiteral("choice")), askedAgain ? 2 : 1);
    }
}

void FirstStartTest::aHistoryWithDrawsAsksNothing() {
    ProgramFixture p(false);
    p.writeDraws({{{11, 12, 2026, 1, 2, 3, 4, 5, 1, 2}}});
    p.start(tombolix::dayNumber(2026, 12, 12));
    QCOMPARE(p.seam.count(QStringLiteral("choice")), 0);
}

// Started from a copy of the install tree that is not the user's: the program folder is the data folder, the
// settings go to the configuration folder, and the shipped language files are found beside bin/.
void FirstStartTest::installedProgramKeepsTheUsersFilesInTheDataFolder() {
    // A fake install tree under root/usr: bin for the program and share/tombolix/land for the
    // shipped language files. bin is then left without write permission, so nothing can be stored
    // beside the program.
    QTemporaryDir scratch;
    const QString root = scratch.path() + QStringLiteral("/root/usr");
    QVERIFY(QDir().mkpath(root + QStringLiteral("/bin")));
    QVERIFY(QDir().mkpath(root + QStringLiteral("/share/tombolix/land")));
    QVERIFY(ProgramFixture::copyShippedLanguageFiles(root + QStringLiteral("/share/tombolix/land")));
    QFile::setPermissions(root + QStringLiteral("/bin"), QFile::ReadOwner | QFile::ExeOwner);

    // HOME is pointed into the scratch folder and XDG_CONFIG_HOME is unset, so the configuration
    // folder falls back to HOME/.config, where the settings file is expected.
    const QByteArray home = qgetenv("HOME"), config = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", (scratch.path() + QStringLiteral("/home")).toUtf8());
    qunsetenv("XDG_CONFIG_HOME");
    const QString data = scratch.path() + QStringLiteral("/data");
    const QString settings = scratch.path() + QStringLiteral("/home/.config/Tombolix/Tombolix.conf");
    {
        // The language is written into the settings before the start, so the window comes up in
        // English with only the shipped language files to draw on.
        QDir().mkpath(QFileInfo(settings).path());
        tombolix::FileSettingsStore store(settings.toStdString());
        store.writeInt("Sprache", 2);  // English, from the shipped files only
        store.save();
    }
    const StartOptions options = startOptionsFor(root + QStringLiteral("/bin"), QString(), QString(), QString(),
                                                 {data.toStdString(), (scratch.path() + QStringLiteral("/home")).toStdString()});
    QCOMPARE(options.folder, data + QStringLiteral("/Tombolix"));
    QCOMPARE(options.settingsFile, settings);
    QCOMPARE(options.shippedFolder, root + QStringLiteral("/share/tombolix"));
    // startOptionsFor must already have created the data folder, before any window starts.
    QVERIFY(QFileInfo(options.folder).isDir());

    ScriptedSeam seam;
    seam.choiceAnswers << 1;  // the demo history
    {
        // The window lives only inside this block, so it is closed and destroyed before the files
        // it leaves behind are checked.
        std::unique_ptr<MainWindow> w = startProgram(options, seam);
        QCOMPARE(w->findChild<QTabWidget*>(QStringLiteral("PageControl1"))->tabText(0), QStringLiteral("Tip overview"));
        QVERIFY(seam.texts(QStringLiteral("choice")).first().startsWith(QStringLiteral("The draw file holds no draws")));
        w->close();
    }
    QVERIFY(QFileInfo::exists(options.folder + QStringLiteral("/ZahlenTX.dat")));
    QVERIFY(!QFileInfo::exists(root + QStringLiteral("/bin/ZahlenTX.dat")));
    // The settings are read back from the file itself, so the checks see what the run saved; the
    // chosen language must have survived the run.
    const tombolix::FileSettingsStore stored(settings.toStdString());
    QCOMPARE(stored.readInt("EmptyHistoryChoice").value, 2);
    QCOMPARE(stored.readInt("Sprache").value, 2);

    // Write permission goes back on bin so the temporary folder can be removed. HOME is restored,
    // and XDG_CONFIG_HOME only if it had been set.
    QFile::setPermissions(root + QStringLiteral("/bin"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("HOME", home);
    if (!config.isEmpty()) qputenv("XDG_CONFIG_HOME", config);
}

// The desktop opens a tip file with the program: its rows are on the slate once the window is up.
void FirstStartTest::aTipFileGivenAtStartIsShown() {
    ProgramFixture p;
    p.writeDraws({{{11, 12, 2026, 1, 2, 3, 4, 5, 1, 2}}});
    // Slate row 0 gets five main numbers and two Euro numbers, written as a tip file named for
    // 18.12.2026.
    tombolix::SlateFieldTexts rows{};
    rows[0] = {"3", "12", "17", "40", "44", "5", "7"};
    const QString tipFile = p.folder() + QStringLiteral("Tipps/18.12.2026.vlt");
    QDir().mkpath(QFileInfo(tipFile).path());
    tombolix::writeAnsiLines(tipFile.toStdString(), tombolix::slateTipFileLines(rows));
    // The tip file is passed as a start option, as a desktop opening it with the program would.
    StartOptions options = startOptionsFor(p.folder(), p.folder(), p.settingsFile(), tipFile, {});
    options.today = tombolix::dayNumber(2026, 12, 12);
    std::unique_ptr<MainWindow> w = startProgram(options, p.seam);
    // Slate rows count from 1 and columns from 0: field(1, 1) shows rows[0][1], "12", and field(1,
    // 6) shows the second Euro number, "7".
    QCOMPARE(w->slate().field(1, 1)->text(), QStringLiteral("12"));
    QCOMPARE(w->slate().field(1, 6)->text(), QStringLiteral("7"));
}

TOMBOLIX_UI_TEST(FirstStartTest)
#include "first_start_test.moc"
