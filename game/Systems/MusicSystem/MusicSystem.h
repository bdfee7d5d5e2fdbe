// The system that plays background music through the audio source on its node (one is added
// if the node has none): whenever music is on and nothing plays, a random piece of
// `musicPack` other than the last one; switching music off stops it at once. The choice draws
// on a generator of its own, so music on or off never changes a seeded game.
//   auto& music = node.AddComponent<MusicSystem>();  music.musicPack = pack;
#pragma once

#include <memory>
#include <random>

#include "Core/System.h"
#include "Definitions/MusicPack.h"
#include "Runtime/Audio/AudioSource.h"
#include "Runtime/Core/Event.h"
#include "Systems/MusicSystem/IMusicSystem.h"

namespace Services {
class ISettingsService;
}

class MusicSystem : public Core::System, public IMusicSystem {
public:
    std::shared_ptr<const MusicPack> musicPack;
    // The settings to obey; the process-wide service unless set before the system is created.
    Services::ISettingsService* settings = nullptr;

    void PlayRandomClip() override;
    const Runtime::AudioClipRef& CurrentClip() const { return currentClip; }
    Runtime::AudioSource& Source() { return *source; }

    void OnCreated() override;
    void Update() override;
    void OnDestroyed() override;

private:
    void OnSettingsChange();

    Runtime::AudioClipRef currentClip;
    std::minstd_rand choices{std::random_device{}()};
    Runtime::Ref<Runtime::AudioSource> source;
    Runtime::SubscriptionHandle settingsChange = 0;
};
