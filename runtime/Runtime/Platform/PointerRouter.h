// Turns the pointers of Input (mouse button 0 and every touch) into pointer notices. A
// press goes to the topmost interface element under the pointer that takes it (a Button
// or a PointerTarget; canvases by sorting order, then the last drawn element first), else
// to the object of the nearest collider on the main camera's ray within its far clip.
// Drags and the release go to what was pressed; a click follows the release when the
// pointer is still over it. Each notice reaches the components of that object and of its
// active descendants. The frame loop calls Update in its input step.
//
//   Runtime::SceneObject* under = Runtime::PointerRouter::HitTest(Input::MousePosition());
#pragma once

#include "Runtime/Core/Math.h"

namespace Runtime {

class SceneObject;

class PointerRouter {
public:
    // The pointer id of the mouse in pointer notices; fingers use their finger ids.
    static constexpr int MousePointerId = -1;

    static void Update();
    // What a press at this screen point (pixels, origin bottom-left) would reach, or null
    // (also for a point off the screen).
    static SceneObject* HitTest(Vector2 screenPoint);
    // Forgets every pressed pointer, without notices.
    static void Reset();
};

}  // namespace Runtime
