// Turns a scene node (its world rotation) to Euler angles in degrees, each axis on its own.
// By default each axis takes the shorter way round (350 -> 10 turns +20); unclamped, the
// angles are interpolated as given, so 0 -> 720 turns twice. Ends once the node is destroyed.
//   Tween::Add(Tween::Rotate(tile, 60.0f * rotation, 0.2f));
#pragma once

#include <optional>

#include "Runtime/Core/Math.h"
#include "Runtime/Scene/Object.h"
#include "Runtime/Scene/SceneObject.h"
#include "Utils/Tween/DurationTween.h"

namespace Utils::Tween {

class RotateTween : public DurationTween {
public:
    RotateTween(Runtime::Ref<Runtime::SceneObject> transform, const Runtime::Vector3& to,
                float duration, InterpolationFunc interpolationFunc = Interpolation::Linear,
                bool unclamped = false);

    void Update(float delta) override;

private:
    float Angle(float start, float end) const;

    std::optional<Runtime::Vector3> from;
    bool unclamped = false;
    Runtime::Vector3 to;
    Runtime::Ref<Runtime::SceneObject> transform;
};

}  // namespace Utils::Tween
