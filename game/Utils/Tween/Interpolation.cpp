/*
 * Holds the easing functions as file-local functions wrapped in shared constants, plus two
 * factories whose lambdas capture their own settings.
 */
#include "Utils/Tween/Interpolation.h"

namespace Utils::Tween {

namespace {

float LinearAt(float t) { return t; }
float EaseInAt(float t) { return t * t; }
float FlipAt(float t) { return 1 - t; }
// Ease-in mirrored in both axes: at t = 0.25 the flips and square give 0.75, 0.5625, then 0.4375.
float EaseOutAt(float t) { return FlipAt(EaseInAt(FlipAt(t))); }

}  // namespace

// Plain functions underneath, so the constants do not depend on each other's
// initialisation order.
const InterpolationFunc Interpolation::Linear = LinearAt;
const InterpolationFunc Interpolation::EaseIn = EaseInAt;
const InterpolationFunc Interpolation::Flip = FlipAt;
const InterpolationFunc Interpolation::EaseOut = EaseOutAt;
const InterpolationFunc Interpolation::Swing = Interpolation::MakeSwingInterpolation(1.5f);

// Two cubic halves that meet at 0.5 when t = 0.5. With scale 1.5, t = 0.25 gives -0.03125 and t =
// 0.75 gives 1.03125.
InterpolationFunc Interpolation::MakeSwingInterpolation(float scale) {
    return [scale](float t) -> float {
        if (t <= 0.5f) {
            const float u = 2 * t;
            return u * u * (u * (scale + 1) - scale) * 0.5f;
        }
        const float u = 2 * (t - 1);
        return u * u * (scale + u * (scale + 1)) * 0.5f + 1;
    };
}

InterpolationFunc Interpolation::FromCurve(const Utils::Curve& curve) {
    return [curve](float t) { return curve.Evaluate(t); };
}

}  // namespace Utils::Tween
