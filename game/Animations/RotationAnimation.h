// Spins a scene node at a constant rate about its own axes: every frame it turns `target`
// (its own node unless set) by direction * animationSpeed * the scaled time step, in
// degrees, so it stands still while the game is paused.
//   auto& spin = windmill.AddComponent<RotationAnimation>();
//   spin.SetAnimationSpeed(90);  spin.direction = {0, 1, 0};
#pragma once

#include <algorithm>

#include "Runtime/Core/Math.h"
#include "Runtime/Scene/Component.h"
#include "Runtime/Scene/Object.h"
#include "Runtime/Scene/SceneObject.h"

class RotationAnimation : public Runtime::Component {
public:
    static constexpr float MinimumSpeed = 0.1f;

    // Degrees per second per unit of `direction`.
    float AnimationSpeed() const { return animationSpeed; }
    // Slower than MinimumSpeed is raised to it.
    void SetAnimationSpeed(float value) { animationSpeed = std::max(value, MinimumSpeed); }

    Runtime::Vector3 direction{1, 0, 0};
    // The node that turns; its own node when not set.
    Runtime::Ref<Runtime::SceneObject> target;

    void OnStarted() override;
    void Update() override;

private:
    float animationSpeed = 1;
    // The turn of the last frame: frames of the same step and direction reuse it instead of
    // converting the angles again (a board holds many spinning parts).
    Runtime::Vector3 lastAngles{0};
    Runtime::Quaternion lastTurn{1, 0, 0, 0};
};
