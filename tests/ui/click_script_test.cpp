// The hand-over to the form filler in the real main window: tip file, script dialog, newer templates,
// click script and the form filler's start, all through the scripted seam.
#include <utime.h>

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "../support/local_http_server.h"
#include "../support/test_paths.h"
#include "core/settings/settings_store.h"
#include "program_fixture.h"
#include "ui/draws/current_draw_controller.h"
#include "ui/handover/click_script_controller.h"
#include "ui/handover/script_dialog.h"
#include "ui/slate/list_view_controller.h"
#include "ui/slate/slate_controller.h"
#include "ui/slate/tip_list_model.h"
#include "ui_test_registry.h"

class ClickScriptTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void firstHandOverShowsTheDefaultsAndStoresZeroNumbers();
    void storedValuesComeBackAndCancelStopsEverything();
    void withoutFormFillerTheInstallationIsOffered_data();
    void withoutFormFillerTheInstallationIsOffered();
    void newerTemplateIsOffered_data();
    void newerTemplateIsOffered();
    void theShippedExampleIsTheDefaultAndAMissingTemplateIsSaid();
    void overlongParameterIsRefused();
    void tipFolderThatCannotBeWrittenStops();
    void theWindowsButtonAndMenuItemUseTheStoredSettings();
    void inTheListViewTheSlateIsHandedOver();

private:
    // Shortcut to the window built by the current fixture; it changes whenever init() builds a new
    // fixture.
    MainWindow& w() { return p->window(); }
    QString templatePath() const { return p->folder() + "Script/DE_Duzuz_de_Tombolix.vks"; }
    QString filler() const { return p->folder() + "filler/tastler"; }
    QString tipFile() const { return p->folder() + "Tipps/20150612.vlt"; }
    QString script() const { return p->folder() + "Tipps/20150607.vks"; }
    // Fills the seven fields of one slate row: five numbers, then two Euro numbers.
    // QStringList::value gives an empty string past the list's end, so a short list clears the
    // rest of the row.
    void setRow(int row, const QStringList& texts) {
        for (int i = 0; i < 7; ++i) w().slate().field(row, i)->setText(texts.value(i));
    }
    // A file that cannot be opened reads as an empty array, so tests that need absence check
    // QFile::exists instead.
    static QByteArray read(const QString& file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Parent folders are created first, so a path under a folder that does not exist yet still
    // works. A failed open records the failure but returns only from this helper.
    static void write(const QString& file, const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(file).absolutePath());
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Reads what the controller stored in the in-memory settings store.
    QString stored(const char* name) const { return QString::fromStdString(store.readText(name).value); }
    // Works the dialog: `fill` edits it, then the button named `button` closes it.
    void answerDialog(std::function<void(ScriptDialog&)> fill, const char* button = "BitBtn2") {
        // Handlers are queued ahead of the hand-over that shows the dialog. The cast assumes the
        // next dialog is the script dialog. The dialog's result comes from the button clicked, so
        // "BitBtn3" yields a cancel and the default "BitBtn2" an accept.
        p->seam.dialogHandlers.enqueue([fill, button](QDialog& dialog) {
            auto& script = static_cast<ScriptDialog&>(dialog);
            if (fill) fill(script);
            dialog.findChild<QPushButton*>(QLatin1String(button))->click();
            return dialog.result();
        });
    }

    std::unique_ptr<ProgramFixture> p;
    tombolix::MemorySettingsStore store;
    ClickScriptController* controller = nullptr;
    QLineEdit* proxyHost = nullptr;  // as the Internet page's fields
    QLineEdit* proxyPort = nullptr;
    // Read only when init() builds the controller; newerTemplateIsOffered sets it false for one
    // rebuild and then restores it.
    bool plainHttp = true;
};

