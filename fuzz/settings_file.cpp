// Fuzz target: the settings file's content. Its serialisation read again serialises the same, every
// value reads as the kind it was stored with, and the window state restored from it settles once the
// program has stored it.
#include "core/base/dates.h"
#include "core/settings/settings_store.h"
#include "core/settings/window_state.h"
#include "fuzz_support.h"

using namespace tombolix;
using tombolix::fuzz::require;

namespace {

using Kind = MemorySettingsStore::Kind;

void checkReads(const FileSettingsStore& store) {
    for (const auto& [name, value] : store.values()) {
        const bool integer = value.kind == Kind::Int || value.kind == Kind::Bool;
        require(store.readInt(name).ok() == integer && store.readBool(name).ok() == integer);
        require(store.readText(name).ok() == (value.kind == Kind::Text));
        require(store.readFloat(name).ok() == (value.kind == Kind::Float));
        if (value.kind == Kind::Text) require(store.readText(name).value == value.text);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FileSettingsStore store = FileSettingsStore::fromContent(tombolix::fuzz::asText(data, size));
    checkReads(store);
    const std::string once = store.serialize();
    const FileSettingsStore again = FileSettingsStore::fromContent(once);
    require(again.values().size() == store.values().size());
    require(again.serialize() == once);

    // Restoring and storing the window state settles after one round: a file the program wrote itself
    // restores and stores to the same file. (The first round may still change values: a group that stops
    // at an unreadable value leaves the design state, where UpDown6 may reach 7 with CheckBox31 off, which
    // a fully readable file restores as 5.) A fixed day keeps the run repeatable.
    const DayNumber today = dayNumber(2024, 6, 7);
    auto storeRestored = [&](const SettingsStore& from) {
        FileSettingsStore to = FileSettingsStore::fromContent("");
        storeWindowState(to, restoreWindowState(from, today).state, true);
        return to;
    };
    const FileSettingsStore first = storeRestored(store);
    const FileSettingsStore second = storeRestored(first);
    require(storeRestored(second).serialize() == second.serialize());
    return 0;
}
