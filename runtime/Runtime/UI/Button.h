// An interface button: a pointer click on its element invokes the authored onClick
// callbacks while the button is interactable and switched on. Scene builders fill
// onClick; scripts and tests may press it with Click(). Its look (Look(): normal, under
// the pointer, pressed, switched off) tints the image on its node by `colors` when drawn.
//
//   auto& button = node.AddComponent<Runtime::Button>();
//   button.onClick.Add([] { Router::Back(); });
#pragma once

#include "Runtime/Core/Callbacks.h"
#include "Runtime/Core/Math.h"
#include "Runtime/Scene/Component.h"
#include "Runtime/Scene/EnabledList.h"

namespace Runtime {

enum class ButtonLook { Normal, Highlighted, Pressed, Disabled };

// Multiplied into the colour of the button's image.
struct ButtonColors {
    Color normal{1, 1, 1, 1};
    Color highlighted{0.93f, 0.93f, 0.93f, 1};
    Color pressed{0.78f, 0.78f, 0.78f, 1};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

class Button : public Component {
public:
    bool interactable = true;
    ButtonColors colors;
    Callbacks<> onClick;

    // Invokes onClick when the button is interactable, enabled and its object active;
    // returns whether it did.
    bool Click();
    bool IsInteractable() const { return interactable && IsActiveAndEnabled(); }

    // Disabled while not interactable; pressed from a pointer press on it until the
    // release; highlighted while the pointer is over its element.
    ButtonLook Look() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    // Switched on, the button is one of the world's pointer elements.
    void OnEnabled() override;
    void OnDisabled() override;

private:
    bool pressed = false;
    ListSlot pointerSlot;
};

}  // namespace Runtime
