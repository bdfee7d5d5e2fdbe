/*
 * Checks easing functions and keyed curves against numbers worked out by hand. An easing maps a
 * time from 0 to 1 to a progress that may leave that range, and FromCurve turns a curve into such
 * a function. The curve tests cover the ends, the order of keys and the smoothness between
 * segments, on which a function built from a curve depends too.
 */
#include <gtest/gtest.h>

#include <string>

#include "Utils/Curve.h"
#include "Utils/Tween/Interpolation.h"

using Utils::Curve;
using Utils::CurveSegment;
using Utils::Tween::Interpolation;
using Utils::Tween::InterpolationFunc;

namespace {

struct EaseCase {
    std::string name;
    // The easings are function objects held by the class, so a case stores the address of one and
    // calls it through the pointer.
    const InterpolationFunc* func;
    float t;
    float expected;
};

}  // namespace

TEST(Interpolation, EasingValues) {
    // EaseIn is the square, 0.5 * 0.5 = 0.25, and EaseOut its mirror, 1 - 0.25 = 0.75. Swing is
    // symmetric about the halfway point: it dips to -0.04 at 0.2 and overshoots by the same
    // amount, to 1.04, at 0.8.
    const EaseCase cases[] = {
        {"Linear", &Interpolation::Linear, 0.3f, 0.3f},
        {"EaseIn", &Interpolation::EaseIn, 0.5f, 0.25f},
        {"Flip", &Interpolation::Flip, 0.2f, 0.8f},
        {"EaseOut", &Interpolation::EaseOut, 0.5f, 0.75f},
        {"EaseOut", &Interpolation::EaseOut, 1.0f, 1.0f},
        {"Swing", &Interpolation::Swing, 0.0f, 0.0f},
        {"Swing", &Interpolation::Swing, 0.2f, -0.04f},
        {"Swing", &Interpolation::Swing, 0.25f, -0.03125f},
        {"Swing", &Interpolation::Swing, 0.5f, 0.5f},
        {"Swing", &Interpolation::Swing, 0.75f, 1.03125f},
        {"Swing", &Interpolation::Swing, 0.8f, 1.04f},
        {"Swing", &Interpolation::Swing, 1.0f, 1.0f},
    };
    for (const EaseCase& c : cases)
        EXPECT_NEAR((*c.func)(c.t), c.expected, 1e-6f) << c.name << "(" << c.t << ")";
}

TEST(Interpolation, SwingScaleSetsHowFarItSwings) {
    const InterpolationFunc none = Interpolation::MakeSwingInterpolation(0);
    const InterpolationFunc wide = Interpolation::MakeSwingInterpolation(3);
    EXPECT_NEAR(none(0.25f), 0.0625f, 1e-6f);  // no dip without a scale
    // Only the direction is compared: a larger scale dips lower and overshoots higher, yet still
    // ends at 1.
    EXPECT_LT(wide(0.2f), Interpolation::Swing(0.2f));
    EXPECT_GT(wide(0.8f), Interpolation::Swing(0.8f));
    EXPECT_FLOAT_EQ(wide(1.0f), 1.0f);
}

TEST(Interpolation, FromCurveEvaluatesTheCurve) {
    // Keys are joined by straight lines unless told otherwise: 0.25 lies halfway from 0 to 2,
    // which gives 1, and 0.75 halfway from 2 to 1, which gives 1.5.
    const InterpolationFunc func = Interpolation::FromCurve(Curve({{0, 0}, {0.5f, 2}, {1, 1}}));
    EXPECT_FLOAT_EQ(func(0.25f), 1.0f);
    EXPECT_FLOAT_EQ(func(0.75f), 1.5f);
    EXPECT_FLOAT_EQ(func(1.0f), 1.0f);
}

TEST(Curve, Evaluation) {
    struct Case {
        std::string name;
        Curve curve;
        float time;
        float expected;
    };
    // Outside its keys a curve holds the nearest key's value, and with no keys it is 0. The smooth
    // rise follows 3t^2 - 2t^3, which at 0.25 is 0.1875 - 0.03125 = 0.15625.
    const Case cases[] = {
        {"empty", Curve(), 0.5f, 0},
        {"single key", Curve({{0.3f, 4}}), 0.9f, 4},
        {"linear halfway", Curve::Line(2, 4), 0.5f, 3},
        {"before the first key", Curve({{0.2f, 1}, {1, 3}}), 0, 1},
        {"after the last key", Curve({{0, 1}, {0.6f, 3}}), 2, 3},
        {"keys given out of order", Curve({{1, 10}, {0, 0}}), 0.4f, 4},
        {"smooth rise at a quarter", Curve::EaseInOut(0, 1), 0.25f, 0.15625f},
        {"smooth rise halfway", Curve::EaseInOut(0, 1), 0.5f, 0.5f},
        {"smooth passes through an inner key",
         Curve({{0, 0, CurveSegment::Smooth}, {0.5f, 2, CurveSegment::Smooth}, {1, 0}}), 0.5f, 2},
        {"two keys at one time step to the later", Curve({{0, 0}, {0.5f, 1}, {0.5f, 5}, {1, 5}}),
         0.5f, 5},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-5f) << c.name;
}

TEST(Curve, SmoothSegmentHasNoCornerAtAnInnerKey) {
    const Curve curve({{0, 0, CurveSegment::Smooth},
                       {0.5f, 1, CurveSegment::Smooth},
                       {1, 3, CurveSegment::Smooth}});
    const float h = 1e-3f;
    // Difference quotients on either side of the inner key approximate the slopes there. Straight
    // segments would give 2 on the left and 4 on the right, a corner.
    const float left = (curve.Evaluate(0.5f) - curve.Evaluate(0.5f - h)) / h;
    const float right = (curve.Evaluate(0.5f + h) - curve.Evaluate(0.5f)) / h;
    EXPECT_NEAR(left, 3.0f, 0.05f);  // the slope between the neighbours, (3 - 0) / 1
    EXPECT_NEAR(right, 3.0f, 0.05f);
}
