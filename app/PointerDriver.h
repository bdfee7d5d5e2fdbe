// The headless player's finger: moves the mouse and its button in Input the way a person
// would, so that the frame loop's pointer routing turns a press, the drags and the release
// into pointer notices for whatever lies under the pointer. Each step takes effect in the
// next frame's input step.
//
//   PointerDriver pointer;
//   pointer.Press(PointerDriver::ScreenPositionOf(slot.Owner().Position()));
//   Step();  pointer.Release();  Step();
#pragma once

#include "Runtime/Core/Math.h"

namespace App {

class PointerDriver {
public:
    // Where a world point shows on screen through the main camera ((0, 0) without one).
    static Runtime::Vector2 ScreenPositionOf(const Runtime::Vector3& world);

    // Puts the mouse at the screen point and holds its button down (a release first, when
    // it is still pressed).
    void Press(Runtime::Vector2 screenPoint);
    // Moves the pressed mouse by `delta` screen pixels.
    void Drag(Runtime::Vector2 delta);
    // Lets the button go where the mouse is.
    void Release();
    bool Pressed() const { return pressed; }

private:
    Runtime::Vector2 position{0};
    bool pressed = false;
};

}  // namespace App
