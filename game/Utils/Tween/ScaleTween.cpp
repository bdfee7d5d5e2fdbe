/*
 * Scales a node between the local scale captured at its first update and a fixed target.
 */
#include "Utils/Tween/ScaleTween.h"

namespace Utils::Tween {

ScaleTween::ScaleTween(Runtime::Ref<Runtime::SceneObject> transform, const Runtime::Vector3& to,
                       float duration, InterpolationFunc interpolationFunc)
    : DurationTween(duration, std::move(interpolationFunc)), to(to), transform(transform) {}

void ScaleTween::Update(float delta) {
    DurationTween::Update(delta);
    Runtime::SceneObject* node = transform.Get();
    if (!node) {
        isEnded = true;
        return;
    }
    // Kept after the first update; reading the scale again each time would compound the steps
    // already made.
    if (!from) from = node->LocalScale();
    node->SetLocalScale(*from + (to - *from) * Progress());
}

}  // namespace Utils::Tween
