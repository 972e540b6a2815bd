#pragma once
// How readable a text colour is on its background, by the contrast ratio of WCAG 2: from 1 (the same
// colour) to 21 (black on white). Normal text needs 4.5 (level AA).
namespace tombolix {

struct Rgb {
    int r = 0, g = 0, b = 0;  // sRGB, 0 … 255
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr double kReadableContrast = 4.5;

// The relative luminance of an sRGB colour: 0 for black, 1 for white.
double relativeLuminance(Rgb colour);
double contrastRatio(Rgb a, Rgb b);

// `wanted` itself when it reaches `minimum` on `background`; otherwise the least step of it towards black
// (on a light background) or white (on a dark one) that does, so a red stays a red: a darker one on a light
// window, a lighter one on a dark window. Black or white when even they fall short.
Rgb readableOn(Rgb wanted, Rgb background, double minimum);

}  // namespace tombolix
