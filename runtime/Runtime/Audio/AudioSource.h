// A sound source on a scene object: the clip, volume (0 to 1), pitch (playback speed, 1
// is normal), loop, Play and Stop. The platform's audio output plays it (the headless one
// plays nothing); the source itself tracks whether it is playing, from the clip's length
// and the pitch in real time, and keeps a record of every Play for tests and logs.
//
//   auto& source = node.AddComponent<Runtime::AudioSource>();
//   source.clip = chime;  source.SetVolume(0.5f);  source.Play();
#pragma once

#include <vector>

#include "Runtime/Audio/AudioClip.h"
#include "Runtime/Scene/Component.h"

namespace Runtime {

// One Play of a source as it was asked for.
struct AudioPlay {
    AudioClipRef clip;
    float volume = 1;
    float pitch = 1;
};

class AudioSource : public Component {
public:
    AudioClipRef clip;
    bool loop = false;

    float Volume() const { return volume; }
    // Clamped to 0..1.
    void SetVolume(float value);
    float Pitch() const { return pitch; }
    void SetPitch(float value) { pitch = value; }

    // Starts the clip from its beginning (a clip already playing starts over). Without a
    // clip nothing plays and nothing is recorded.
    void Play();
    void Stop();
    bool IsPlaying() const { return playing; }
    // Seconds of the clip played so far.
    float PlaybackTime() const { return playbackTime; }

    const std::vector<AudioPlay>& PlayHistory() const { return playHistory; }
    void ClearPlayHistory() { playHistory.clear(); }

    void Update() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    float volume = 1;
    float pitch = 1;
    bool playing = false;
    float playbackTime = 0;
    std::vector<AudioPlay> playHistory;
};

}  // namespace Runtime
