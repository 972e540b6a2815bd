/*
 * Applies the spin boxes' mutual limits. For an event on one spin, it sets that spin's range or
 * its partner's through setRange and records each spin it touched, in order, so the caller can
 * copy them back.
 */
#include "core/calc/spin_limits.h"

#include <algorithm>

namespace tombolix {

namespace {

// The spin box never holds a maximum below its minimum: that minimum is then the only value.
void limit(Berechnungsoptionen& options, Spin spin, int minimum, int maximum, std::vector<Spin>& set) {
    options.setRange(spin, minimum, std::max(minimum, maximum));
    set.push_back(spin);
}

int minimum(const Berechnungsoptionen& options, Spin spin) { return options.minimum(spin); }
int maximum(const Berechnungsoptionen& options, Spin spin) { return options.maximum(spin); }

}  // namespace

std::vector<Spin> applySpinLimits(Berechnungsoptionen& options, Spin spin, SpinEvent event) {
    std::vector<Spin> set;
    const bool press = event == SpinEvent::Press;
    switch (spin) {
        case Spin::MinimumEven:
            // Example: with MinimumOdd at 4, MinimumEven's maximum becomes 2; a difference below
            // the minimum is raised to that minimum by limit.
            limit(options, spin, minimum(options, spin), 6 - options.position(Spin::MinimumOdd), set);
            break;
        case Spin::MinimumOdd:
            limit(options, spin, minimum(options, spin), 6 - options.position(Spin::MinimumEven), set);
            break;
        case Spin::OverlapMaximum:
            if (!press) break;
            // OverlapMinimum's range is set first, so the position read on the next call is the
            // one left after that range was applied.
            limit(options, Spin::OverlapMinimum, minimum(options, Spin::OverlapMinimum),
                  options.position(Spin::OverlapMaximum), set);
            limit(options, Spin::OverlapMaximum, options.position(Spin::OverlapMinimum),
                  maximum(options, Spin::OverlapMaximum), set);
            break;
        case Spin::OverlapMinimum:
            if (press) break;
            limit(options, Spin::OverlapMaximum, options.position(Spin::OverlapMinimum),
                  maximum(options, Spin::OverlapMaximum), set);
            break;
        default: break;
    }
    return set;
}

}  // namespace tombolix
