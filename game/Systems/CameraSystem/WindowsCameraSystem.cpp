/*
 * Connects the desktop key input to the base camera's movement, scaling each pan by speed and
 * frame time.
 */
#include "Systems/CameraSystem/WindowsCameraSystem.h"

#include "Runtime/Core/Errors.h"
#include "Runtime/Core/Time.h"
#include "Runtime/Scene/SceneObject.h"

void WindowsCameraSystem::Initialize() {
    CameraInputSystem::Initialize();
    if (!windowsButtonInput) windowsButtonInput = Owner().GetComponent<WindowsButtonInput>();
    if (!windowsButtonInput)
        throw Runtime::EmptyReferenceError(ToString() + " has no WindowsButtonInput to listen to");
    windowsButtonInput->AddHandler(this);
}

void WindowsCameraSystem::OnMove(const Runtime::Vector3& pos) {
    // At the default speed of 5 and a frame of 0.02 s, a unit direction asks for 0.1 units.
    MoveCamera(pos * moveSpeedScale * Runtime::Time::DeltaTime());
}
