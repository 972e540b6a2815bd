#include "core/base/text_contrast.h"

#include <algorithm>
#include <cmath>

namespace tombolix {

namespace {

double linearChannel(int value) {
    const double c = std::clamp(value, 0, 255) / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// `from` moved the share `t` (0 … 1) of the way to `to`, rounded to whole channel values.
Rgb towards(Rgb from, Rgb to, double t) {
    const auto mix = [t](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * t)); };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b)};
}

}  // namespace

double relativeLuminance(Rgb colour) {
    return 0.2126 * linearChannel(colour.r) + 0.7152 * linearChannel(colour.g) + 0.0722 * linearChannel(colour.b);
}

double contrastRatio(Rgb a, Rgb b) {
    const double la = relativeLuminance(a), lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Rgb readableOn(Rgb wanted, Rgb background, double minimum) {
    if (contrastRatio(wanted, background) >= minimum) return wanted;
    const Rgb black{0, 0, 0}, white{255, 255, 255};
    const Rgb end = contrastRatio(black, background) >= contrastRatio(white, background) ? black : white;
    if (contrastRatio(end, background) < minimum) return end;
    // The contrast grows along the way to the end colour: the shortest step that reaches the minimum.
    double low = 0, high = 1;
    for (int i = 0; i < 30; ++i) {
        const double middle = (low + high) / 2;
        (contrastRatio(towards(wanted, end, middle), background) >= minimum ? high : low) = middle;
    }
    // Rounding to whole channel values may have fallen just short.
    Rgb found = towards(wanted, end, high);
    for (double t = high; contrastRatio(found, background) < minimum && t < 1;) {
        t = std::min(1.0, t + 0.002);
        found = towards(wanted, end, t);
    }
    return found;
}

}  // namespace tombolix
