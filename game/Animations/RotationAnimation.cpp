#include "Animations/RotationAnimation.h"

#include "Runtime/Core/Time.h"

void RotationAnimation::OnStarted() {
    if (!target) target = &Owner();
}

void RotationAnimation::Update() {
    // Its own node lives as long as it does: no need to ask the reference each frame.
    Runtime::SceneObject* node = target.RefersTo(&Owner()) ? &Owner() : target.Get();
    if (!node) return;
    const Runtime::Vector3 angles = direction * (animationSpeed * Runtime::Time::DeltaTime());
    if (angles != lastAngles) {
        lastAngles = angles;
        lastTurn = Runtime::EulerToQuaternion(angles);
    }
    // As SceneObject::Rotate turns: about the node's own axes.
    node->SetLocalRotation(node->LocalRotation() * lastTurn);
}
