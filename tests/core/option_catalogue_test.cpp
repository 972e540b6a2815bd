/*
 * Checks the option catalogue. The typed Check, Spin and Radio values, counted from 1, must reach
 * the rows named after the controls with those numbers. Spin rows must keep their first value
 * within their range, and every stored setting name may belong to one row only. Lookup by name
 * matches the exact text, so "UpDown07" finds nothing while "UpDown7" is Spin::Budget.
 */
#include "core/calc/option_catalogue.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using namespace tombolix;

// The typed names reach their rows by position: a row out of place would give the engine another option.
TEST(OptionCatalogueTest, TypedNamesFindTheRowsOfTheirControls) {
    // Each typed value is the control's number cast to its enum, so a row inserted out of order
    // would shift every later name.
    for (int n = 1; n <= kCheckBoxCount; ++n) {
        const OptionRow& row = optionRow(static_cast<Check>(n));
        EXPECT_EQ(row.name, "CheckBox" + std::to_string(n));
        EXPECT_EQ(row.kind, OptionKind::Check);
    }
    for (int n = 1; n <= kSpinCount; ++n) {
        const OptionRow& row = optionRow(static_cast<Spin>(n));
        EXPECT_EQ(row.name, "UpDown" + std::to_string(n));
        EXPECT_EQ(row.kind, OptionKind::Spin);
        EXPECT_LE(row.minimum, row.firstValue) << row.name;
        EXPECT_LE(row.firstValue, row.maximum) << row.name;
    }
    for (int n = 1; n <= kRadioCount; ++n)
        EXPECT_EQ(optionRow(static_cast<Radio>(n)).name, "RadioGroup" + std::to_string(n));
    EXPECT_EQ(optionCatalogue().find("UpDown7"), OptionId(Spin::Budget));
    EXPECT_EQ(optionCatalogue().find("UpDown07"), std::nullopt);
}

TEST(OptionCatalogueTest, EveryStoredNameIsOneRowsAndTheLinkSwitchKeepsItsOldName) {
    std::set<std::string> names;
    // set::insert returns false in .second for a name already present, so the expectation fails on
    // any repeated settingName.
    for (const OptionRow& row : optionCatalogue().rows())
        EXPECT_TRUE(names.insert(row.settingName).second) << row.settingName;
    EXPECT_EQ(optionRow(Check::FrequentNumbers).settingName, "Chekcbox2");
    EXPECT_EQ(optionRow(Check::LinkPage).settingName, "Browser");
    EXPECT_EQ(optionRow(Check::LinkPage).store, OptionStore::OnItsOwn);
    // Adding a row whose control name is already in the catalogue throws std::invalid_argument
    // instead of adding a second row.
    EXPECT_THROW(optionCatalogue().add({.name = "CheckBox2"}), std::invalid_argument);
}

}  // namespace
