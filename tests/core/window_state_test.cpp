/*
 * Tests how the window state is restored from a settings store and written back to it. The cases
 * cover an empty store, a full round trip through storeWindowState and restoreWindowState, the
 * size being stored only for a normal window, reading stopping inside a group at an unreadable
 * value, and values of the wrong type being reset and named in resetValues. They also cover
 * restored values being held to the controls' rules and slate fields being read in their stored
 * order. Each test builds its own MemorySettingsStore, so no state is shared between tests. Every
 * restore gets kToday as the current day.
 */
#include <gtest/gtest.h>

#include "core/settings/window_state.h"
#include "core/slate/slate_layout.h"

namespace {

using tombolix::Check;
using tombolix::MemorySettingsStore;
using tombolix::Radio;
using tombolix::restoreWindowState;
using tombolix::Spin;
using tombolix::WindowState;

// The start-date case "within the last week" is measured from this day, so moving it moves that
// case.
const tombolix::DayNumber kToday = tombolix::dayNumber(2026, 12, 12);

TEST(WindowStateTest, EmptyStoreGivesTheDesignState) {
    const MemorySettingsStore empty;
    const auto out = restoreWindowState(empty, kToday);
    const WindowState& s = out.state;
    // resetValues names only stored values that had to be reset, so a store with nothing in it
    // reports nothing.
    EXPECT_TRUE(out.resetValues.empty());
    EXPECT_FALSE(s.listView);
    EXPECT_TRUE(s.checked(Check::RareNumbers));
    EXPECT_FALSE(s.checked(Check::FrequentNumbers));
    EXPECT_EQ(s.option(Spin::Budget), 50);
    EXPECT_EQ(s.option(Spin::CrossSumHighest), 200);
    EXPECT_EQ(s.upDown6Maximum, 5);
    EXPECT_EQ(s.proxyPort, "80");
    EXPECT_EQ(s.startDate, tombolix::kFirstDrawDay);
    // height is optional: with nothing stored it has no value, rather than holding zero.
    EXPECT_FALSE(s.height.has_value());
    // All 84 slate names are present even when none was stored, the same count that
    // slateFieldNames gives further down.
    EXPECT_EQ(s.slateFields.size(), 84u);
    EXPECT_EQ(s.tippTop, 39);
    EXPECT_EQ(s.tippLeft, 47);
    EXPECT_EQ(s.land, 1);
    EXPECT_EQ(s.onlinewahl, 1);
    EXPECT_EQ(s.zweiPreis, "0,50");
    EXPECT_EQ(s.einPreis, "1,00");
}

TEST(WindowStateTest, StoredStateComesBackUnchanged) {
    WindowState s = WindowState::designDefaults();
    s.listView = true;
    s.option(Check::FrequentNumbers) = 1;
    s.option(Check::RareNumbers) = 0;
    s.option(Check::EuroNumbersCount) = 1;
    s.option(Spin::HistoryHits) = 7;
    s.option(Spin::Budget) = 30000;
    s.option(Radio::FirstEuro) = 2;
    s.slateFields["Edit104"] = "9";
    s.height = 800;
    s.width = 1200;
    s.sprache = 19;
    s.tippTop = 1;
    s.slipLayout[5] = "x";
    s.onlinewahl = 3;
    s.proxyHost = "proxy";
    s.proxyPort = "3128";
    s.drawServer = "draws.example";
    s.startDate = tombolix::dayNumber(2015, 5, 31);
    s.option(Check::LinkPage) = 1;

    MemorySettingsStore store;
    // true lets height and width be written; the next test shows that false leaves them out.
    tombolix::storeWindowState(store, s, true);
    const WindowState back = restoreWindowState(store, kToday).state;
    EXPECT_TRUE(back.listView);
    // Comparing the whole options array checks every check box, spin and radio value at once.
    EXPECT_EQ(back.options, s.options);
    // upDown6Maximum is never set in s, yet it comes back as 7 with EuroNumbersCount ticked, so
    // the stored HistoryHits of 7 survives; without Euro numbers a stored 7 is cut to 5, as a case
    // below shows.
    EXPECT_EQ(back.upDown6Maximum, 7);
    EXPECT_EQ(back.option(Radio::FirstEuro), 2);
    EXPECT_EQ(back.slateFields, s.slateFields);
    EXPECT_EQ(back.height, s.height);
    EXPECT_EQ(back.width, s.width);
    EXPECT_EQ(back.sprache, 19);
    EXPECT_EQ(back.tippTop, 1);
    EXPECT_EQ(back.slipLayout, s.slipLayout);
    EXPECT_EQ(back.onlinewahl, 3);
    EXPECT_EQ(back.proxyHost, "proxy");
    EXPECT_EQ(back.proxyPort, "3128");
    EXPECT_EQ(back.drawServer, "draws.example");
    EXPECT_EQ(back.startDate, s.startDate);
    // Never written back: the ticket number and the two game switches.
    for (const char* name : {"Losnummer", "Spiel77Ja", "Super6Ja"}) EXPECT_FALSE(store.contains(name)) << name;
}

// Height and width are set, but with false as the third argument neither key reaches the store.
TEST(WindowStateTest, SizeIsStoredOnlyForANormalWindow) {
    WindowState s = WindowState::designDefaults();
    s.height = 500;
    s.width = 600;
    MemorySettingsStore store;
    tombolix::storeWindowState(store, s, false);
    EXPECT_FALSE(store.contains("height"));
    EXPECT_FALSE(store.contains("width"));
}

TEST(WindowStateTest, UnreadableCheckBoxStopsTheRestOfItsGroupOnly) {
    MemorySettingsStore store;
    // Chekcbox5 is written as text where a bool is read, so its read fails and the reads after it
    // are not taken.
    store.writeBool("Chekcbox2", true);
    store.writeText("Chekcbox5", "ja");
    store.writeBool("Chekcbox6", true);
    store.writeBool("Chekcbox31", true);
    store.writeInt("height", 900);
    store.writeInt("Sprache", 2);
    store.writeInt("RadioGroup2", 1);
    store.writeInt("UpDown6", 7);
    store.writeInt("UpDown1", 60);

    const WindowState s = restoreWindowState(store, kToday).state;
    // Chekcbox2 comes before the failing value, so its stored tick is kept.
    EXPECT_TRUE(s.checked(Check::FrequentNumbers));
    EXPECT_TRUE(s.checked(Check::DrawBeforeLimit));   // design state: ticked
    EXPECT_FALSE(s.checked(Check::FrequentTriples));
    EXPECT_FALSE(s.checked(Check::EuroNumbersCount));
    EXPECT_EQ(s.upDown6Maximum, 7);  // the design maximum: its step was skipped
    // The stored height of 900 and Sprache of 2 are not taken either, so both keep their design
    // values.
    EXPECT_FALSE(s.height.has_value());
    EXPECT_EQ(s.sprache, 0);
    // RadioGroup2, UpDown1 and UpDown6 are still read, which shows the failure stops only part of
    // the reading.
    EXPECT_EQ(s.option(Radio::SecondEuro), 1);
    EXPECT_EQ(s.option(Spin::CrossSumLowest), 60);
    EXPECT_EQ(s.option(Spin::HistoryHits), 7);
}

TEST(WindowStateTest, UnguardedValuesAreResetAndReported) {
    MemorySettingsStore store;
    store.writeInt("Losnummer", 1234567);
    store.writeText("NeuerSchein", "1");
    store.writeFloat("RadioGroup1", 2.0);
    // RadioGroup2 at 7 still yields 2 below and is not named in resetValues, unlike the values
    // above it.
    store.writeInt("RadioGroup2", 7);  // beyond the last option
    store.writeInt("UpDown7", 80);

    const auto out = restoreWindowState(store, kToday);
    // The names come in the order in which restore meets them, not the order in which they were
    // written.
    EXPECT_EQ(out.resetValues, (std::vector<std::string>{"Losnummer", "NeuerSchein", "RadioGroup1"}));
    EXPECT_EQ(out.state.losnummer, "");
    // RadioGroup1 stored as a float is reset to 0 and reported.
    EXPECT_EQ(out.state.option(Radio::FirstEuro), 0);
    EXPECT_EQ(out.state.option(Radio::SecondEuro), 2);
    // A budget of 80 lies inside the spin's range, so it is taken as stored.
    EXPECT_EQ(out.state.option(Spin::Budget), 80);
}

// Each case pairs one store write with a check of the restored state. The lambdas capture nothing,
// so they convert to the plain function pointers the struct holds.
TEST(WindowStateTest, RestoredValuesPassThroughTheControlsRules) {
    struct Case {
        const char* what;
        void (*write)(MemorySettingsStore&);
        bool (*check)(const WindowState&);
    };
    // Worked limits: 99999 for UpDown7 is clamped to the upper end of 30000, and a start date of
    // 100.0, a text date, or kToday − 6 each fall back to kFirstDrawDay.
    const Case cases[] = {
        {"position clamped to the range", [](MemorySettingsStore& s) { s.writeInt("UpDown7", 99999); },
         [](const WindowState& w) { return w.option(Spin::Budget) == 30000; }},
        {"UpDown6 of 7 without Euro numbers", [](MemorySettingsStore& s) { s.writeInt("UpDown6", 7); },
         [](const WindowState& w) { return w.option(Spin::HistoryHits) == 5; }},
        {"proxy port without host",
         [](MemorySettingsStore& s) { s.writeText("ProxyPortEdit", "3128"); },
         [](const WindowState& w) { return w.proxyPort == "80"; }},
        {"start date before the first draw",
         [](MemorySettingsStore& s) { s.writeFloat("DateTimePicker2", 100.0); },
         [](const WindowState& w) { return w.startDate == tombolix::kFirstDrawDay; }},
        {"start date of another type", [](MemorySettingsStore& s) { s.writeText("DateTimePicker2", "01.01.2020"); },
         [](const WindowState& w) { return w.startDate == tombolix::kFirstDrawDay; }},
        {"start date within the last week",
         [](MemorySettingsStore& s) { s.writeFloat("DateTimePicker2", kToday - 6); },
         [](const WindowState& w) { return w.startDate == tombolix::kFirstDrawDay; }},
        {"Browser as non-empty text unticks the link switch",
         [](MemorySettingsStore& s) {
             s.writeText("Browser", "ja");
         },
         [](const WindowState& w) { return !w.checked(Check::LinkPage); }},
        {"fee texts of another type keep their design texts",
         [](MemorySettingsStore& s) {
             // Neither an int nor a text value is taken for these two fees, so both keep "0,50"
             // and "1,00".
             s.writeInt("ZWEIPREIS", 1);
             s.writeText("EINPREIS", "2,00");
         },
         [](const WindowState& w) { return w.zweiPreis == "0,50" && w.einPreis == "1,00"; }},
    };
    for (const Case& c : cases) {
        // A fresh store per case keeps one case's write from reaching the next.
        MemorySettingsStore store;
        c.write(store);
        EXPECT_TRUE(c.check(restoreWindowState(store, kToday).state)) << c.what;
    }
}

TEST(WindowStateTest, SlateFieldsFollowTheirStoredOrder) {
    const auto& names = tombolix::slateFieldNames();
    // The names are not Edit1 to Edit84 in a row: index 36 is already Edit43, so some numbers are
    // skipped and restore reads in this list's order.
    ASSERT_EQ(names.size(), 84u);
    EXPECT_EQ(names.front(), "Edit1");
    EXPECT_EQ(names[36], "Edit43");
    EXPECT_EQ(names[48], "Edit56");
    EXPECT_EQ(names[72], "Edit93");
    EXPECT_EQ(names.back(), "Edit104");
    // An unreadable field stops the fields after it, not those before it.
    MemorySettingsStore store;
    store.writeText("Edit1", "5");
    // Edit2 stored as an int is unreadable as a field text, so the read stops at that point.
    store.writeInt("Edit2", 6);
    store.writeText("Edit3", "7");
    const WindowState s = restoreWindowState(store, kToday).state;
    EXPECT_EQ(s.slateFields.at("Edit1"), "5");
    // Edit3 holds valid text but comes after the failure, so it stays empty.
    EXPECT_EQ(s.slateFields.at("Edit3"), "");
}

}  // namespace
