/*
 * Checks the colour difference formula against known values, the ends of the lightness scale, and
 * how colours look to dichromats. Colours pass through linear_of, then `seen` where a kind of
 * vision is simulated, then lab_of, and ciede2000 compares the results.
 */
#include "tools/art/colour_vision.h"

#include <gtest/gtest.h>

namespace {

using art::Lab;

TEST(ColourVision, Ciede2000MatchesThePublishedPairs) {
    // Sharma, Wu and Dalal's test data: pairs 1, 7, 17, 19 and 25, which cross the hue and chroma corrections.
    struct Case {
        Lab one;
        Lab other;
        double expected;
    };
    const Case cases[] = {
        {{50, 2.6772, -79.7751}, {50, 0, -82.7485}, 2.0425},
        {{50, 0, 0}, {50, -1, 2}, 2.3669},
        {{50, 2.5, 0}, {73, 25, -18}, 27.1492},
        {{50, 2.5, 0}, {50, 3.1736, 0.5854}, 1.0000},
        {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(art::ciede2000(c.one, c.other), c.expected, 1e-4);
        // The difference must not depend on which colour comes first.
        EXPECT_NEAR(art::ciede2000(c.other, c.one), c.expected, 1e-4);
    }
}

TEST(ColourVision, LabRunsFromBlackToWhite) {
    const Lab white = art::lab_of(art::linear_of(color_white));
    EXPECT_NEAR(white.l, 100, 0.01);
    EXPECT_NEAR(white.a, 0, 0.01);
    EXPECT_NEAR(white.b, 0, 0.01);
    EXPECT_NEAR(art::lab_of(art::linear_of(color_black)).l, 0, 0.01);
}

TEST(ColourVision, DichromatsLoseRedAgainstGreenButKeepGreys) {
    // The simulation works on linear light, so it comes between linear_of and lab_of.
    auto distance = [](Color one, Color other, art::Vision vision) {
        return art::ciede2000(art::lab_of(art::seen(art::linear_of(one), vision)),
                              art::lab_of(art::seen(art::linear_of(other), vision)));
    };
    // The palettes' red and green of "froggy" hostile and friend bullets.
    const Color red = rgb(0xFF5F69);
    const Color green = rgb(0x49F7A6);
    for (art::Vision vision : {art::Vision::deuteranopia, art::Vision::protanopia}) {
        // Normal vision goes through the same steps, so only the simulated loss can halve the
        // distance.
        EXPECT_LT(distance(red, green, vision), distance(red, green, art::Vision::normal) / 2) << art::name_of(vision);
        const Color grey = art::seen(rgb(0x808080), vision);
        // Each channel may be off by 2 of 255, from 126 to 130, which leaves room for rounding.
        EXPECT_NEAR(grey.r, 0x80, 2);
        EXPECT_NEAR(grey.g, 0x80, 2);
        EXPECT_NEAR(grey.b, 0x80, 2);
    }
}

}  // namespace
