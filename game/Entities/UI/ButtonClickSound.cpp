/*
 * Hooks Play to the button's click and finds the sounds system only when a clip first needs it.
 */
#include "Entities/UI/ButtonClickSound.h"

#include "Core/EngineBehaviour.h"
#include "Runtime/Core/Errors.h"
#include "Runtime/Scene/SceneObject.h"
#include "Runtime/UI/Button.h"
#include "Systems/SoundsSystem/ISoundsSystem.h"

namespace Entities::UI {

void ButtonClickSound::OnCreated() {
    auto* button = Owner().GetComponent<Runtime::Button>();
    if (!button) throw Runtime::EmptyReferenceError(ToString() + " has no button to listen to");
    // The button may outlive this component, so the handler checks a reference before using it.
    button->onClick.Add([self = Runtime::Ref<ButtonClickSound>(this)] {
        if (self) self->Play();
    });
}

void ButtonClickSound::Play() {
    if (!clip) return;
    // Once found, the system is kept for later clicks.
    if (!soundsSystem && !Core::EngineBehaviour::TryGet(soundsSystem)) return;
    soundsSystem->PlayClip(clip);
}

}  // namespace Entities::UI
