#pragma once
// What the main window keeps from one start to the next, and the exact order in which it is
// restored at start-up and stored at close.
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/base/dates.h"
#include "core/settings/settings_store.h"
#include "core/calc/option_catalogue.h"

namespace tombolix {

inline constexpr const char* kDefaultHomePage = "https://www.varnholt.example/";
inline constexpr const char* kDefaultDrawServer = "";  // none until the user enters one
inline constexpr const char* kDrawServerSetting = "DrawServerEdit";
// A published results file the update reads instead of asking the draw server day by day; empty: none.
inline constexpr const char* kResultsFileSetting = "ResultsFileEdit";

struct WindowState {
    bool listView = false;                        // "Ansicht"
    std::vector<int> options;                     // one value per row of the option catalogue
    int upDown6Maximum = 7;
    std::map<std::string, std::string> slateFields;  // the 84 slate field texts
    std::optional<int> height;                    // stored size; absent = design size
    std::optional<int> width;
    int sprache = 0;
    int neuerSchein = 0;
    int tippTop = 39;
    int tippLeft = 47;
    int land = 1;
    bool spiel77Ja = false;
    bool super6Ja = false;
    std::string losnummer;
    std::array<std::string, 6> slipLayout;        // "Edit1F8" … "Edit6F8"
    int onlinewahl = 1;
    std::string zweiPreis = "0,50";               // hidden fee fields Edit81, Edit82
    std::string einPreis = "1,00";
    std::string urlEdit = kDefaultHomePage;
    std::string proxyHost;
    std::string proxyPort = "80";
    std::string drawServer = kDefaultDrawServer;
    std::string resultsFile;
    DayNumber startDate = kFirstDrawDay;          // DateTimePicker2

    // The state of a first start.
    static WindowState designDefaults();

    // A check box's 0 or 1, a spin button's position, a radio group's item (-1 = nothing selected).
    int& option(OptionId id) { return options.at(id.index); }
    int option(OptionId id) const { return options.at(id.index); }
    bool checked(Check box) const { return option(box) != 0; }
};

struct RestoreOutcome {
    WindowState state;
    // Values that could not be read outside a guarded group; they were reset to their defaults
    // and the user is told once.
    std::vector<std::string> resetValues;
};

// Reads the stored state in start-up order. A guarded group stops at its first unreadable value and
// leaves the rest of the group at the design state; an absent value keeps its design state.
RestoreOutcome restoreWindowState(const SettingsStore& store, DayNumber today);

// Writes the state in close order. Height and width are written only for a window in its normal state.
void storeWindowState(SettingsStore& store, const WindowState& state, bool windowIsNormal);

}  // namespace tombolix
