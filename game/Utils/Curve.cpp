#include "Utils/Curve.h"

#include <algorithm>

namespace Utils {

Curve::Curve(std::initializer_list<CurveKey> keys) : Curve(std::vector<CurveKey>(keys)) {}

Curve::Curve(std::vector<CurveKey> keys) : keys(std::move(keys)) {
    std::stable_sort(this->keys.begin(), this->keys.end(),
                     [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
}

Curve Curve::Line(float from, float to) { return Curve({{0, from}, {1, to}}); }

Curve Curve::EaseInOut(float from, float to) {
    return Curve({{0, from, CurveSegment::Smooth}, {1, to, CurveSegment::Smooth}});
}

float Curve::Slope(std::size_t index) const {
    // The first and the last key are flat; inner keys take the slope between their neighbours.
    if (index == 0 || index + 1 >= keys.size()) return 0;
    const CurveKey& before = keys[index - 1];
    const CurveKey& after = keys[index + 1];
    const float span = after.time - before.time;
    return span > 0 ? (after.value - before.value) / span : 0;
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;

    // The first key after `time`; the stretch runs from the key before it.
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const CurveKey& key) { return t < key.time; });
    const std::size_t end = static_cast<std::size_t>(next - keys.begin());
    const std::size_t start = end - 1;
    const CurveKey& a = keys[start];
    const CurveKey& b = keys[end];
    const float span = b.time - a.time;
    if (span <= 0) return b.value;
    const float u = (time - a.time) / span;

    if (a.segment == CurveSegment::Linear) return a.value + (b.value - a.value) * u;

    // Cubic Hermite between the two keys with their slopes scaled to the stretch.
    const float u2 = u * u;
    const float u3 = u2 * u;
    const float h00 = 2 * u3 - 3 * u2 + 1;
    const float h10 = u3 - 2 * u2 + u;
    const float h01 = -2 * u3 + 3 * u2;
    const float h11 = u3 - u2;
    return h00 * a.value + h10 * span * Slope(start) + h01 * b.value + h11 * span * Slope(end);
}

}  // namespace Utils
