#pragma once
// The calculation options as the controls show them. The engine reads them at the moment a rule needs
// them; what the engine changes itself is reported at once, so the controls show it.
#include <array>
#include <functional>
#include <string>

#include "core/base/dates.h"
#include "core/calc/option_controls.h"

namespace tombolix {

// A control the engine changed: CheckBox<number> or UpDown<number>.
struct OptionControl {
    bool checkBox = false;
    int number = 0;
    std::string name() const { return checkBox ? checkBoxName(number) : upDownName(number); }
};

class Berechnungsoptionen {
public:
    // First-start state: the design defaults, UpDown6 limited to 5.
    Berechnungsoptionen();

    bool checked(int checkBox) const { return checked_[static_cast<std::size_t>(checkBox)]; }
    void setChecked(int checkBox, bool value) { checked_[static_cast<std::size_t>(checkBox)] = value; }

    bool checked(Check box) const { return checked(static_cast<int>(box)); }
    void setChecked(Check box, bool value) { setChecked(static_cast<int>(box), value); }

    int position(int upDown) const { return spins_[static_cast<std::size_t>(upDown)].position; }
    int position(Spin spin) const { return position(static_cast<int>(spin)); }
    void setPosition(Spin spin, int value) { setPosition(static_cast<int>(spin), value); }
    int minimum(int upDown) const { return spins_[static_cast<std::size_t>(upDown)].minimum; }
    int maximum(int upDown) const { return spins_[static_cast<std::size_t>(upDown)].maximum; }
    // Clamped to the spin button's current range, as any position.
    void setPosition(int upDown, int value);
    // A new range; the position is clamped into it.
    void setRange(int upDown, int minimum, int maximum);

    // Item index of RadioGroup1 or RadioGroup2 (-1: nothing selected).
    int radio(int group) const { return radio_[static_cast<std::size_t>(group)]; }
    void setRadio(int group, int index) { radio_[static_cast<std::size_t>(group)] = index; }
    int radio(Radio group) const { return radio(static_cast<int>(group)); }
    void setRadio(Radio group, int index) { setRadio(static_cast<int>(group), index); }

    DayNumber startDate = kFirstDrawDay;  // DateTimePicker2
    DayNumber endDate = kFirstDrawDay;    // DateTimePicker1
    int eurozahlMax = 10;

    // Changes made by the engine during a run: the value is set, then the listener hears which control it was.
    void engineSetChecked(int checkBox, bool value);
    void engineSetPosition(int upDown, int value);
    void engineSetChecked(Check box, bool value) { engineSetChecked(static_cast<int>(box), value); }
    void engineSetPosition(Spin spin, int value) { engineSetPosition(static_cast<int>(spin), value); }
    std::function<void(const OptionControl& control)> onEngineChange;

private:
    struct Spin {
        int minimum = 0;
        int maximum = 0;
        int position = 0;
    };
    std::array<bool, kCheckBoxCount + 1> checked_{};
    std::array<Spin, kSpinCount + 1> spins_{};
    std::array<int, 3> radio_{0, 0, 0};
};

}  // namespace tombolix
