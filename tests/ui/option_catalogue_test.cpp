// A made-up option added to the catalogue alone reaches its page, the stored settings and the command
// line's --set: nothing else has to know about it.
#include "core/calc/option_catalogue.h"

#include <QCheckBox>
#include <QTabWidget>
#include <QTest>
#include <sstream>

#include "cli/cli.h"
#include "program_fixture.h"
#include "ui/widgets/up_down.h"
#include "ui_test_registry.h"

class OptionCatalogueTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void aNewRowIsShownOnItsPageAndStored();
    void aNewRowIsAcceptedBySetWithinItsRange();
};

// initTestCase runs once before every test function, so both rows are in the catalogue before any
// fixture starts the window.
void OptionCatalogueTest::initTestCase() {
    // Added before anything reads the catalogue, as a row written into its table would be.
    tombolix::optionCatalogue().add({.name = "CheckBox99",
                                     .kind = tombolix::OptionKind::Check,
                                     .settingName = "Chekcbox99",
                                     .page = tombolix::OptionPage::General,
                                     .caption = "Probeoption",
                                     .hint = "nur zum Test"});
    // The range is 3 to 9 with a first value of 4, which the first test checks and the second test
    // goes past.
    tombolix::optionCatalogue().add({.name = "UpDown99",
                                     .kind = tombolix::OptionKind::Spin,
                                     .settingName = "UpDown99",
                                     .minimum = 3,
                                     .maximum = 9,
                                     .firstValue = 4,
                                     .page = tombolix::OptionPage::Statistical,
                                     .caption = "Probezahl",
                                     .editName = "Edit999"});
}

void OptionCatalogueTest::aNewRowIsShownOnItsPageAndStored() {
    ProgramFixture p;
    p.start();
    auto* box = p.find<QCheckBox>(QStringLiteral("CheckBox99"));
    auto* spin = p.find<UpDown>(QStringLiteral("UpDown99"));
    QVERIFY(box && spin);
    auto* tabs = p.find<QTabWidget>(QStringLiteral("PageControl2"));
    QVERIFY(p.find<QWidget>(QStringLiteral("TabSheet10"))->isAncestorOf(box));  // "Allgemein"
    QVERIFY(p.find<QWidget>(QStringLiteral("TabSheet6"))->isAncestorOf(spin));  // "Statistisch"
    QVERIFY(tabs->isAncestorOf(box));
    QCOMPARE(box->text(), QStringLiteral("Probeoption"));
    QCOMPARE(box->toolTip(), QStringLiteral("nur zum Test"));
    // The check row gives no first value and starts unchecked.
    QVERIFY(!box->isChecked());
    QCOMPARE(spin->minimum(), 3);
    QCOMPARE(spin->maximum(), 9);
    QCOMPARE(spin->position(), 4);

    box->setChecked(true);
    spin->setPosition(7);
    p.close();
    // The settings are read back from the file only after closing, so this checks what was
    // written, not what is held in memory.
    const tombolix::FileSettingsStore stored = p.storedSettings();
    QCOMPARE(stored.readBool("Chekcbox99").value, true);
    QCOMPARE(stored.readInt("UpDown99").value, 7);

    // After a restart, both controls must show the values stored from the file.
    p.restart();
    QVERIFY(p.find<QCheckBox>(QStringLiteral("CheckBox99"))->isChecked());
    QCOMPARE(p.find<UpDown>(QStringLiteral("UpDown99"))->position(), 7);
}

void OptionCatalogueTest::aNewRowIsAcceptedBySetWithinItsRange() {
    ProgramFixture p;
    p.writeDraws({{2, 1, 2026, 1, 2, 3, 4, 5, 1, 2}, {9, 1, 2026, 6, 7, 8, 9, 10, 3, 4}});
    // Runs "calc" through the command line with a fixed seed and the new check row set. It returns
    // the exit code and hands back the error text.
    auto calc = [&](const std::string& set, std::string& err) {
        std::ostringstream out, errors;
        const int code = tombolix::cli::run(
            {"calc", "--folder", p.folder().toStdString(), "--settings", p.settingsFile().toStdString(), "--seed", "1",
             "--set", "UpDown7=1", "--set", "CheckBox99=1", "--set", set},
            p.folder().toStdString(), out, errors);
        err = errors.str();
        return code;
    };
    std::string err;
    // 9 is the maximum and is accepted, so the range includes its upper end.
    QCOMPARE(calc("UpDown99=9", err), 0);
    QVERIFY(calc("UpDown99=10", err) != 0);
    // 10 is one above the maximum, so the run fails, and the error names the row, the value and
    // the range.
    QVERIFY2(err.find("UpDown99=10 is out of its range 3 … 9") != std::string::npos, err.c_str());
}

TOMBOLIX_UI_TEST(OptionCatalogueTest)
#include "option_catalogue_test.moc"
