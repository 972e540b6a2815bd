// The language menu on the real window with the shipped files of "land": English at start, a dialog made
// afterwards, the option texts and messages, and German back again.
#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "core/settings/message_table.h"
#include "program_fixture.h"
#include "ui/language/window_texts.h"
#include "ui/stats/chart_panel.h"
#include "ui/widgets/radio_group.h"
#include "ui_test_registry.h"

namespace {

// Collects the object names of the checked actions in the language menu. An empty list means no
// language is marked, and comparing against a one-item list also proves that only one item is
// checked.
QStringList checkedLanguages(MainWindow& w) {
    QStringList checked;
    for (QAction* action : w.findChild<QMenu*>(QStringLiteral("SpracheLanguage1"))->actions())
        if (action->isChecked()) checked << action->objectName();
    return checked;
}

// Every translatable text of the window and its dialogs: "window/name" → caption and hint.
QMap<QString, QString> allTexts(MainWindow& w) {
    // Each key joins the window and the component name, so equal names in different windows stay
    // apart. Caption and hint are joined with " | ", so a change in either one shows up as a
    // difference. If a key repeats, insert keeps the last value.
    QMap<QString, QString> texts;
    for (QWidget* window : w.textWindows())
        for (const TextComponent& c : textComponents(*window))
            texts.insert(c.window + QLatin1Char('/') + c.name, captionOf(c) + QStringLiteral(" | ") + hintOf(c));
    return texts;
}

// Every text the window shows, named by its control's path: what a user reads, whether or not a language
// file lists the control.
QMap<QString, QString> shownTexts(MainWindow& w) {
    QMap<QString, QString> texts;
    // Builds the path by walking up the parent chain to the top and putting each name in front. An
    // unnamed object stands in by its class name, so a label "x" in an unnamed QWidget under a
    // window "w" gives "w/QWidget/x".
    const auto path = [](QObject* o) {
        QStringList names;
        for (; o; o = o->parent()) names.prepend(o->objectName().isEmpty() ? QLatin1String(o->metaObject()->className()) : o->objectName());
        return names.join(QLatin1Char('/'));
    };
    // The first widget on a path gets "#0" and the next one "#1". The keys therefore depend on
    // findChildren order, so the two windows being compared must be built in the same order.
    QMap<QString, int> seen;  // controls without a name share their path: counted apart
    for (QWidget* widget : w.findChildren<QWidget*>()) {
        QString text;
        if (auto* label = qobject_cast<QLabel*>(widget)) text = label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(widget)) text = button->text();
        else if (auto* group = qobject_cast<QGroupBox*>(widget)) text = group->title();
        else if (auto* tabs = qobject_cast<QTabWidget*>(widget))
            for (int i = 0; i < tabs->count(); ++i) text += tabs->tabText(i) + QLatin1Char(';');
        // Widgets of other kinds, and controls with no text, are left out, so only text a user can
        // read is compared.
        if (text.isEmpty()) continue;
        const QString key = path(widget);
        texts.insert(key + QStringLiteral("#%1").arg(seen[key]++), text);
    }
    // The chart's bottom title is no widget text, so it is added under its own key.
    texts.insert(QStringLiteral("chart title"), w.findChild<ChartPanel*>()->bottomTitle());
    return texts;
}

// Shows every page and sub-page once, as a user looking around does.
void visitEveryPage(MainWindow& w) {
    // The window is shown first so that switching tabs really shows each page. processEvents lets
    // each page's show handling run before the next page is chosen.
    w.show();
    for (QTabWidget* tabs : w.findChildren<QTabWidget*>())
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            QCoreApplication::processEvents();
        }
    // Every tab widget goes back to its first page, as a fresh start shows it.
    for (QTabWidget* tabs : w.findChildren<QTabWidget*>()) tabs->setCurrentIndex(0);
}

// Only the keys of "expected" are walked. A key missing from "actual" reads as an empty string and
// is reported, while a key found only in "actual" is not reported.
QStringList differences(const QMap<QString, QString>& expected, const QMap<QString, QString>& actual) {
    QStringList out;
    for (auto it = expected.begin(); it != expected.end(); ++it)
        if (actual.value(it.key()) != it.value())
            out << QStringLiteral("%1: \"%2\" instead of \"%3\"").arg(it.key(), actual.value(it.key()), it.value());
    return out;
}

}  // namespace