// One draw on Friday 05.06.2015, today Sunday 07.06.2015: Tuesday's draw is next. The form filler lies in
// the stored folder, the template in the program folder's "Script".
void ClickScriptTest::init() {
    // Runs before every test function. A fresh fixture replaces the previous one, together with
    // its window and the controller parented to it.
    p = std::make_unique<ProgramFixture>();
    p->writeDraws({{5, 6, 2015, 1, 7, 12, 33, 40, 4, 9}});
    // A fixed day keeps the tip-file and script names in tipFile() and script() stable.
    p->start(tombolix::dayNumber(2015, 6, 7));
    // The test object lives across all test functions, so the store is cleared here to keep one
    // test's values out of the next.
    store = {};
    store.writeText("Path", (p->folder() + "filler").toStdString());
    write(filler(), "#!/bin/sh\n");
    // The filler is a shell script with the owner's execute bit set, so the controller treats it
    // as a runnable program.
    QFile::setPermissions(filler(), QFile::permissions(filler()) | QFileDevice::ExeOwner);
    // Placeholders are filled from the slate's tips and the next draw;
    // firstHandOverShowsTheDefaultsAndStoresZeroNumbers traces one fill.
    write(templatePath(), "go [Z1_1] [S2_1] | [Z1_2] [S2_2] | [Z1_3] [DI] [FR] [DIFR]\r\n[TIPPDATEI]\r\n");
    // The window's own controller answers the button (last test); this one is driven directly.
    proxyHost = new QLineEdit(&w());
    proxyPort = new QLineEdit(QStringLiteral("80"), &w());
    // Built directly rather than taken from the window, so the test controls the proxy fields, the
    // store and the HTTP setting.
    controller = new ClickScriptController(
        {.button = new QPushButton(&w()), .menuItem = new QAction(&w()), .picker = w().currentDraw().picker(),
         .proxyHost = proxyHost, .proxyPort = proxyPort},
        {.slate = w().slate(), .seam = p->seam, .store = store, .folder = w().programFolder(), .today = [this] { return w().today(); },
         .plainHttpUpdates = plainHttp},
        &w());
}

void ClickScriptTest::firstHandOverShowsTheDefaultsAndStoresZeroNumbers() {
    setRow(1, {"1", "2", "3", "4", "5", "6", "7"});
    setRow(3, {"11", "12", "13", "14", "15", "1", "2"});
    // Only files ending in ".vks" are listed, so notes.txt must not appear in the template box.
    write(p->folder() + "Script/A.vks", "");
    write(p->folder() + "Script/notes.txt", "");
    QStringList listed;
    QString text;
    QStringList parameters;
    answerDialog([&](ScriptDialog& d) {
        for (int i = 0; i < d.templateBox()->count(); ++i) listed << d.templateBox()->itemText(i);
        text = d.templateBox()->currentText();
        parameters = {d.zahl1()->text(), d.zahl2()->text(), d.text1()->text(), d.text2()->text()};
    });
    controller->handOver();

    QCOMPARE(p->seam.texts("dialog"), QStringList{"TVKSForm"});
    QCOMPARE(p->seam.shown.last().kind, QString("program"));
    QCOMPARE(listed, (QStringList{p->folder() + "Script/A.vks", templatePath()}));
    QCOMPARE(text, templatePath());
    QCOMPARE(parameters, (QStringList{"", "", "", ""}));
    QCOMPARE(stored("TombolixScript"), templatePath());
    // Empty number fields are stored as "0", but empty text fields stay empty.
    QCOMPARE(stored("TombolixZahl1"), QString("0"));
    QCOMPARE(stored("TombolixZahl2"), QString("0"));
    QCOMPARE(stored("TombolixText1"), QString(""));
    QCOMPARE(stored("TombolixText2"), QString(""));

    // Only filled rows are written, as comma-separated values with CRLF endings. Empty row 2 is
    // skipped, so row 3 becomes the second tip.
    QCOMPARE(read(tipFile()), QByteArray("1,2,3,4,5,6,7\r\n11,12,13,14,15,1,2\r\n"));
    // Trace: [Z1_1]=1 and [S2_1]=7 come from tip 1. [Z1_2]=11 and [S2_2]=2 come from tip 2. [Z1_3]
    // is empty because there is no third tip, hence the double space. [DI], [FR] and [DIFR] give
    // JA NEIN NEIN for a Tuesday draw. [TIPPDATEI] becomes the tip file's path.
    QCOMPARE(read(script()), "go 1 7 | 11 2 |  JA NEIN NEIN\r\n" + tipFile().toUtf8() + "\r\n");
    QCOMPARE(p->seam.texts("program"), QStringList{filler()});
    // The argument order is START, script, Zahl1, Text1, Zahl2, Text2.
    QCOMPARE(p->seam.startedArguments, (QList<QStringList>{{"START", script(), "0", "", "0", ""}}));
}

