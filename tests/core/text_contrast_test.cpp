#include "core/base/text_contrast.h"

#include <gtest/gtest.h>

namespace tombolix {
namespace {

TEST(TextContrast, RatiosAsWcagGivesThem) {
    const struct {
        Rgb a, b;
        double ratio;
    } cases[] = {
        {{0, 0, 0}, {255, 255, 255}, 21.0},
        {{255, 255, 255}, {255, 255, 255}, 1.0},
        {{119, 119, 119}, {255, 255, 255}, 4.48},  // the grey that just misses AA on white
        {{255, 0, 0}, {255, 255, 255}, 4.0},
        {{255, 0, 0}, {0, 0, 0}, 5.25},
        {{0, 0, 255}, {255, 255, 255}, 8.59},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(contrastRatio(c.a, c.b), c.ratio, 0.01);
        EXPECT_DOUBLE_EQ(contrastRatio(c.a, c.b), contrastRatio(c.b, c.a));
    }
}

TEST(TextContrast, ReadableColoursKeepTheirHueAndGoNoFurtherThanNeeded) {
    const Rgb red{255, 0, 0};
    const struct {
        const char* what;
        Rgb wanted, background;
        bool darker;  // else lighter
    } cases[] = {
        {"red on a light window", red, {239, 239, 239}, true},
        {"red on a dark tab page", red, {67, 67, 67}, false},
        {"a dim link blue on a dark window", {42, 130, 218}, {53, 53, 53}, false},
        {"light text on a yellow mark", {230, 230, 230}, {255, 255, 0}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_LT(contrastRatio(c.wanted, c.background), kReadableContrast);
        const Rgb found = readableOn(c.wanted, c.background, kReadableContrast);
        EXPECT_GE(contrastRatio(found, c.background), kReadableContrast);
        EXPECT_LT(contrastRatio(found, c.background), kReadableContrast + 0.2);  // not black or white for safety
        EXPECT_EQ(relativeLuminance(found) < relativeLuminance(c.wanted), c.darker);
        // The same hue: the channels keep their order.
        EXPECT_EQ(found.r >= found.g, c.wanted.r >= c.wanted.g);
        EXPECT_EQ(found.g >= found.b, c.wanted.g >= c.wanted.b);
    }
    EXPECT_EQ(readableOn(red, {0, 0, 0}, kReadableContrast), red);  // readable already: unchanged
    // A middle grey where nothing reaches 7: the better end of the way.
    EXPECT_EQ(readableOn(red, {118, 118, 118}, 7.0), (Rgb{0, 0, 0}));
}

}  // namespace
}  // namespace tombolix
