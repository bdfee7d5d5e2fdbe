/*
 * Plays clips through one audio source, checking the sounds setting before that source is touched.
 * The overloads differ only in the pitch or volume they set first, and all end in Play. The source
 * and the settings service are looked up on first use and then kept.
 */
#include "Systems/SoundsSystem/SoundsSystem.h"

#include "Runtime/Core/Random.h"
#include "Runtime/Scene/SceneObject.h"
#include "Services/SettingsService.h"

void SoundsSystem::PlayClip(const Runtime::AudioClipRef& clip) { PlayClip(clip, false); }

void SoundsSystem::PlayClip(const Runtime::AudioClipRef& clip, bool randomize) {
    if (!SoundsEnabled()) return;
    if (randomize) Source().SetPitch(Runtime::Random::Range(MinRandomPitch, MaxRandomPitch));
    Play(clip);
}

void SoundsSystem::PlayClip(const Runtime::AudioClipRef& clip, float volume, bool randomize) {
    if (!SoundsEnabled()) return;
    if (randomize) Source().SetPitch(Runtime::Random::Range(MinRandomPitch, MaxRandomPitch));
    Source().SetVolume(volume);
    Play(clip);
}

void SoundsSystem::PlayClip(const Runtime::AudioClipRef& clip, float pitch) {
    if (!SoundsEnabled()) return;
    Source().SetPitch(pitch);
    // Passing false keeps the pitch set above from being replaced by a random one.
    PlayClip(clip, false);
}

Runtime::AudioSource& SoundsSystem::Source() {
    if (!source) {
        // Reached again whenever the held reference is empty, so callers get a usable source.
        source = Owner().GetComponent<Runtime::AudioSource>();
        if (!source) source = &Owner().AddComponent<Runtime::AudioSource>();
    }
    return *source;
}

bool SoundsSystem::SoundsEnabled() {
    if (!settings) settings = &Services::SettingsService::Instance();
    return settings->SoundsEnabled();
}

void SoundsSystem::Play(const Runtime::AudioClipRef& clip) {
    Runtime::AudioSource& speaker = Source();
    speaker.clip = clip;
    speaker.Play();
}
