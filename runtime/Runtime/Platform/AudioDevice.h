// The audio seam: plays audio sources. A backend installs its own with
// Application::SetAudioDevice; the default is silent.
#pragma once

namespace Runtime {

class AudioSource;

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // Starts (or restarts) the sound of a source from its clip's beginning, and stops it.
    virtual void Play(AudioSource& /*source*/) {}
    virtual void Stop(AudioSource& /*source*/) {}
};

}  // namespace Runtime
