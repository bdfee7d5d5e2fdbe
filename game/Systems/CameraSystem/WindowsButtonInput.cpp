/*
 * Polls the keys and the wheel every frame and hands them on as a pan direction and a zoom step,
 * with no frame time applied.
 */
#include "Systems/CameraSystem/WindowsButtonInput.h"

#include <glm/geometric.hpp>

#include "Runtime/Platform/Input.h"

void WindowsButtonInput::Update() {
    using Runtime::Input;
    Runtime::Vector3 pos(Input::GetAxisRaw("Horizontal"), 0, Input::GetAxisRaw("Vertical"));
    // A diagonal (1, 0, 1) becomes about (0.71, 0, 0.71), no faster than a straight pan; the
    // length test avoids dividing by zero.
    pos = glm::length(pos) > 1e-5f ? glm::normalize(pos) : Runtime::Vector3(0);
    if (Input::GetKey(Runtime::Key::LeftShift)) {
        for (ICameraInput* handler : inputHandlers) handler->OnMove(pos * 2.0f);
    } else if (Input::GetButton("Vertical") || Input::GetButton("Horizontal")) {
        for (ICameraInput* handler : inputHandlers) handler->OnMove(pos);
    }
    const float wheel = Input::GetAxisRaw("Mouse ScrollWheel");
    if (wheel > 0)
        for (ICameraInput* handler : inputHandlers) handler->OnZoom(1);
    else if (wheel < 0)
        for (ICameraInput* handler : inputHandlers) handler->OnZoom(-1);
}
