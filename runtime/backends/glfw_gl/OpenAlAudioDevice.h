// The audio device of the window backend: plays the game's audio sources through OpenAL Soft
// (Emscripten's OpenAL on the web). Install() opens the system's default output and installs
// the device; on a machine without one the game stays silent, which it says in one log line.
//   Backends::OpenAlAudioDevice::Install();   // at start-up, before the first scene
#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <map>
#include <memory>
#include <vector>

#include "Runtime/Audio/AudioClip.h"
#include "Runtime/Platform/AudioDevice.h"

namespace Backends {

class OpenAlAudioDevice : public Runtime::AudioDevice {
public:
    // Installs the device through Runtime::Application::SetAudioDevice and returns true, or
    // leaves the silent default in place and returns false when no output can be opened.
    static bool Install();

    ~OpenAlAudioDevice() override;

    void Play(Runtime::AudioSource& source) override;
    void Stop(Runtime::AudioSource& source) override;

    // OpenAL voices in use now (those of sources still sounding).
    std::size_t VoicesInUse() const { return voices.size(); }

private:
    OpenAlAudioDevice(ALCdevice* device, ALCcontext* context);

    // The buffer holding a clip's samples, uploaded on its first play; 0 for a clip without
    // samples.
    ALuint BufferOf(const Runtime::AudioClipRef& clip);
    // Gives the voices of sources that have finished back to the free list.
    void CollectFinished();
    ALuint TakeVoice();

    struct UploadedClip {
        std::weak_ptr<const Runtime::AudioClip> clip;
        ALuint buffer = 0;
    };

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    std::map<const Runtime::AudioClip*, UploadedClip> buffers;
    std::map<const Runtime::AudioSource*, ALuint> voices;
    std::vector<ALuint> freeVoices;
};

}  // namespace Backends
