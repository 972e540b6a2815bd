#include "core/calc/options.h"

namespace tombolix {

Berechnungsoptionen::Berechnungsoptionen() {
    for (int n = 1; n <= kCheckBoxCount; ++n) checked_[static_cast<std::size_t>(n)] = checkBoxDefault(n);
    for (const SpinControl& control : spinControls()) {
        Spin& spin = spins_[static_cast<std::size_t>(control.number)];
        spin.minimum = control.minimum;
        spin.maximum = control.maximum;
        spin.position = control.position;
    }
    // Until Euro numbers count in the history rules, six or seven hits cannot happen.
    setRange(6, spins_[6].minimum, upDown6Maximum(false));
}

void Berechnungsoptionen::setPosition(int upDown, int value) {
    Spin& spin = spins_[static_cast<std::size_t>(upDown)];
    if (value > spin.maximum) value = spin.maximum;
    if (value < spin.minimum) value = spin.minimum;
    spin.position = value;
}

void Berechnungsoptionen::setRange(int upDown, int minimum, int maximum) {
    Spin& spin = spins_[static_cast<std::size_t>(upDown)];
    spin.minimum = minimum;
    spin.maximum = maximum;
    setPosition(upDown, spin.position);
}

void Berechnungsoptionen::engineSetChecked(int checkBox, bool value) {
    setChecked(checkBox, value);
    if (onEngineChange) onEngineChange({.checkBox = true, .number = checkBox});
}

void Berechnungsoptionen::engineSetPosition(int upDown, int value) {
    setPosition(upDown, value);
    if (onEngineChange) onEngineChange({.checkBox = false, .number = upDown});
}

}  // namespace tombolix