class LanguageTest : public QObject {
    Q_OBJECT

private slots:
    void englishAtStartThenGermanFromTheMenu();
    void withoutLanguageFilesTheUserIsToldAndNothingChanges();
    void aSwitchAfterVisitingEveryPageEqualsAStartInThatLanguage();
    void statusTextsFollowTheSwitchOrGo();
    void aStartWithoutAChosenLanguageIsGerman();
    void onlyLanguagesWithAllTheirFilesAreOffered();
};

void LanguageTest::englishAtStartThenGermanFromTheMenu() {
    ProgramFixture p;
    p.chooseEnglishBeforeStart();
    MainWindow& w = p.start();
    auto* tabs = p.find<QTabWidget>(QStringLiteral("PageControl1"));
    auto* enter = p.find<QPushButton>(QStringLiteral("BitBtn8"));
    auto* file = w.findChild<QMenu*>(QStringLiteral("Datei1"));
    auto* euroOptions = p.find<RadioGroup>(QStringLiteral("RadioGroup1"));

    QCOMPARE(checkedLanguages(w), QStringList{QStringLiteral("Englich1")});
    QCOMPARE(file->title(), QStringLiteral("&File"));
    QCOMPARE(tabs->tabText(0), QStringLiteral("Tip overview"));
    QCOMPARE(enter->text(), QStringLiteral("Enter"));
    QCOMPARE(enter->toolTip(), QStringLiteral("Enter the numbers of a draw by hand"));
    QCOMPARE(euroOptions->items().first(), QStringLiteral("Choose at random"));
    QCOMPARE(p.find<RadioGroup>(QStringLiteral("RadioGroup2"))->items().size(), 3);
    // The core's message table must follow the start language too, not just the widgets.
    QCOMPARE(w.messages().text(tombolix::Msg::Stop), std::string("Stop"));
    // The web addresses keep their texts.
    for (QLabel* link : p.find<QWidget>(QStringLiteral("TabSheet5"))->findChildren<QLabel*>())
        if (link->property("tag").toInt() == 8) QVERIFY2(link->text().contains(QLatin1Char('.')), qPrintable(link->text()));

    // A dialog made for one use gets the language of the moment.
    QString entryTitle;
    QStringList entryButtons;
    // The handler only reads the dialog's title and its button texts, then returns Rejected, so no
    // draw is entered.
    p.seam.dialogHandlers.enqueue([&](QDialog& dialog) {
        entryTitle = dialog.windowTitle();
        for (QPushButton* button : dialog.findChildren<QPushButton*>()) entryButtons << button->text();
        return int(QDialog::Rejected);
    });
    enter->click();
    QCOMPARE(entryTitle, QStringLiteral("Enter the numbers of the draw"));
    // Qt's standard buttons follow through Qt's own translations.
    QVERIFY2(!entryButtons.contains(QStringLiteral("&Abbrechen")) && !entryButtons.contains(QStringLiteral("Abbrechen")),
             qPrintable(entryButtons.join(QLatin1Char(','))));

    // The selected option is kept before the switch, to prove that rebuilding the option texts
    // keeps the user's choice.
    const int selected = euroOptions->itemIndex();
    w.findChild<QAction*>(QStringLiteral("Deutsch1"))->trigger();
    QCOMPARE(checkedLanguages(w), QStringList{QStringLiteral("Deutsch1")});
    QCOMPARE(file->title(), QStringLiteral("&Datei"));
    QCOMPARE(tabs->tabText(0), QStringLiteral("Tipp-Übersicht"));
    QCOMPARE(enter->text(), QStringLiteral("Eingeben"));
    QCOMPARE(euroOptions->items().first(), QStringLiteral("einfach per Zufall bestimmen"));
    QCOMPARE(euroOptions->itemIndex(), selected);
    QCOMPARE(w.messages().text(tombolix::Msg::Stop), std::string("Stoppen"));
    p.close();
    // The language chosen last is stored on closing. Deutsch is stored as 1, which matches the
    // numbers in the switch cases below.
    QCOMPARE(p.storedSettings().readInt("Sprache").value, 1);
}

