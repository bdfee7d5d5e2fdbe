// The board camera on a touch screen: one finger pans (moveSpeedScale / zoomScale world
// units per pixel: 0.125 with the defaults), a pinch zooms (spreading the fingers zooms
// in), a twist turns the camera about the ground's normal when its touch input allows it.
// Its MobileTouchInput sits on the same object.
//   auto& camera = node.AddComponent<MobileCameraSystem>();  node.AddComponent<MobileTouchInput>();
#pragma once

#include "Runtime/Scene/Object.h"
#include "Systems/CameraSystem/CameraInputSystem.h"
#include "Systems/CameraSystem/ICameraInput.h"
#include "Systems/CameraSystem/MobileTouchInput.h"

class MobileCameraSystem : public CameraInputSystem, public ICameraInput {
public:
    // Authored.
    float moveSpeedScale = 0.1f;                      // at least 0
    float zoomScale = 0.8f;                           // at least 0
    Runtime::Ref<MobileTouchInput> mobileTouchInput;  // the one on this object when not set

    // The base's start, then listens to its touch input (an EmptyReferenceError without one).
    void Initialize() override;

    void OnMove(const Runtime::Vector3& pos) override;
    void OnTap(const Runtime::Vector3&) override {}
    void OnPinch(const Runtime::Vector3& pos1, const Runtime::Vector3& pos2,
                 const Runtime::Vector3& pos1B, const Runtime::Vector3& pos2B) override;
    void OnRotate(const Runtime::Vector3& pos1, const Runtime::Vector3& pos2,
                  const Runtime::Vector3& pos1B, const Runtime::Vector3& pos2B,
                  const Runtime::Plane& plane) override;
    void OnZoom(float ratio) override { ZoomCamera(ratio); }
};
