/*
 * Moves a node in world space from a start captured at the first update to a destination that is
 * re-read from the target, if there is one, before each step.
 */
#include "Utils/Tween/MoveTween.h"

namespace Utils::Tween {

MoveTween::MoveTween(Runtime::Ref<Runtime::SceneObject> transform, const Runtime::Vector3& to,
                     float duration, InterpolationFunc interpolationFunc)
    : DurationTween(duration, std::move(interpolationFunc)), to(to), transform(transform) {}

MoveTween::MoveTween(Runtime::Ref<Runtime::SceneObject> transform,
                     Runtime::Ref<Runtime::SceneObject> target, float duration,
                     InterpolationFunc interpolationFunc)
    : DurationTween(duration, std::move(interpolationFunc)),
      to(target ? target->Position() : Runtime::Vector3(0)),
      transform(transform),
      target(target) {}

void MoveTween::Update(float delta) {
    DurationTween::Update(delta);
    Runtime::SceneObject* node = transform.Get();
    if (!node) {
        isEnded = true;
        return;
    }
    // Captured once and kept, so each step is measured from the same start and not from the last
    // position: from 2 to 10 at progress 0.25 gives 4.
    if (!from) from = node->Position();
    if (target) to = target->Position();
    node->SetPosition(*from + (to - *from) * Progress());
}

}  // namespace Utils::Tween