// The program folder has no "land" and the test program ships none beside itself: the user is told which
// files are missing and where they were looked for, and the window stays as it was.
void LanguageTest::withoutLanguageFilesTheUserIsToldAndNothingChanges() {
    ProgramFixture p;
    MainWindow& w = p.start();
    // With no language files, no menu item is marked at start.
    QVERIFY(checkedLanguages(w).isEmpty());
    auto* tabs = p.find<QTabWidget>(QStringLiteral("PageControl1"));
    w.findChild<QAction*>(QStringLiteral("Englich1"))->trigger();
    // The refused choice leaves the menu, the texts and the message table as they were.
    QVERIFY(checkedLanguages(w).isEmpty());
    QCOMPARE(tabs->tabText(0), QStringLiteral("Tipp-Übersicht"));
    QCOMPARE(w.messages().text(tombolix::Msg::Stop), std::string("Stoppen"));
    const QStringList told = p.seam.texts(QStringLiteral("message")).filter(QStringLiteral("Englisch"));
    QCOMPARE(told.size(), 1);
    // The one message must name the language, list the missing files separated by commas, and give
    // the "land" folder that was searched.
    QVERIFY2(told[0].contains(QStringLiteral("„Englisch“")) && told[0].contains(QStringLiteral("Tombolix.txt, Tombolix.txt.en")) &&
                 told[0].contains(QDir(p.folder()).filePath(QStringLiteral("land"))),
             qPrintable(told[0]));
    p.close();
    // Nothing was switched, so the stored language is still 0.
    QCOMPARE(p.storedSettings().readInt("Sprache").value, 0);
}

void LanguageTest::aSwitchAfterVisitingEveryPageEqualsAStartInThatLanguage() {
    struct Case {
        const char* startIn;  // menu item of the language the window starts in
        int startNumber;
        const char* switchTo;
        int switchNumber;
    };
    const std::vector<std::array<int, 10>> draws{{2, 12, 2025, 3, 14, 22, 37, 48, 2, 7},
                                                 {5, 12, 2025, 1, 9, 23, 30, 44, 4, 11},
                                                 {9, 12, 2025, 6, 17, 25, 41, 50, 1, 12}};
    // Each case starts in one language and switches to the other. Deutsch is 1 and Englisch is 2
    // in the stored "Sprache" setting.
    for (const Case& c : {Case{"Deutsch1", 1, "Englich1", 2}, Case{"Englich1", 2, "Deutsch1", 1}}) {
        QMap<QString, QString> expected;
        QMap<QString, QString> expectedShown;
        {
            // A separate fixture, built in its own block, starts straight in the target language.
            // Its texts are the expected ones, and it is closed before the fixture under test
            // starts.
            ProgramFixture fresh;
            fresh.chooseEnglishBeforeStart();
            fresh.writeDraws(draws);
            // The fresh start reads the target language's number from the settings, not from the
            // menu.
            fresh.writeSettings([&](tombolix::SettingsStore& s) { s.writeInt("Sprache", c.switchNumber); });
            expected = allTexts(fresh.start());
            expectedShown = shownTexts(fresh.window());
            fresh.close();
        }
        ProgramFixture p;
        p.chooseEnglishBeforeStart();
        p.writeDraws(draws);
        p.writeSettings([&](tombolix::SettingsStore& s) { s.writeInt("Sprache", c.startNumber); });
        MainWindow& w = p.start();
        // Every page is visited before the switch, so texts set while a page is shown must also
        // follow the switch.
        visitEveryPage(w);
        w.findChild<QAction*>(QString::fromLatin1(c.switchTo))->trigger();
        QStringList wrong = differences(expected, allTexts(w));
        wrong += differences(expectedShown, shownTexts(w));
        // Only the first 30 differences are printed to keep the failure readable, while the count
        // gives the full number.
        QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("%1 → %2, %3 texts differ:\n").arg(c.startIn, c.switchTo).arg(wrong.size()) +
                                             wrong.mid(0, 30).join(QLatin1Char('\n'))));
        p.close();
    }
}

