// Turns pointer presses on its object's collider into authored callbacks: onMouseDown when
// the pointer is pressed there, onMouseUp when that pointer is released. The free-slot
// template wires one of them to the slot's preview request.
//   listener.onMouseUp.Add([slot] { slot->CallPreviewEvent(); });
#pragma once

#include "Runtime/Core/Callbacks.h"
#include "Runtime/Core/Routine.h"
#include "Runtime/Scene/Component.h"

class MouseClickListener : public Runtime::Component {
public:
    void OnPointerDown(const Runtime::PointerEvent& event) override;
    void OnPointerUp(const Runtime::PointerEvent& event) override;
    // Forgets a press in progress, so that its release invokes nothing (the free slot it
    // was pressed on has moved to another cell).
    void CancelPress() { pressed = false; }

    // Authored.
    Runtime::Callbacks<> onMouseDown;
    Runtime::Callbacks<> onMouseUp;

private:
    static Runtime::Routine InvokeThenWait(const Runtime::Callbacks<>& callbacks);

    bool pressed = false;
    int pressedPointer = 0;
};
