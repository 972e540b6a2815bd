#pragma once
// The calculation options as the controls show them, one value per row of the option catalogue. The
// engine reads them at the moment a rule needs them; what the engine changes itself is reported at once,
// so the controls show it.
#include <functional>
#include <vector>

#include "core/base/dates.h"
#include "core/calc/option_catalogue.h"

namespace tombolix {

class Berechnungsoptionen {
public:
    // First-start state: every row's first value, UpDown6 limited to 5.
    Berechnungsoptionen();

    // Any row: a check box's 0 or 1, a spin button's position, a radio group's item (-1: none).
    int value(OptionId id) const { return slots_[id.index].value; }
    // Clamped into the row's current range (a radio group also takes -1).
    void setValue(OptionId id, int value);
    int minimum(OptionId id) const { return slots_[id.index].minimum; }
    int maximum(OptionId id) const { return slots_[id.index].maximum; }
    // A new range; the value is clamped into it.
    void setRange(OptionId id, int minimum, int maximum);

    bool checked(Check box) const { return value(box) != 0; }
    void setChecked(Check box, bool on) { setValue(box, on ? 1 : 0); }
    int position(Spin spin) const { return value(spin); }
    void setPosition(Spin spin, int position) { setValue(spin, position); }
    int radio(Radio group) const { return value(group); }
    void setRadio(Radio group, int index) { setValue(group, index); }

    DayNumber startDate = kFirstDrawDay;  // DateTimePicker2
    DayNumber endDate = kFirstDrawDay;  // DateTimePicker1
    int eurozahlMax = 10;

    // Changes made by the engine during a run: the value is set, then the listener hears which row it was.
    void engineSetChecked(Check box, bool on);
    void engineSetPosition(Spin spin, int position);
    std::function<void(OptionId row)> onEngineChange;

private:
    struct Slot {
        int minimum = 0;
        int maximum = 0;
        int value = 0;
        bool noneAllowed = false;  // a radio group with no item selected
    };
    std::vector<Slot> slots_;
};

}  // namespace tombolix