void LanguageTest::statusTextsFollowTheSwitchOrGo() {
    ProgramFixture p;
    p.chooseEnglishBeforeStart();
    MainWindow& w = p.start();
    // Status field 1 holds a whole message only, so it can be said again in the new language.
    w.setStatusText(1, QString::fromStdString(w.messages().text(tombolix::Msg::TipsCalculated)));
    // Status field 0 joins a date with a message, so after the switch it is expected to be empty
    // rather than half translated.
    w.setStatusText(0, QStringLiteral("12.12.2026: ") + QString::fromStdString(w.messages().text(tombolix::Msg::Stop)));
    w.findChild<QAction*>(QStringLiteral("Deutsch1"))->trigger();
    QCOMPARE(w.statusText(1).toStdString(), w.messages().text(tombolix::Msg::TipsCalculated));
    QVERIFY(w.statusText(1).contains(QStringLiteral("Tipp")));
    QCOMPARE(w.statusText(0), QString());  // put together: it cannot be said again
}

// A first start, no language stored: every text, the messages too, is what choosing "Deutsch" shows.
void LanguageTest::aStartWithoutAChosenLanguageIsGerman() {
    ProgramFixture p;
    // The shipped files are copied into "land" before the start, so German texts can come from the
    // files while no language is stored.
    QVERIFY(ProgramFixture::copyShippedLanguageFiles(p.folder() + QStringLiteral("land")));
    MainWindow& w = p.start();
    const QMap<QString, QString> texts = allTexts(w);
    const QMap<QString, QString> shown = shownTexts(w);
    const tombolix::MessageTable messages = w.messages();
    w.findChild<QAction*>(QStringLiteral("Deutsch1"))->trigger();
    QCOMPARE(checkedLanguages(w), QStringList{QStringLiteral("Deutsch1")});
    // Here the texts after choosing Deutsch are the expected ones, and the texts at start are
    // compared against them.
    QStringList wrong = differences(allTexts(w), texts) + differences(shownTexts(w), shown);
    // Each message index is compared between the table copied at start and the table after the
    // switch.
    for (std::size_t i = 0; i < w.messages().size(); ++i)
        if (messages.text(i) != w.messages().text(i))
            wrong << QStringLiteral("message %1: \"%2\"").arg(i).arg(QString::fromStdString(messages.text(i)));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
}

// The menu offers a language only while all its files are there; the files of one are looked for again
// whenever the menu opens. A choice whose files went after that is refused, naming the language as the
// window's language does.
void LanguageTest::onlyLanguagesWithAllTheirFilesAreOffered() {
    ProgramFixture p;
    p.chooseEnglishBeforeStart();
    const QDir land(p.folder() + QStringLiteral("land"));
    // French is made by copying the three English files under ".fr". The three names listed are
    // the files one language needs.
    for (const QString& name : {QStringLiteral("Tombolix.txt"), QStringLiteral("Radio.txt"), QStringLiteral("meldungen.txt")})
        QVERIFY(QFile::copy(land.filePath(name + QStringLiteral(".en")), land.filePath(name + QStringLiteral(".fr"))));
    MainWindow& w = p.start();
    auto* menu = w.findChild<QMenu*>(QStringLiteral("SpracheLanguage1"));
    // Emitting aboutToShow makes the menu look for the files again. The visible actions are the
    // languages offered.
    const auto offered = [menu] {
        emit menu->aboutToShow();
        QStringList items;
        for (QAction* action : menu->actions())
            if (action->isVisible()) items << action->objectName();
        return items;
    };
    QCOMPARE(offered(), (QStringList{QStringLiteral("Deutsch1"), QStringLiteral("Englich1"), QStringLiteral("Franz1")}));

    // One of French's files is removed after the menu was built, so its item can still be
    // triggered.
    QVERIFY(QFile::remove(land.filePath(QStringLiteral("meldungen.txt.fr"))));
    w.findChild<QAction*>(QStringLiteral("Franz1"))->trigger();
    const QString told = p.seam.texts(QStringLiteral("message")).last();
    QVERIFY2(told.startsWith(QStringLiteral("The language “French” cannot be loaded: meldungen.txt.fr is missing")),
             qPrintable(told));
    // The refused choice keeps English marked.
    QCOMPARE(checkedLanguages(w), QStringList{QStringLiteral("Englich1")});
    // Opening the menu again hides French, since one of its files is gone.
    QCOMPARE(offered(), (QStringList{QStringLiteral("Deutsch1"), QStringLiteral("Englich1")}));
}

TOMBOLIX_UI_TEST(LanguageTest)
#include "language_test.moc"
