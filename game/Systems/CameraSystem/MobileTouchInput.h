// The touch input of the board camera, on the touch camera system's object: one finger
// pans (OnMove with the drag in screen pixels, opposite to the finger so the board
// follows it), a finger held still taps, two fingers pinch (and twist, when `rotate` is
// on) with their positions projected onto the ground plane through this object. Once a
// second finger has touched, one finger pans again only after every finger was lifted.
// Touches do nothing while the game is paused (time scale 0).
//   touchInput.AddHandler(&mobileCameraSystem);
#pragma once

#include <optional>
#include <vector>

#include "Runtime/Core/Math.h"
#include "Runtime/Platform/Input.h"
#include "Runtime/Rendering/Camera.h"
#include "Runtime/Scene/Component.h"
#include "Runtime/Scene/Object.h"
#include "Systems/CameraSystem/ICameraInput.h"

class MobileTouchInput : public Runtime::Component {
public:
    // Authored.
    Runtime::Ref<Runtime::Camera> mainCamera;  // the main camera when not set
    bool rotate = false;                       // whether a two-finger twist turns the camera

    void OnStarted() override;
    void Update() override;

    // Handlers are called in the order they were added; each must outlive this component.
    void AddHandler(ICameraInput* handler) { inputHandlers.push_back(handler); }

    const Runtime::Plane& TouchPlane() const { return plane; }

private:
    Runtime::Vector3 DragDelta(const Runtime::Touch& touch);
    // Where the camera's ray through the screen point meets the plane; (0, 0, 0) when it
    // runs parallel or the plane lies behind the camera.
    Runtime::Vector3 Project(Runtime::Vector2 screenPoint) const;

    Runtime::Plane plane;
    std::vector<ICameraInput*> inputHandlers;
    Runtime::Vector3 newPos{0};
    Runtime::Vector3 oldPos{0};
    bool isMove = false;
    std::optional<int> draggedFinger;  // the finger whose press oldPos holds
};