void ClickScriptTest::storedValuesComeBackAndCancelStopsEverything() {
    const QString chosen = p->folder() + "Script/Other.vks";
    write(chosen, "[Z1_1]\r\n");
    // Quotes, a semicolon and a command substitution must arrive unchanged as one argument.
    const QString awkward = QStringLiteral("a \"b\"; $(touch x) 'c'");
    store.writeText("TombolixZahl1", "3");
    store.writeText("TombolixText1", awkward.toStdString());
    // Answers the file chooser that BitBtn1 opens; the chooser starts in the program folder's
    // Script folder.
    p->seam.fileAnswers.enqueue(chosen);
    answerDialog([](ScriptDialog& d) {
        d.findChild<QPushButton*>("BitBtn1")->click();
        d.zahl2()->setText("5");
        d.text2()->setText("ü");
    });
    controller->handOver();
    QCOMPARE(p->seam.texts("open"), QStringList{p->folder() + "Script"});
    QCOMPARE(p->seam.startedArguments, (QList<QStringList>{{"START", script(), "3", awkward, "5", "ü"}}));
    // The chosen template holds only [Z1_1]; with an empty slate it fills to just the line ending.
    QCOMPARE(read(script()), QByteArray("\r\n"));  // an empty slate empties every row

    // Next time the stored values are shown; Cancel stores nothing and starts nothing.
    QStringList shown;
    answerDialog([&](ScriptDialog& d) {
        shown = {d.templateBox()->currentText(), d.zahl1()->text(), d.text1()->text(), d.zahl2()->text(), d.text2()->text()};
        d.zahl1()->setText("9");
    }, "BitBtn3");
    // The script is removed first, so its absence afterwards proves Cancel wrote nothing.
    QFile::remove(script());
    controller->handOver();
    QCOMPARE(shown, (QStringList{chosen, "3", awkward, "5", "ü"}));
    QCOMPARE(stored("TombolixZahl1"), QString("3"));
    QVERIFY(!QFile::exists(script()));
    // Still one start: only the first hand-over reached the filler.
    QCOMPARE(p->seam.startedArguments.size(), 1);
}

void ClickScriptTest::withoutFormFillerTheInstallationIsOffered_data() {
    QTest::addColumn<bool>("storedFolder");  // a stored folder without the program, or none at all
    QTest::addColumn<bool>("yes");
    QTest::newRow("nothing found, Yes") << false << true;
    QTest::newRow("nothing found, No") << false << false;
    QTest::newRow("stored folder without program, Yes") << true << true;
}

void ClickScriptTest::withoutFormFillerTheInstallationIsOffered() {
    QFETCH(bool, storedFolder);
    QFETCH(bool, yes);
    QFile::remove(filler());
    // An empty Path counts as no stored folder at all.
    if (!storedFolder) store.writeText("Path", "");
    const QByteArray path = qgetenv("PATH");
    // With PATH pointing at a folder that lacks the filler, a lookup on PATH finds nothing. PATH
    // is restored before any check, so a failing comparison cannot leave it changed.
    qputenv("PATH", (p->folder() + "filler").toUtf8());
    p->seam.questionAnswers.enqueue(yes);
    controller->handOver();
    qputenv("PATH", path);

    QCOMPARE(p->seam.texts("question"), QStringList{"Varnholts Tastler installieren?"});
    QCOMPARE(p->seam.shown.first().caption, QString("Tastler jetzt installieren?"));
    // The installation page is opened only when the question is answered Yes.
    QCOMPARE(p->seam.texts("external"), yes ? QStringList{"https://www.varnholt.example/tastler/"} : QStringList{});
    QCOMPARE(p->seam.count("dialog"), 0);
    QCOMPARE(p->seam.count("program"), 0);
    // The tip file is written even though the filler is missing.
    QVERIFY(QFile::exists(tipFile()));  // the tip file comes first
}

void ClickScriptTest::newerTemplateIsOffered_data() {
    QTest::addColumn<bool>("httpAllowed");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("lastModified");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("replaced");
    QTest::addColumn<bool>("viaProxy");  // the server is asked as the proxy for a name that does not resolve
    const QString newer = "Wed, 01 Jan 2025 00:00:00 GMT";
    QTest::newRow("declined") << true << 200 << newer << false << true << false << false;
    QTest::newRow("accepted") << true << 200 << newer << true << true << true << false;
    QTest::newRow("accepted through the proxy") << true << 200 << newer << true << true << true << true;
    QTest::newRow("older than the local one") << true << 200 << "Sat, 01 Jan 2000 00:00:00 GMT" << true << false << false
                                              << false;
    QTest::newRow("server error") << true << 500 << newer << true << false << false << false;
    QTest::newRow("an http address is never asked") << false << 200 << newer << true << false << false << false;
}

