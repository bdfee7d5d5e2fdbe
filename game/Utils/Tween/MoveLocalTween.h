// Moves a scene node's position relative to its parent, like MoveTween does in world space.
// A target node is followed at its place as seen from the moving node's parent.
//   Tween::Add(Tween::MoveLocal(panel, Vector2(0, -300), 0.25f));
#pragma once

#include <optional>

#include "Runtime/Core/Math.h"
#include "Runtime/Scene/Object.h"
#include "Runtime/Scene/SceneObject.h"
#include "Utils/Tween/DurationTween.h"

namespace Utils::Tween {

class MoveLocalTween : public DurationTween {
public:
    MoveLocalTween(Runtime::Ref<Runtime::SceneObject> transform, const Runtime::Vector3& to,
                   float duration, InterpolationFunc interpolationFunc = Interpolation::Linear);
    MoveLocalTween(Runtime::Ref<Runtime::SceneObject> transform,
                   Runtime::Ref<Runtime::SceneObject> target, float duration,
                   InterpolationFunc interpolationFunc = Interpolation::Linear);

    void Update(float delta) override;

private:
    // The target's position in the space of the moving node's parent.
    Runtime::Vector3 TargetLocalPosition(const Runtime::SceneObject& node) const;

    std::optional<Runtime::Vector3> from;
    Runtime::Vector3 to{0};
    Runtime::Ref<Runtime::SceneObject> transform;
    Runtime::Ref<Runtime::SceneObject> target;
};

}  // namespace Utils::Tween
