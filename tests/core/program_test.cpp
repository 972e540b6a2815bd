/*
 * Tests Program against a temporary folder. A folder without a draw file makes drawFileContent
 * throw ProgramFolderProblem, whose German message names the file path and the cause, while
 * eurozahlMax still follows the given date. Option values stored under the window's control names
 * end up in the settings under their own keys. restoredOptions turns them back into
 * Berechnungsoptionen, and values that are out of range or have unknown names throw
 * OptionValueProblem. Each test's folder is named from the gtest seed and the test name, and is
 * wiped before and after the test.
 */
#include "core/program/program.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/draws/euro_range.h"

namespace {

using namespace tombolix;
namespace fs = std::filesystem;

class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("tombolix-program-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST_F(ProgramTest, AFolderWithoutDrawFileIsNamedAndTheEuroRangeFollowsTheDate) {
    const DayNumber day = dayNumber(2026, 12, 12);
    // Neither folder exists yet; only the draw file is touched, so the settings path does not
    // matter here.
    Program missing(dir / "nowhere", dir / "s.conf");
    EXPECT_THROW(missing.drawFileContent(), ProgramFolderProblem);
    EXPECT_EQ(missing.eurozahlMax(day), eurozahlMaxOn(day));

    Program empty(dir, dir / "s.conf");
    try {
        empty.drawFileContent();
        FAIL() << "a folder without draw file has no history";
    } catch (const ProgramFolderProblem& e) {
        EXPECT_EQ(std::string(e.what()), "Die Ziehungsdatei " + DrawFile(dir).path().string() +
                                             " kann nicht geöffnet werden: Datei oder Ordner nicht gefunden")
            << e.what();
    }
}

TEST_F(ProgramTest, OptionValuesAreStoredAsTheWindowStoresThemAndRestoredIntoTheOptions) {
    Program program(dir, dir / "s.conf");
    storeOptionValue(program.settings(), "CheckBox2", 1);
    storeOptionValue(program.settings(), "CheckBox21", 1);
    storeOptionValue(program.settings(), "UpDown12", 75);
    storeOptionValue(program.settings(), "RadioGroup2", 2);
    // The stored keys differ from the control names: CheckBox2 is read back as "Chekcbox2" and
    // CheckBox21 as "Browser".
    EXPECT_TRUE(program.settings().readBool("Chekcbox2").value);
    EXPECT_TRUE(program.settings().readBool("Browser").value);

    std::vector<std::string> reset;
    // reset stays empty when every stored value was taken over; the eurozahlMax of 12 passed in is
    // kept in the options.
    const Berechnungsoptionen o =
        restoredOptions(program.settings(), dayNumber(2026, 12, 12), std::nullopt, dayNumber(2026, 12, 11), 12, reset);
    EXPECT_TRUE(reset.empty());
    EXPECT_TRUE(o.checked(Check::FrequentNumbers));
    EXPECT_EQ(o.position(Spin::FrequentPercent), 75);
    EXPECT_EQ(o.radio(Radio::SecondEuro), 2);
    EXPECT_EQ(o.eurozahlMax, 12);

    // A checkbox accepts only 0 or 1. UpDown12 refuses 4 and 76 around the 75 it took. A radio
    // group refuses -1. Names are case-sensitive, so "checkbox2" and the unknown "CheckBox32" set
    // unknownName.
    const struct {
        const char* name;
        int value;
        bool unknownName;
    } refused[] = {{"CheckBox2", 2, false},    {"UpDown12", 4, false},  {"UpDown12", 76, false},
                   {"RadioGroup1", -1, false}, {"CheckBox32", 1, true}, {"checkbox2", 1, true}};
    for (const auto& c : refused) {
        SCOPED_TRACE(std::string(c.name) + "=" + std::to_string(c.value));
        try {
            storeOptionValue(program.settings(), c.name, c.value);
            ADD_FAILURE() << "accepted";
        } catch (const OptionValueProblem& e) {
            EXPECT_EQ(e.unknownName(), c.unknownName);
        }
    }
}

}  // namespace
