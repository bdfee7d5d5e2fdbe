// The system that plays the game's sound effects through the audio source on its node
// (one is added if the node has none), obeying the sounds setting of the settings
// service at the moment of each call.
//
//   auto& sounds = node.AddComponent<SoundsSystem>();   // beside an AudioSource
//   engine.Get<ISoundsSystem>().PlayClip(chime, 0.8f, false);
#pragma once

#include "Core/System.h"
#include "Runtime/Audio/AudioSource.h"
#include "Systems/SoundsSystem/ISoundsSystem.h"

namespace Services {
class ISettingsService;
}

class SoundsSystem : public Core::System, public ISoundsSystem {
public:
    // The settings to obey; the process-wide service unless set.
    Services::ISettingsService* settings = nullptr;

    void PlayClip(const Runtime::AudioClipRef& clip) override;
    void PlayClip(const Runtime::AudioClipRef& clip, bool randomize) override;
    void PlayClip(const Runtime::AudioClipRef& clip, float volume, bool randomize) override;
    void PlayClip(const Runtime::AudioClipRef& clip, float pitch) override;

    // The source the sounds play on.
    Runtime::AudioSource& Source();

    static constexpr float MinRandomPitch = 0.6f;
    static constexpr float MaxRandomPitch = 1.0f;

private:
    bool SoundsEnabled();
    void Play(const Runtime::AudioClipRef& clip);

    Runtime::Ref<Runtime::AudioSource> source;
};
