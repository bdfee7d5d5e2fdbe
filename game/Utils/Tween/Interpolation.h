// Easing functions: each turns the linear progress t (0 to 1) of a timed tween into the
// progress the tween applies.
//   Tween::Move(node, to, 0.3f, Interpolation::EaseOut);
//   Tween::Scale(node, 1.2f, 0.5f, Interpolation::FromCurve(authoredCurve));
#pragma once

#include <functional>

#include "Utils/Curve.h"

namespace Utils::Tween {

using InterpolationFunc = std::function<float(float)>;

class Interpolation {
public:
    // t
    static const InterpolationFunc Linear;
    // t * t
    static const InterpolationFunc EaseIn;
    // 1 - t
    static const InterpolationFunc Flip;
    // 1 - (1 - t)^2
    static const InterpolationFunc EaseOut;
    // MakeSwingInterpolation(1.5)
    static const InterpolationFunc Swing;

    // An ease in and out that first dips below 0 and later overshoots 1 before it settles
    // at exactly 1; a larger `scale` swings further.
    static InterpolationFunc MakeSwingInterpolation(float scale);
    // The curve's value at t (the curve is copied).
    static InterpolationFunc FromCurve(const Utils::Curve& curve);
};

}  // namespace Utils::Tween
