#include <gtest/gtest.h>

#include <cmath>

#include "Runtime/UI/CanvasScaler.h"

using Runtime::CanvasScaler;

TEST(CanvasScalerTest, ScalesByWidthHeightOrABlendOfBoth) {
    struct Case {
        Runtime::Vector2 reference, screen;
        float match, expected;
    };
    const Case cases[] = {
        {{1920, 1080}, {1920, 1080}, 1, 1},
        {{1920, 1080}, {1280, 720}, 1, 2.0f / 3},
        {{1920, 1080}, {1280, 720}, 0, 2.0f / 3},
        {{1920, 1080}, {3840, 2160}, 0.5f, 2},
        {{1920, 1080}, {1280, 1080}, 0, 2.0f / 3},
        {{1920, 1080}, {1280, 1080}, 1, 1},
        {{1920, 1080}, {1280, 1080}, 0.5f, std::sqrt(2.0f / 3)},
        {{1920, 1080}, {1280, 1080}, 7, 1},  // clamped to the height
        {{0, 1080}, {1280, 720}, 1, 1},      // a degenerate reference does not scale
    };
    for (const Case& c : cases) {
        CanvasScaler scaler;
        scaler.referenceResolution = c.reference;
        scaler.matchWidthOrHeight = c.match;
        EXPECT_NEAR(scaler.ScaleFactor(c.screen), c.expected, 1e-5f)
            << c.screen.x << "x" << c.screen.y << " match " << c.match;
    }
}

// Kept within the screen, the layout follows the width on a tall screen and the height on
// a wide one, whatever the blend says.
TEST(CanvasScalerTest, KeptWithinTheScreenFollowsTheNarrowerSide) {
    struct Case {
        Runtime::Vector2 screen;
        float expected;
    };
    const Case cases[] = {{{1280, 720}, 1}, {{2560, 720}, 1}, {{780, 1688}, 780.0f / 1280}};
    for (const Case& c : cases) {
        CanvasScaler scaler;
        scaler.keepWithinScreen = true;
        EXPECT_NEAR(scaler.ScaleFactor(c.screen), c.expected, 1e-5f)
            << c.screen.x << "x" << c.screen.y;
    }
}