void ClickScriptTest::newerTemplateIsOffered() {
    QFETCH(bool, httpAllowed);
    QFETCH(int, status);
    QFETCH(QString, lastModified);
    QFETCH(bool, yes);
    QFETCH(bool, asked);
    QFETCH(bool, replaced);
    QFETCH(bool, viaProxy);
    // Calling init() again rebuilds the fixture and controller with plain HTTP updates forbidden;
    // later rows get the default back.
    if (!httpAllowed) {
        // The window's setting: only https.
        plainHttp = false;
        init();
        plainHttp = true;
    }
    tombolix::test::LocalHttpServer server;
    // The template is served under its name plus ".txt".
    server.set("/scripts/DE_Duzuz_de_Tombolix.vks.txt",
               {.status = status, .reason = status == 200 ? "OK" : "Error", .body = "new [DI]\r\n",
                .lastModified = lastModified.toStdString()});
    // The ".invalid" host never resolves, so in the proxy row the request can reach the server
    // only through the proxy fields.
    store.writeText("TombolixScriptUpdate", viaProxy ? "http://vorlagen.invalid" : server.base());
    if (viaProxy) {
        proxyHost->setText(QStringLiteral("127.0.0.1"));
        proxyPort->setText(QString::number(server.port()));
    }
    const QByteArray old = read(templatePath());
    // Sets the local template's modification time between the two Last-Modified values used in the
    // rows, so one counts as newer and the other as older.
    const utimbuf longAgo{1'600'000'000, 1'600'000'000};  // 2020
    QCOMPARE(::utime(QFile::encodeName(templatePath()).constData(), &longAgo), 0);
    p->seam.questionAnswers.enqueue(yes);
    // The dialog is accepted unchanged.
    answerDialog(nullptr);
    controller->handOver();

    // Exactly one request when HTTP is allowed, none otherwise.
    QCOMPARE(server.seen().size(), std::size_t(httpAllowed ? 1 : 0));
    if (httpAllowed) QCOMPARE(server.seen().front().viaProxy, viaProxy);
    QCOMPARE(p->seam.texts("question"), asked ? QStringList{"Neue Vorlage verfügbar – übernehmen?"} : QStringList{});
    QCOMPARE(read(templatePath()), replaced ? QByteArray("new [DI]\r\n") : old);
    // Accepting keeps the previous template as a ".bak" copy beside the new one.
    QCOMPARE(QFile::exists(templatePath() + ".bak"), replaced);
    if (replaced) QCOMPARE(read(templatePath() + ".bak"), old);
    // The script is built from the template in use.
    QCOMPARE(read(script()).left(4), replaced ? QByteArray("new ") : QByteArray("go  "));
    // The filler is started in every row, including declined offers and server errors.
    QCOMPARE(p->seam.count("program"), 1);
}

// With no template of the user's the shipped example is offered, and it takes every value of the slip. A
// template that is not there is said, with where templates are kept; nothing is started.
void ClickScriptTest::theShippedExampleIsTheDefaultAndAMissingTemplateIsSaid() {
    QFile::remove(templatePath());
    // The shipped templates lie beside the shipped "land" folder, in its parent directory.
    const QString shipped =
        QFileInfo(QString::fromUtf8(tombolix::test::shippedLandDir())).absolutePath();  // beside "land"
    // A second controller that knows the shipped folder. It has no proxy fields and is driven on
    // its own.
    auto* withExample = new ClickScriptController(
        {.button = new QPushButton(&w()), .menuItem = new QAction(&w()), .picker = w().currentDraw().picker()},
        {.slate = w().slate(), .seam = p->seam, .store = store, .folder = w().programFolder(),
         .shippedFolder = shipped, .today = [this] { return w().today(); }},
        &w());
    for (int row = 1; row <= 12; ++row)
        setRow(row, {QString::number(row), "20", "30", "40", "50", "1", QString::number(row % 9 + 1)});
    QStringList listed;
    answerDialog([&](ScriptDialog& d) {
        for (int i = 0; i < d.templateBox()->count(); ++i) listed << d.templateBox()->itemText(i);
        listed << d.templateBox()->currentText();
    });
    withExample->handOver();
    const QString example = shipped + "/Script/DE_Duzuz_de_Tombolix.vks";
    // With the user's template removed, the shipped example is the only entry and also the
    // selection.
    QCOMPARE(listed, (QStringList{example, example}));
    const QByteArray filled = read(script());
    QVERIFY(filled.contains("TIP 1:  1 20 30 40 50  EURO 1 2\r\n"));
    QVERIFY(filled.contains("TIP 12: 12 20 30 40 50  EURO 1 4\r\n"));
    QVERIFY(filled.contains("TIP_FILE " + tipFile().toUtf8() + "\r\n"));
    QVERIFY2(!filled.contains('['), filled.constData());  // no placeholder is left unfilled
    // The example's "…" reaches the form filler as the one byte Windows-1252 has for it.
    QVERIFY(filled.contains("(OPEN_PORTAL, TIP \x85)"));
    QCOMPARE(p->seam.count("program"), 1);

    const QString gone = p->folder() + "Script/gone.vks";
    answerDialog([&](ScriptDialog& d) {
        // An editable box lets a path that does not exist be typed in.
        d.templateBox()->setEditText(gone);
        d.text1()->setText("kept");
    });
    // The script from the first hand-over is removed, so its absence afterwards shows that no new
    // script was written.
    QFile::remove(script());
    withExample->handOver();
    // The dialog's values are stored even though the hand-over stops at the missing template.
    QCOMPARE(stored("TombolixText1"), QString("kept"));
    QCOMPARE(p->seam.texts("message"),
             QStringList{"Die Script-Vorlage „" + gone + "“ gibt es nicht. Es wurde kein Script erstellt und Tastler "
                         "nicht gestartet; die Tipps stehen in " + tipFile() + ". Vorlagen liegen in " + p->folder() +
                         "Script, " + shipped + "/Script."});
    // The count stays at the one start from the first hand-over.
    QCOMPARE(p->seam.count("program"), 1);
    QVERIFY(!QFile::exists(script()));
}

