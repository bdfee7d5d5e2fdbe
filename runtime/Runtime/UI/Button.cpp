#include "Runtime/UI/Button.h"

#include "Runtime/Platform/Input.h"

namespace Runtime {

bool Button::Click() {
    if (!IsInteractable()) return false;
    onClick.Invoke();
    return true;
}

void Button::OnPointerClick(const PointerEvent& /*event*/) { Click(); }

}  // namespace Runtime
