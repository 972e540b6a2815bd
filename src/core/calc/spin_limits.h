#pragma once
// Spin buttons that limit each other when pressed or released: the even and odd minimums together stay at
// six or below, and the overlap minimum stays at or below the overlap maximum.
#include <vector>

#include "core/calc/option_catalogue.h"
#include "core/calc/options.h"

namespace tombolix {

enum class SpinEvent { Press, Release };

// Sets the ranges the event on `spin` calls for, in this order:
//   MinimumEven, press or release:  MinimumEven's maximum := 6 − MinimumOdd's position
//   MinimumOdd, press or release:   MinimumOdd's maximum := 6 − MinimumEven's position
//   OverlapMaximum, press:          OverlapMinimum's maximum := OverlapMaximum's position, then
//                                   OverlapMaximum's minimum := OverlapMinimum's (clamped) position
//   OverlapMinimum, release:        OverlapMaximum's minimum := OverlapMinimum's position
// Each position is clamped into its new range; a maximum below the minimum becomes the minimum, as the spin
// box does. Returns the spins whose range was set, so the window copies their range and position.
std::vector<Spin> applySpinLimits(Berechnungsoptionen& options, Spin spin, SpinEvent event);

}  // namespace tombolix
