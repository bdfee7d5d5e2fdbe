/*
 * Interpolates each Euler axis separately from the angles captured at the first update, with Angle
 * choosing between the shorter way round and the plain difference.
 */
#include "Utils/Tween/RotateTween.h"

#include <algorithm>
#include <cmath>

namespace Utils::Tween {

RotateTween::RotateTween(Runtime::Ref<Runtime::SceneObject> transform, const Runtime::Vector3& to,
                         float duration, InterpolationFunc interpolationFunc, bool unclamped)
    : DurationTween(duration, std::move(interpolationFunc)),
      unclamped(unclamped),
      to(to),
      transform(transform) {}

float RotateTween::Angle(float start, float end) const {
    float d = end - start;
    if (unclamped) return start + d * Progress();
    // The difference brought into 0..360, then the shorter way; exactly 180 turns forwards.
    d = std::clamp(d - std::floor(d / 360.0f) * 360.0f, 0.0f, 360.0f);
    // From 350 to 10 the difference -340 becomes 20 and stays; from 10 to 350 it is 340 and
    // becomes -20.
    if (d > 180) d -= 360;
    // The clamp stops overshooting easings at the ends; only the unclamped path lets them swing
    // past.
    return start + d * std::clamp(Progress(), 0.0f, 1.0f);
}

void RotateTween::Update(float delta) {
    DurationTween::Update(delta);
    Runtime::SceneObject* node = transform.Get();
    if (!node) {
        isEnded = true;
        return;
    }
    // The angles read back are each normalised into 0..360.
    const Runtime::Vector3 current = node->EulerAngles();
    if (!from) from = current;
    node->SetEulerAngles({Angle(from->x, to.x), Angle(from->y, to.y), Angle(from->z, to.z)});
}

}  // namespace Utils::Tween
