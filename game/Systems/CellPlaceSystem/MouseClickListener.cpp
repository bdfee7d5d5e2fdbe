/*
 * Lets through one release per press, and only from the pointer that pressed last: a second
 * pointer pressing before the first is released takes over, and the first one's release is
 * ignored.
 */
#include "Systems/CellPlaceSystem/MouseClickListener.h"

#include "Runtime/Platform/Input.h"

Runtime::Routine MouseClickListener::InvokeThenWait(const Runtime::Callbacks<>& callbacks) {
    callbacks.Invoke();
    co_await Runtime::NextFrame();
}

void MouseClickListener::OnPointerDown(const Runtime::PointerEvent& event) {
    pressed = true;
    pressedPointer = event.pointerId;
    StartRoutine(InvokeThenWait(onMouseDown));
}

void MouseClickListener::OnPointerUp(const Runtime::PointerEvent& event) {
    if (!pressed || event.pointerId != pressedPointer) return;
    pressed = false;
    StartRoutine(InvokeThenWait(onMouseUp));
}
