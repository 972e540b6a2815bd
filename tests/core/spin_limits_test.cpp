// Spin buttons limiting each other on press and release.
#include "core/calc/spin_limits.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tombolix {
namespace {

struct SpinState {
    Spin spin;
    int minimum;
    int maximum;
    int position;
};

struct Case {
    const char* name;
    std::vector<SpinState> before;  // set range, then position
    Spin spin;
    SpinEvent event;
    std::vector<Spin> set;
    std::vector<SpinState> after;  // nothing set: as before
};

constexpr auto Press = SpinEvent::Press;
constexpr auto Release = SpinEvent::Release;
constexpr auto Even = Spin::MinimumEven;
constexpr auto Odd = Spin::MinimumOdd;
constexpr auto OverlapMax = Spin::OverlapMaximum;
constexpr auto OverlapMin = Spin::OverlapMinimum;

TEST(SpinLimits, EventsSetTheRangesOfTheirPartners) {
    const std::vector<Case> cases = {
        // The even or odd minimum's maximum leaves room for the other; the position follows.
        {"even press", {{Even, 0, 6, 5}, {Odd, 0, 6, 2}}, Even, Press, {Even}, {{Even, 0, 4, 4}, {Odd, 0, 6, 2}}},
        {"even release", {{Even, 0, 6, 5}, {Odd, 0, 6, 3}}, Even, Release, {Even}, {{Even, 0, 3, 3}, {Odd, 0, 6, 3}}},
        {"even widens", {{Even, 0, 2, 2}, {Odd, 0, 6, 0}}, Even, Press, {Even}, {{Even, 0, 6, 2}}},
        {"even keeps its minimum", {{Even, 1, 6, 3}, {Odd, 0, 6, 1}}, Even, Press, {Even}, {{Even, 1, 5, 3}}},
        {"odd press", {{Even, 0, 6, 6}, {Odd, 0, 6, 2}}, Odd, Press, {Odd}, {{Odd, 0, 0, 0}, {Even, 0, 6, 6}}},
        {"odd release", {{Even, 0, 6, 1}, {Odd, 1, 6, 6}}, Odd, Release, {Odd}, {{Odd, 1, 5, 5}}},
        // As the spin box: a maximum below the minimum becomes the minimum.
        {"even maximum below", {{Even, 3, 6, 4}, {Odd, 0, 6, 5}}, Even, Press, {Even}, {{Even, 3, 3, 3}}},
        // Pressing the overlap maximum ends the minimum's range at it, then starts its own at the clamped minimum.
        {"overlap maximum press, minimum above",
         {{OverlapMax, 0, 5, 2}, {OverlapMin, 0, 5, 4}},
         OverlapMax,
         Press,
         {OverlapMin, OverlapMax},
         {{OverlapMin, 0, 2, 2}, {OverlapMax, 2, 5, 2}}},
        {"overlap maximum press, minimum below",
         {{OverlapMax, 0, 5, 3}, {OverlapMin, 0, 5, 1}},
         OverlapMax,
         Press,
         {OverlapMin, OverlapMax},
         {{OverlapMin, 0, 3, 1}, {OverlapMax, 1, 5, 3}}},
        {"overlap maximum release", {{OverlapMax, 0, 5, 2}, {OverlapMin, 0, 5, 4}}, OverlapMax, Release, {}, {}},
        // Releasing the overlap minimum starts the maximum's range at it, lower or higher.
        {"overlap minimum release up",
         {{OverlapMax, 0, 5, 1}, {OverlapMin, 0, 5, 3}},
         OverlapMin,
         Release,
         {OverlapMax},
         {{OverlapMax, 3, 5, 3}, {OverlapMin, 0, 5, 3}}},
        {"overlap minimum release down",
         {{OverlapMax, 4, 5, 4}, {OverlapMin, 0, 5, 1}},
         OverlapMin,
         Release,
         {OverlapMax},
         {{OverlapMax, 1, 5, 4}}},
        {"overlap minimum above the maximum's maximum",
         {{OverlapMax, 0, 2, 2}, {OverlapMin, 0, 5, 4}},
         OverlapMin,
         Release,
         {OverlapMax},
         {{OverlapMax, 4, 4, 4}}},
        {"overlap minimum press", {{OverlapMax, 0, 5, 1}, {OverlapMin, 0, 5, 3}}, OverlapMin, Press, {}, {}},
        {"other spins", {{Even, 0, 6, 5}, {Odd, 0, 6, 5}}, Spin::Budget, Press, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Berechnungsoptionen options;
        for (const SpinState& s : c.before) {
            options.setRange(s.spin, s.minimum, s.maximum);
            options.setPosition(s.spin, s.position);
        }
        EXPECT_EQ(applySpinLimits(options, c.spin, c.event), c.set);
        for (const SpinState& s : c.after.empty() ? c.before : c.after) {
            SCOPED_TRACE(optionRow(s.spin).name);
            EXPECT_EQ(options.minimum(s.spin), s.minimum);
            EXPECT_EQ(options.maximum(s.spin), s.maximum);
            EXPECT_EQ(options.position(s.spin), s.position);
        }
    }
}

}  // namespace
}  // namespace tombolix
