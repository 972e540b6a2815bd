/*
 * Holds one bounded integer per catalogue row, copied from the rows that exist when the record is
 * made. Every write goes through setValue, which clamps the value into the row's current range.
 */
#include "core/calc/options.h"

#include <algorithm>

namespace tombolix {

Berechnungsoptionen::Berechnungsoptionen() {
    const OptionCatalogue& catalogue = optionCatalogue();
    slots_.reserve(catalogue.size());
    for (const OptionRow& row : catalogue.rows())
        slots_.push_back({.minimum = row.minimum,
                          .maximum = row.maximum,
                          .value = row.firstValue,
                          .noneAllowed = row.kind == OptionKind::Choice});
    // Until Euro numbers count in the history rules, six or seven hits cannot happen.
    setRange(Spin::HistoryHits, minimum(Spin::HistoryHits), upDown6Maximum(false));
}

// -1 survives only in a radio group; every other value is clamped. max(minimum, maximum) keeps the
// clamp valid for an inverted range, so a range of 3 to 1 turns any value into 3.
void Berechnungsoptionen::setValue(OptionId id, int value) {
    Slot& slot = slots_[id.index];
    slot.value =
        value == -1 && slot.noneAllowed ? -1 : std::clamp(value, slot.minimum, std::max(slot.minimum, slot.maximum));
}

void Berechnungsoptionen::setRange(OptionId id, int minimum, int maximum) {
    Slot& slot = slots_[id.index];
    slot.minimum = minimum;
    slot.maximum = maximum;
    setValue(id, slot.value);
}

// The listener, when set, runs after the value is stored and clamped.
void Berechnungsoptionen::engineSetChecked(Check box, bool on) {
    setChecked(box, on);
    if (onEngineChange) onEngineChange(box);
}

void Berechnungsoptionen::engineSetPosition(Spin spin, int position) {
    setPosition(spin, position);
    if (onEngineChange) onEngineChange(spin);
}

}  // namespace tombolix
