/*
 * Restores the main window's state by starting from designDefaults and reading the store in a
 * fixed order. Single values go through readReset, which reports a wrongly typed name in
 * resetValues. Runs of values go through a GuardedGroup, where the first wrongly typed read leaves
 * every later value of that group at its design state. Option rows come from the catalogue through
 * rowsOf, and stored positions are clamped into each row's range. A few fix-ups of the start date
 * and proxy port run last. storeWindowState writes the same names back with kinds that restore
 * reads.
 */
#include "core/settings/window_state.h"

#include <algorithm>
#include <cmath>

#include "core/slate/slate_layout.h"

namespace tombolix {

namespace {

// Reads values one after another until the first one that cannot be read; the rest are skipped.
class GuardedGroup {
public:
    // Holds a reference, so a group must not outlive its store. An absent value leaves the target
    // alone and an Ok value is assigned. A WrongType read turns ok_ false, and from then on every
    // read of the group returns false without assigning.
    explicit GuardedGroup(const SettingsStore& store) : store_(store) {}

    bool readInt(const std::string& name, int& target) { return take(store_.readInt(name), target); }
    bool readBool(const std::string& name, bool& target) { return take(store_.readBool(name), target); }
    bool readText(const std::string& name, std::string& target) { return take(store_.readText(name), target); }
    bool readFloat(const std::string& name, double& target) { return take(store_.readFloat(name), target); }
    // An absent value leaves the optional as it was, which is empty in the design state, meaning
    // the design size.
    bool readOptionalInt(const std::string& name, std::optional<int>& target) {
        const auto read = store_.readInt(name);
        int value = 0;
        if (!take(read, value)) return false;
        if (read.ok()) target = value;
        return true;
    }
    bool ok() const { return ok_; }

private:
    template <class T, class U>
    bool take(const SettingRead<T>& read, U& target) {
        if (!ok_) return false;
        if (read.status == ReadStatus::WrongType) ok_ = false;
        else if (read.ok()) target = static_cast<U>(read.value);
        return ok_;
    }

    const SettingsStore& store_;
    bool ok_ = true;
};

// The catalogue's rows of one kind that are stored the given way, in catalogue order.
std::vector<OptionId> rowsOf(OptionKind kind, OptionStore store = OptionStore::WithItsKind) {
    std::vector<OptionId> ids;
    const auto& rows = optionCatalogue().rows();
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].kind == kind && rows[i].store == store) ids.emplace_back(i);
    return ids;
}

// An unguarded value: unreadable counts as absent, and its name is reported.
template <class T, class U>
void readReset(const SettingRead<T>& read, const std::string& name, U& target, std::vector<std::string>& reset) {
    if (read.status == ReadStatus::WrongType) reset.push_back(name);
    else if (read.ok()) target = static_cast<U>(read.value);
}

}  // namespace

WindowState WindowState::designDefaults() {
    WindowState s;
    // One value per catalogue row in catalogue order, which is what option(id) indexes with
    // id.index.
    for (const OptionRow& row : optionCatalogue().rows()) s.options.push_back(row.firstValue);
    for (const std::string& name : slateFieldNames()) s.slateFields[name] = "";
    return s;
}

