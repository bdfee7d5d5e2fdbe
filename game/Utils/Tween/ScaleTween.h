// Scales a scene node (its local scale) from its scale at the first update to a given one.
// Ends early once the node is destroyed.
//   Tween::Add(Tween::Scale(&slot, Vector3(1), 0.3f, Interpolation::Swing));
#pragma once

#include <optional>

#include "Runtime/Core/Math.h"
#include "Runtime/Scene/Object.h"
#include "Runtime/Scene/SceneObject.h"
#include "Utils/Tween/DurationTween.h"

namespace Utils::Tween {

class ScaleTween : public DurationTween {
public:
    ScaleTween(Runtime::Ref<Runtime::SceneObject> transform, const Runtime::Vector3& to,
               float duration, InterpolationFunc interpolationFunc = Interpolation::Linear);

    void Update(float delta) override;

private:
    std::optional<Runtime::Vector3> from;
    Runtime::Vector3 to;
    Runtime::Ref<Runtime::SceneObject> transform;
};

}  // namespace Utils::Tween
