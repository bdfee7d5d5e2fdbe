#include "Animations/RotationAnimation.h"

#include "Runtime/Core/Time.h"

void RotationAnimation::OnStarted() {
    if (!target) target = &Owner();
}

void RotationAnimation::Update() {
    if (Runtime::SceneObject* node = target.Get())
        node->Rotate(direction * (animationSpeed * Runtime::Time::DeltaTime()));
}