RestoreOutcome restoreWindowState(const SettingsStore& store, DayNumber today) {
    RestoreOutcome out;
    out.state = WindowState::designDefaults();
    WindowState& s = out.state;

    readReset(store.readText("Losnummer"), "Losnummer", s.losnummer, out.resetValues);
    readReset(store.readInt("NeuerSchein"), "NeuerSchein", s.neuerSchein, out.resetValues);

    {
        GuardedGroup g(store);
        g.readBool("Ansicht", s.listView);
        for (const OptionId id : rowsOf(OptionKind::Check)) {
            // Starts from the design value, so an absent setting keeps it.
            bool checked = s.option(id) != 0;
            g.readBool(optionRow(id).settingName, checked);
            s.option(id) = checked ? 1 : 0;
        }
        // Computed only when every read so far succeeded; otherwise upDown6Maximum keeps its
        // initial value. It must come before the Spin rows, which clamp HistoryHits with it.
        if (g.ok()) s.upDown6Maximum = upDown6Maximum(s.checked(Check::EuroNumbersCount));
        g.readBool("Spiel77Ja", s.spiel77Ja);
        g.readBool("Super6Ja", s.super6Ja);
        g.readInt("Land", s.land);
        g.readOptionalInt("height", s.height);
        g.readOptionalInt("width", s.width);
        g.readInt("TippTop", s.tippTop);
        g.readInt("TippLeft", s.tippLeft);
        g.readInt("Sprache", s.sprache);
    }

    for (const OptionId id : rowsOf(OptionKind::Choice)) {
        const OptionRow& row = optionRow(id);
        readReset(store.readInt(row.settingName), row.settingName, s.option(id), out.resetValues);
        // A stored 9 with maximum 3 becomes 3, and a stored -5 becomes -1.
        s.option(id) = std::clamp(s.option(id), -1, row.maximum);  // -1: nothing selected
    }

    {
        GuardedGroup g(store);
        for (const OptionId id : rowsOf(OptionKind::Spin)) {
            const OptionRow& row = optionRow(id);
            int position = s.option(id);
            // The first failure ends the loop, so later Spin rows keep their defaults, and the
            // failed group makes every slate text read below return false as well.
            if (!g.readInt(row.settingName, position)) break;
            const int maximum = id == OptionId(Spin::HistoryHits) ? s.upDown6Maximum : row.maximum;
            s.option(id) = std::clamp(position, row.minimum, maximum);
        }
        for (const std::string& name : slateFieldNames()) g.readText(name, s.slateFields[name]);
    }
    {
        GuardedGroup g(store);
        for (int i = 0; i < 6; ++i) g.readText("Edit" + std::to_string(i + 1) + "F8", s.slipLayout[static_cast<std::size_t>(i)]);
        g.readInt("Onlinewahl", s.onlinewahl);
    }
    {
        GuardedGroup g(store);
        g.readText("ZWEIPREIS", s.zweiPreis);
        g.readText("EINPREIS", s.einPreis);
    }
    for (const OptionId id : rowsOf(OptionKind::Check, OptionStore::OnItsOwn)) {
        // An older version stored a text here: a non-empty text means "off".
        const std::string& name = optionRow(id).settingName;
        // Read outside any group, so a failure here neither stops other reads nor appears in
        // resetValues. An absent value, or an empty or unreadable text, keeps the design value.
        const auto asBool = store.readBool(name);
        if (asBool.ok()) {
            s.option(id) = asBool.value ? 1 : 0;
        } else if (asBool.status == ReadStatus::WrongType) {
            const auto asText = store.readText(name);
            if (asText.ok() && !asText.value.empty()) s.option(id) = 0;
        }
    }
    {
        GuardedGroup g(store);
        g.readText("URLEdit", s.urlEdit);
        g.readText("ProxyHostEdit", s.proxyHost);
        g.readText("ProxyPortEdit", s.proxyPort);
    }
    {
        GuardedGroup g(store);
        g.readText(kDrawServerSetting, s.drawServer);
    }
    {
        GuardedGroup g(store);
        g.readText(kResultsFileSetting, s.resultsFile);
    }
    {
        double stored = s.startDate;
        GuardedGroup g(store);
        // When the value is absent, stored still holds the design date and passes the same test.
        if (g.readFloat("DateTimePicker2", stored)) {
            // The picker refuses a date before its minimum (or no date at all).
            s.startDate = std::isfinite(stored) && stored >= kFirstDrawDay ? std::floor(stored) : kFirstDrawDay;
        }
    }
    // A date later than seven days before today falls back: with today 100, a stored 95 is reset
    // while 93 is kept.
    if (s.startDate > today - 7) s.startDate = kFirstDrawDay;
    // Without a proxy host, the port is "80" whatever was stored.
    if (s.proxyHost.empty()) s.proxyPort = "80";
    return out;
}

void storeWindowState(SettingsStore& store, const WindowState& s, bool windowIsNormal) {
    store.writeInt("NeuerSchein", s.neuerSchein);
    // Every Check row of its kind is written as a bool, matching the readBool calls of restore.
    for (const OptionId id : rowsOf(OptionKind::Check)) store.writeBool(optionRow(id).settingName, s.option(id) != 0);
    // Only a set size in a normal window is written, so closing a maximized window keeps the size
    // stored before.
    if (windowIsNormal) {
        if (s.height) store.writeInt("height", *s.height);
        if (s.width) store.writeInt("width", *s.width);
    }
    // Written as an int but read with readBool, which works because both share one integer kind.
    store.writeInt("Ansicht", s.listView ? 1 : 0);
    store.writeInt("Sprache", s.sprache);
    store.writeInt("TippTop", s.tippTop);
    store.writeInt("TippLeft", s.tippLeft);
    for (const OptionId id : rowsOf(OptionKind::Choice)) store.writeInt(optionRow(id).settingName, s.option(id));
    for (const OptionId id : rowsOf(OptionKind::Spin)) store.writeInt(optionRow(id).settingName, s.option(id));
    for (const std::string& name : slateFieldNames()) {
        auto it = s.slateFields.find(name);
        // A slate name missing from the map writes "", so every name restore asks for exists as
        // text.
        store.writeText(name, it == s.slateFields.end() ? std::string() : it->second);
    }
    store.writeText("ZWEIPREIS", s.zweiPreis);
    store.writeText("EINPREIS", s.einPreis);
    for (const OptionId id : rowsOf(OptionKind::Check, OptionStore::OnItsOwn))
        store.writeBool(optionRow(id).settingName, s.option(id) != 0);
    store.writeText("URLEdit", s.urlEdit);
    store.writeText("ProxyHostEdit", s.proxyHost);
    store.writeText("ProxyPortEdit", s.proxyPort);
    store.writeText(kDrawServerSetting, s.drawServer);
    store.writeText(kResultsFileSetting, s.resultsFile);
    // Written as a float because restore reads it back with readFloat.
    store.writeFloat("DateTimePicker2", s.startDate);
    store.writeInt("Land", s.land);
    for (int i = 0; i < 6; ++i) store.writeText("Edit" + std::to_string(i + 1) + "F8", s.slipLayout[static_cast<std::size_t>(i)]);
    store.writeInt("Onlinewahl", s.onlinewahl);
}

}  // namespace tombolix
