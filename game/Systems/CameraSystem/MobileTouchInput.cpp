/*
 * Turns the touches of each frame into camera calls: Update picks the gesture by the number of
 * fingers and passes it to the handlers. DragDelta keeps the last finger position between frames
 * for the one-finger pan, while Project maps screen points through the camera onto the plane that
 * Update sets just before. isMove carries the lockout from a pinch until a frame without touches.
 */
#include "Systems/CameraSystem/MobileTouchInput.h"

#include <glm/gtx/norm.hpp>

#include "Runtime/Core/Time.h"
#include "Runtime/Scene/SceneObject.h"

void MobileTouchInput::OnStarted() {
    if (!mainCamera) mainCamera = Runtime::Camera::Main();
}

void MobileTouchInput::Update() {
    if (Runtime::Time::TimeScale() <= 0) {
        draggedFinger.reset();  // a drag goes on from where the finger is after the pause
        return;
    }
    const int count = Runtime::Input::TouchCount();
    if (count == 0) {
        // It starts false, so a finger already down at the first update cannot pan until it is
        // lifted either.
        isMove = true;
        return;
    }
    plane = Runtime::Plane::Through(Owner().Up(), Owner().Position());
    if (count == 1 && isMove) {
        const Runtime::Touch& touch = Runtime::Input::GetTouch(0);
        const Runtime::Vector3 delta = DragDelta(touch);
        if (touch.phase == Runtime::TouchPhase::Stationary) {
            for (ICameraInput* handler : inputHandlers) handler->OnTap(delta);
        } else if (touch.phase == Runtime::TouchPhase::Moved) {
            for (ICameraInput* handler : inputHandlers) handler->OnMove(delta);
        }
    }
    if (count >= 2) {
        const Runtime::Touch& first = Runtime::Input::GetTouch(0);
        const Runtime::Touch& second = Runtime::Input::GetTouch(1);
        const Runtime::Vector3 pos1 = Project(first.position);
        const Runtime::Vector3 pos2 = Project(second.position);
        // Taking off deltaPosition gives where the finger was before its last motion; old and new
        // points go through the same camera and plane, so handlers can compare them.
        const Runtime::Vector3 pos1B = Project(first.position - first.deltaPosition);
        const Runtime::Vector3 pos2B = Project(second.position - second.deltaPosition);
        for (ICameraInput* handler : inputHandlers) handler->OnPinch(pos1, pos2, pos1B, pos2B);
        // The distance is squared: 1e-10 means the second finger moved 1e-5 units on the plane.
        if (rotate && glm::distance2(pos2B, pos2) >= 1e-10f)
            for (ICameraInput* handler : inputHandlers)
                handler->OnRotate(pos1, pos2, pos1B, pos2B, plane);
        isMove = false;
    }
}

Runtime::Vector3 MobileTouchInput::DragDelta(const Runtime::Touch& touch) {
    const Runtime::Vector3 at(touch.position, 0);
    // A finger first seen moving (it went down, or went on moving, while the game was
    // paused) starts its drag here, instead of from where it was before: no jump.
    if (touch.phase == Runtime::TouchPhase::Began ||
        (touch.phase == Runtime::TouchPhase::Moved && draggedFinger != touch.fingerId)) {
        oldPos = at;
        draggedFinger = touch.fingerId;
        return Runtime::Vector3(0);
    }
    if (touch.phase != Runtime::TouchPhase::Moved) return Runtime::Vector3(0);
    newPos = at;
    // Old minus new, with screen y going to z: a finger going from (100, 200) to (110, 190) gives
    // (-10, 0, 10).
    const Runtime::Vector3 delta(oldPos.x - newPos.x, 0, oldPos.y - newPos.y);
    oldPos = newPos;
    return delta;
}

Runtime::Vector3 MobileTouchInput::Project(Runtime::Vector2 screenPoint) const {
    const Runtime::Camera* camera = mainCamera.Get();
    if (!camera) return Runtime::Vector3(0);
    const Runtime::Ray ray = camera->ScreenPointToRay(screenPoint);
    float enter = 0;
    if (!plane.Raycast(ray, enter)) return Runtime::Vector3(0);
    return ray.GetPoint(enter);
}
