/*
 * Keeps its own playback clock: Play starts it, Update advances it by real time and pitch, and the
 * clip's length ends or wraps it. Disabling and destroying go through Stop, which reaches the
 * device only while playing.
 */
#include "Runtime/Audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "Runtime/Core/Time.h"
#include "Runtime/Platform/Application.h"

namespace Runtime {

void AudioSource::SetVolume(float value) { volume = std::clamp(value, 0.0f, 1.0f); }

void AudioSource::Play() {
    if (!clip) return;
    playing = true;
    playbackTime = 0;
    playHistory.push_back({clip, volume, pitch});
    Application::CurrentAudioDevice().Play(*this);
}

void AudioSource::Stop() {
    if (!playing) return;
    playing = false;
    playbackTime = 0;
    Application::CurrentAudioDevice().Stop(*this);
}

void AudioSource::Update() {
    if (!playing) return;
    if (!clip) {
        Stop();
        return;
    }
    // Sound runs in real time (a paused game keeps its sound), faster at a higher pitch.
    playbackTime += Time::UnscaledDeltaTime() * std::fabs(pitch);
    const float length = clip->Length();
    if (playbackTime < length) return;
    // fmod keeps the overshoot, so 2.3 seconds into a 2-second loop continues at 0.3. A zero
    // length would give NaN, so such a clip stops instead.
    if (loop && length > 0)
        playbackTime = std::fmod(playbackTime, length);
    else
        Stop();
}

void AudioSource::OnDisabled() { Stop(); }

void AudioSource::OnDestroyed() { Stop(); }

}  // namespace Runtime
