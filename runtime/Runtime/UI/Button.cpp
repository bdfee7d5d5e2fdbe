/*
 * Links pointer events to the onClick callbacks. While enabled, the button is listed in the
 * world's pointer elements through pointerSlot; a pointer click and a scripted one both go through
 * Click.
 */
#include "Runtime/UI/Button.h"

#include "Runtime/Platform/Input.h"
#include "Runtime/Scene/SceneObject.h"
#include "Runtime/Scene/World.h"
#include "Runtime/UI/InterfaceRect.h"

namespace Runtime {

bool Button::Click() {
    if (!IsInteractable()) return false;
    onClick.Invoke();
    return true;
}

// The order matters: disabled hides a press, and a press shows even after the pointer has left the
// element.
ButtonLook Button::Look() const {
    if (!IsInteractable()) return ButtonLook::Disabled;
    if (pressed) return ButtonLook::Pressed;
    const auto* rect = Owner().GetComponent<InterfaceRect>();
    if (rect && rect->Rect().Contains(Input::MousePosition())) return ButtonLook::Highlighted;
    return ButtonLook::Normal;
}

void Button::OnPointerDown(const PointerEvent& /*event*/) { pressed = true; }

void Button::OnPointerUp(const PointerEvent& /*event*/) { pressed = false; }

void Button::OnPointerClick(const PointerEvent& /*event*/) { Click(); }

void Button::OnEnabled() { World::Current().PointerElements().Add(*this, pointerSlot); }

void Button::OnDisabled() {
    // A press does not outlast switching off.
    pressed = false;
    World::Current().PointerElements().Remove(pointerSlot);
}

}  // namespace Runtime