void ClickScriptTest::overlongParameterIsRefused() {
    // 1025 characters are refused with a message, while 1024 below are accepted: the limit lies
    // between the two.
    answerDialog([](ScriptDialog& d) { d.text2()->setText(QString(1025, 'x')); });
    controller->handOver();
    QCOMPARE(p->seam.count("message"), 1);
    QCOMPARE(p->seam.count("program"), 0);

    answerDialog([](ScriptDialog& d) { d.text2()->setText(QString(1024, 'x')); });
    controller->handOver();
    QCOMPARE(p->seam.count("program"), 1);
}

void ClickScriptTest::tipFolderThatCannotBeWrittenStops() {
    // A file in place of the Tipps folder keeps the tip file from being written. The hand-over
    // stops with a message before any question, dialog or start.
    write(p->folder() + "Tipps", "a file, not a folder");
    controller->handOver();
    QCOMPARE(p->seam.count("message"), 1);
    QCOMPARE(p->seam.count("question") + p->seam.count("dialog") + p->seam.count("program"), 0);
}

// The window's own hand-over: the settings file's values, the button and Ctrl+G's menu item, and the values
// of the dialog kept in the settings file at close.
void ClickScriptTest::theWindowsButtonAndMenuItemUseTheStoredSettings() {
    // The window is closed first so the settings written next are read by the new start.
    p->close();
    p->writeSettings([this](tombolix::SettingsStore& s) {
        s.writeText("Path", (p->folder() + "filler").toStdString());
        s.writeText("TombolixText1", "Hallo Welt");
    });
    p->start(tombolix::dayNumber(2015, 6, 7));
    answerDialog(nullptr);
    // The window's own controller answers this button, not the one built by init().
    p->find<QPushButton>("OnlineTipp")->click();
    QCOMPARE(p->seam.startedArguments.value(0), (QStringList{"START", script(), "0", "Hallo Welt", "0", ""}));
    QAction* menuItem = w().findChild<QAction*>(QStringLiteral("Abgeben1"));
    QVERIFY(menuItem->isEnabled());
    QCOMPARE(menuItem->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_G));
    answerDialog([](ScriptDialog& d) { d.zahl2()->setText(QStringLiteral("42")); });
    menuItem->trigger();
    QCOMPARE(p->seam.startedArguments.value(1), (QStringList{"START", script(), "0", "Hallo Welt", "42", ""}));
    // Closing writes the dialog's last values back into the settings file.
    p->close();
    QCOMPARE(p->storedSettings().readText("TombolixZahl2").value, std::string("42"));
    QCOMPARE(p->storedSettings().readText("TombolixText1").value, std::string("Hallo Welt"));
}

// The form filler fills at most twelve rows: the slate's, also while the list view shows a longer list.
void ClickScriptTest::inTheListViewTheSlateIsHandedOver() {
    setRow(2, {"11", "12", "13", "14", "15", "1", "2"});
    w().listView().setShown(true);
    // The list view's lines are tab-separated. The check below shows that only the slate's filled
    // row reaches the tip file.
    w().listView().tips().setLines({"1\t2\t3\t4\t5\t\t\t6\t7", "8\t9\t10\t11\t12\t\t\t1\t2"});
    answerDialog(nullptr);
    controller->handOver();
    QCOMPARE(read(tipFile()), QByteArray("11,12,13,14,15,1,2\r\n"));
    QCOMPARE(p->seam.count("program"), 1);
}

TOMBOLIX_UI_TEST(ClickScriptTest)
#include "click_script_test.moc"
