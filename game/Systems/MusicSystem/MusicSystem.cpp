/*
 * Music starts along two paths, the check in Update on each frame and the settings event, and both
 * end in PlayRandomClip. That method checks the source, the setting and the pack itself, so it can
 * also be called from outside at any time. While a piece is playing, such a call switches to
 * another one.
 */
#include "Systems/MusicSystem/MusicSystem.h"

#include <algorithm>
#include <vector>

#include "Runtime/Scene/SceneObject.h"
#include "Services/SettingsService.h"

void MusicSystem::OnCreated() {
    if (!settings) settings = &Services::SettingsService::Instance();
    settingsChange = settings->OnSettingsChange().Subscribe([this] { OnSettingsChange(); });
    source = Owner().GetComponent<Runtime::AudioSource>();
    if (!source) source = &Owner().AddComponent<Runtime::AudioSource>();
}

void MusicSystem::OnDestroyed() {
    // The subscribed lambda captures this, so it must not outlive the system.
    if (settings) settings->OnSettingsChange().Unsubscribe(settingsChange);
}

void MusicSystem::OnSettingsChange() {
    if (!source) return;
    if (!settings->MusicEnabled())
        source->Stop();
    else if (!source->IsPlaying())
        PlayRandomClip();
}

void MusicSystem::Update() {
    if (source && settings->MusicEnabled() && !source->IsPlaying()) PlayRandomClip();
}

void MusicSystem::PlayRandomClip() {
    if (!source || !settings->MusicEnabled() || !musicPack) return;
    // The distinct pieces other than the current one.
    std::vector<Runtime::AudioClipRef> candidates;
    // Repeated entries count once: a pack of A, A, B, C with C current gives A and B, each with an
    // even chance.
    for (const Runtime::AudioClipRef& clip : musicPack->clips)
        if (clip && clip != currentClip &&
            std::find(candidates.begin(), candidates.end(), clip) == candidates.end())
            candidates.push_back(clip);
    // Also protects the next line, where size() - 1 would wrap round to a huge upper bound for an
    // empty list.
    if (candidates.empty()) return;
    std::uniform_int_distribution<std::size_t> pick(0, candidates.size() - 1);
    currentClip = candidates[pick(choices)];
    source->clip = currentClip;
    source->Play();
}
