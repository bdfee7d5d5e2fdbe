// An interface button: a pointer click on its element invokes the authored onClick
// callbacks while the button is interactable and switched on. Scene builders fill
// onClick; scripts and tests may press it with Click().
//
//   auto& button = node.AddComponent<Runtime::Button>();
//   button.onClick.Add([] { Router::Back(); });
#pragma once

#include "Runtime/Core/Callbacks.h"
#include "Runtime/Scene/Component.h"

namespace Runtime {

class Button : public Component {
public:
    bool interactable = true;
    Callbacks<> onClick;

    // Invokes onClick when the button is interactable, enabled and its object active;
    // returns whether it did.
    bool Click();
    bool IsInteractable() const { return interactable && IsActiveAndEnabled(); }

    void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace Runtime
