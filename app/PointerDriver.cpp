/*
 * Writes a simulated mouse into Runtime::Input; `position` and `pressed` carry its state from call
 * to call, so a drag or release with no press before it changes nothing.
 */
#include "PointerDriver.h"

#include "Runtime/Platform/Input.h"
#include "Runtime/Rendering/Camera.h"

namespace App {

Runtime::Vector2 PointerDriver::ScreenPositionOf(const Runtime::Vector3& world) {
    Runtime::Camera* camera = Runtime::Camera::Main();
    if (!camera) return {0, 0};
    const Runtime::Vector3 screen = camera->WorldToScreenPoint(world);
    return {screen.x, screen.y};
}

void PointerDriver::Press(Runtime::Vector2 screenPoint) {
    if (pressed) Release();
    position = screenPoint;
    pressed = true;
    Runtime::Input::SetMousePosition(position);
    Runtime::Input::SetMouseButton(0, true);
}

void PointerDriver::Drag(Runtime::Vector2 delta) {
    if (!pressed) return;
    // Drags add up: a press at (100, 50) and two drags of (10, 0) end at (120, 50).
    position += delta;
    Runtime::Input::SetMousePosition(position);
}

void PointerDriver::Release() {
    if (!pressed) return;
    pressed = false;
    Runtime::Input::SetMouseButton(0, false);
}

}  // namespace App
