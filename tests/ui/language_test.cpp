// The language menu on the real window with the shipped files of "land": English at start, a dialog made
// afterwards, the option texts and messages, and German back again.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "core/settings/message_table.h"
#include "program_fixture.h"
#include "ui/widgets/radio_group.h"

namespace {

QStringList checkedLanguages(MainWindow& w) {
    QStringList checked;
    for (QAction* action : w.findChild<QMenu*>(QStringLiteral("SpracheLanguage1"))->actions())
        if (action->isChecked()) checked << action->objectName();
    return checked;
}

}  // namespace

class LanguageTest : public QObject {
    Q_OBJECT

private slots:
    void englishAtStartThenGermanFromTheMenu();
    void withoutLanguageFilesOnlyTheChoiceChanges();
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
    QCOMPARE(euroOptions->items().first(), QStringLiteral("choose at random"));
    QCOMPARE(p.find<RadioGroup>(QStringLiteral("RadioGroup2"))->items().size(), 3);
    QCOMPARE(w.messages().text(tombolix::Msg::Stop), std::string("Stop"));
    // The web addresses keep their texts.
    for (QLabel* link : p.find<QWidget>(QStringLiteral("TabSheet5"))->findChildren<QLabel*>())
        if (link->property("tag").toInt() == 8) QVERIFY2(link->text().contains(QLatin1Char('.')), qPrintable(link->text()));

    // A dialog made for one use gets the language of the moment.
    QString entryTitle;
    QStringList entryButtons;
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
    QCOMPARE(p.storedSettings().readInt("Sprache").value, 1);
}

void LanguageTest::withoutLanguageFilesOnlyTheChoiceChanges() {
    ProgramFixture p;
    MainWindow& w = p.start();
    QVERIFY(checkedLanguages(w).isEmpty());
    auto* tabs = p.find<QTabWidget>(QStringLiteral("PageControl1"));
    w.findChild<QAction*>(QStringLiteral("Englich1"))->trigger();
    QCOMPARE(checkedLanguages(w), QStringList{QStringLiteral("Englich1")});
    QCOMPARE(tabs->tabText(0), QStringLiteral("Tipp-Übersicht"));
    QCOMPARE(w.messages().text(tombolix::Msg::Stop), std::string("Stoppen"));
}

QTEST_MAIN(LanguageTest)
#include "language_test.moc"
