// Moves a scene node's world position from where it is at the first update to a point, or
// after a target node that may itself move (its position is read every update). Overshooting
// easings move past the ends. Ends early once the node is destroyed.
//   Tween::Add(Tween::Move(node, Vector3(1, 0, 0), 0.4f, Interpolation::EaseOut));
#pragma once

#include <optional>

#include "Runtime/Core/Math.h"
#include "Runtime/Scene/Object.h"
#include "Runtime/Scene/SceneObject.h"
#include "Utils/Tween/DurationTween.h"

namespace Utils::Tween {

class MoveTween : public DurationTween {
public:
    MoveTween(Runtime::Ref<Runtime::SceneObject> transform, const Runtime::Vector3& to,
              float duration, InterpolationFunc interpolationFunc = Interpolation::Linear);
    MoveTween(Runtime::Ref<Runtime::SceneObject> transform,
              Runtime::Ref<Runtime::SceneObject> target, float duration,
              InterpolationFunc interpolationFunc = Interpolation::Linear);

    void Update(float delta) override;

private:
    std::optional<Runtime::Vector3> from;
    Runtime::Vector3 to{0};
    Runtime::Ref<Runtime::SceneObject> transform;
    Runtime::Ref<Runtime::SceneObject> target;
};

}  // namespace Utils::Tween
