// The headless player's finger: presses, drags and releases the pointer on a scene object
// and delivers the pointer notices its collider would get in a window (to the components
// of the object and of its active descendants), with the pointer's screen position taken
// from the main camera. Press and Release also move the mouse and its button in Input.
//
//   PointerDriver pointer;
//   pointer.Press(slot.Owner());  Step();  pointer.Release();
#pragma once

#include "Runtime/Platform/Input.h"
#include "Runtime/Scene/Object.h"
#include "Runtime/Scene/SceneObject.h"

namespace App {

class PointerDriver {
public:
    void Press(Runtime::SceneObject& target);
    // Moves the pressed pointer by `delta` screen pixels.
    void Drag(Runtime::Vector2 delta);
    // Lets go: a release, and a click when the target is still there.
    void Release();
    bool Pressed() const { return pressed; }

private:
    template <typename Call>
    void Deliver(Runtime::SceneObject& target, Call call);
    static Runtime::Vector2 ScreenPositionOf(const Runtime::SceneObject& target);

    Runtime::Ref<Runtime::SceneObject> target;
    Runtime::Vector2 position{0};
    bool pressed = false;
};

}  // namespace App
