// Plays a click for the button on its node: when created it listens to the button's
// clicks, and plays `clip` through the scene's sounds system on each one (looked up in the
// engine at the first click; without a sounds system, or without a clip, nothing plays).
//   node.AddComponent<Entities::UI::ButtonClickSound>().clip = SoundEffects::ButtonClick();
#pragma once

#include "Core/Entity.h"
#include "Runtime/Audio/AudioClip.h"

class ISoundsSystem;

namespace Entities::UI {

class ButtonClickSound : public Core::Entity {
public:
    // A node without a button is an EmptyReferenceError.
    void OnCreated() override;

    // Authored.
    Runtime::AudioClipRef clip;

private:
    void Play();

    ISoundsSystem* soundsSystem = nullptr;
};

}  // namespace Entities::UI
