/*
 * Moves a node in its parent's space. The start is captured at the first update, while the
 * destination is either fixed or recomputed from a target node on each update.
 */
#include "Utils/Tween/MoveLocalTween.h"

namespace Utils::Tween {

MoveLocalTween::MoveLocalTween(Runtime::Ref<Runtime::SceneObject> transform,
                               const Runtime::Vector3& to, float duration,
                               InterpolationFunc interpolationFunc)
    : DurationTween(duration, std::move(interpolationFunc)), to(to), transform(transform) {}

MoveLocalTween::MoveLocalTween(Runtime::Ref<Runtime::SceneObject> transform,
                               Runtime::Ref<Runtime::SceneObject> target, float duration,
                               InterpolationFunc interpolationFunc)
    : DurationTween(duration, std::move(interpolationFunc)), transform(transform), target(target) {
    // Gives a destination even if the target is gone by the first update. The parameters hide the
    // members of the same name, hence this->.
    if (this->transform && this->target) to = TargetLocalPosition(*this->transform);
}

Runtime::Vector3 MoveLocalTween::TargetLocalPosition(const Runtime::SceneObject& node) const {
    const Runtime::Vector3 world = target->Position();
    const Runtime::SceneObject* parent = node.Parent();
    // A node without a parent has local coordinates equal to world ones, so the position needs no
    // conversion.
    return parent ? parent->InverseTransformPoint(world) : world;
}

void MoveLocalTween::Update(float delta) {
    DurationTween::Update(delta);
    Runtime::SceneObject* node = transform.Get();
    if (!node) {
        isEnded = true;
        return;
    }
    if (!from) from = node->LocalPosition();
    // Recomputed because the target or the parent may have moved; without a target, the last
    // destination stays in use.
    if (target) to = TargetLocalPosition(*node);
    node->SetLocalPosition(*from + (to - *from) * Progress());
}

}  // namespace Utils::Tween
