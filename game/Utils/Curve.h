// An authored curve: keyframes (time, value) joined linearly or smoothly, evaluated at any
// time. Before the first key it holds the first value, after the last key the last value.
//   Utils::Curve growth({{0, 0, Utils::CurveSegment::Smooth}, {0.7f, 1.1f}, {1, 1}});
//   float scale = growth.Evaluate(0.5f);
#pragma once

#include <initializer_list>
#include <vector>

namespace Utils {

// How the stretch from a key to the next one is drawn.
enum class CurveSegment {
    // A straight line between the two values.
    Linear,
    // A cubic that leaves and enters each key with the slope of its neighbours (flat at the
    // first and last key), so the curve has no corners.
    Smooth,
};

struct CurveKey {
    float time = 0;
    float value = 0;
    // The shape of the stretch that starts at this key.
    CurveSegment segment = CurveSegment::Linear;
};

class Curve {
public:
    Curve() = default;
    // Keys are sorted by time; keys with equal times keep their given order.
    Curve(std::initializer_list<CurveKey> keys);
    explicit Curve(std::vector<CurveKey> keys);

    // A straight line from (0, from) to (1, to).
    static Curve Line(float from, float to);
    // A smooth rise from (0, from) to (1, to), flat at both ends.
    static Curve EaseInOut(float from, float to);

    const std::vector<CurveKey>& Keys() const { return keys; }
    // The value at `time`; an empty curve is 0 everywhere.
    float Evaluate(float time) const;

private:
    float Slope(std::size_t index) const;

    std::vector<CurveKey> keys;
};

}  // namespace Utils
