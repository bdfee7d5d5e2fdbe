// The board camera on a desktop: the direction keys pan at moveSpeedScale units per second
// of game time (so not while paused), each frame of mouse wheel motion zooms by zoomScale
// units. Its WindowsButtonInput sits on the same object.
//   auto& camera = node.AddComponent<WindowsCameraSystem>();
//   node.AddComponent<WindowsButtonInput>();
#pragma once

#include "Runtime/Scene/Object.h"
#include "Systems/CameraSystem/CameraInputSystem.h"
#include "Systems/CameraSystem/ICameraInput.h"
#include "Systems/CameraSystem/WindowsButtonInput.h"

class WindowsCameraSystem : public CameraInputSystem, public ICameraInput {
public:
    // Authored.
    float moveSpeedScale = 5;
    float zoomScale = 0.5f;                               // 0.1 to 1
    Runtime::Ref<WindowsButtonInput> windowsButtonInput;  // the one on this object when not set

    // The base's start, then listens to its key input (an EmptyReferenceError without one).
    void Initialize() override;

    void OnMove(const Runtime::Vector3& pos) override;
    void OnTap(const Runtime::Vector3&) override {}
    void OnPinch(const Runtime::Vector3&, const Runtime::Vector3&, const Runtime::Vector3&,
                 const Runtime::Vector3&) override {}
    void OnRotate(const Runtime::Vector3&, const Runtime::Vector3&, const Runtime::Vector3&,
                  const Runtime::Vector3&, const Runtime::Plane&) override {}
    void OnZoom(float ratio) override { ZoomCamera(zoomScale * ratio); }
};
