/*
 * Routes button clicks and the Escape key to the dialog's events, and switches its node on and off
 * around the animations.
 */
#include "Entities/UI/ConfirmDialog.h"

#include "Runtime/Platform/Input.h"
#include "Runtime/Scene/SceneObject.h"

namespace Entities::UI {

void ConfirmDialog::OnCreated() {
    // The event is captured by reference and lives inside the dialog, so the check of the dialog
    // guards both.
    const auto wire = [this](Runtime::Button* button, Runtime::Callbacks<>& event) {
        if (button)
            button->onClick.Add([dialog = Runtime::Ref<ConfirmDialog>(this), &event] {
                if (dialog) event.Invoke();
            });
    };
    wire(closeButton.Get(), onClose);
    wire(cancelButton.Get(), onCancel);
    wire(submitButton.Get(), onSubmit);
}

void ConfirmDialog::Update() {
    // Raises the event directly, without going through the button's click.
    if (closeButton && Runtime::Input::GetKeyDown(Runtime::Key::Escape)) onClose.Invoke();
}

void ConfirmDialog::Show() {
    Owner().SetActive(true);
    if (animator) animator->SetTrigger("Show");
}

void ConfirmDialog::Hide() {
    if (animator)
        animator->SetTrigger("Hide");
    else
        Deactivate();
}

void ConfirmDialog::Deactivate() { Owner().SetActive(false); }

}  // namespace Entities::UI
