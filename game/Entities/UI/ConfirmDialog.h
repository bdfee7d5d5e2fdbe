// A dialog that asks the player to confirm: each of its buttons that is present raises its
// event on a click (close → onClose, cancel → onCancel, submit → onSubmit; a missing one is
// skipped). Show() switches it on and fires the animator's "Show"; Hide() fires "Hide", at
// whose end the animation calls Deactivate(). Without an animator Hide() deactivates at once.
// Escape works as the close button while the dialog is shown and has one.
//   dialog.submitButton = &yes;  dialog.onSubmit.Add([&] { switcher.LoadGameScene(); });
#pragma once

#include "Runtime/Core/Callbacks.h"
#include "Runtime/Scene/Component.h"
#include "Runtime/Scene/Object.h"
#include "Runtime/UI/Animator.h"
#include "Runtime/UI/Button.h"

namespace Entities::UI {

class ConfirmDialog : public Runtime::Component {
public:
    void OnCreated() override;
    void Update() override;

    void Show();
    void Hide();
    void Deactivate();

    // Authored; every button is optional.
    Runtime::Ref<Runtime::Animator> animator;
    Runtime::Ref<Runtime::Button> closeButton;
    Runtime::Ref<Runtime::Button> cancelButton;
    Runtime::Ref<Runtime::Button> submitButton;
    Runtime::Callbacks<> onClose;
    Runtime::Callbacks<> onCancel;
    Runtime::Callbacks<> onSubmit;
};

}  // namespace Entities::UI
