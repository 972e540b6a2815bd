#pragma once
// Moves the stored window state into the controls and back, finding each control by its name.
#include "core/settings/window_state.h"

class QWidget;

// Sets every control under root that the state names. Values without a control stay in the state only.
void applyWindowState(QWidget* root, const tombolix::WindowState& state);
// Reads the controls under root into a copy of `base` (which keeps the values without a control).
tombolix::WindowState collectWindowState(const QWidget* root, tombolix::WindowState base);
