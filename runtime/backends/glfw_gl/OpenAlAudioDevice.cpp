/*
 * Plays each source on an OpenAL voice of its own and reuses voices and sample buffers between
 * plays. Play stops the source's old voice, gathers finished ones, finds or uploads the clip's
 * buffer and starts a voice. A voice sits in `voices` while a source holds it and in `freeVoices`
 * otherwise. The AL calls act on the current context, so Install makes it current before the
 * device exists and the destructor deletes voices and buffers before letting it go.
 */
#include "glfw_gl/OpenAlAudioDevice.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#ifndef __EMSCRIPTEN__
#include <fcntl.h>
#include <unistd.h>
#endif

#include "Runtime/Audio/AudioSource.h"
#include "Runtime/Core/Log.h"
#include "Runtime/Platform/Application.h"

namespace Backends {
namespace {

// Opens the default output. Without a sound card the system's sound layer and OpenAL print
// their own complaints to the error stream; the game says it once in its log instead.
ALCdevice* OpenQuietly() {
#ifdef __EMSCRIPTEN__
    return alcOpenDevice(nullptr);
#else
    // The descriptor is shared by the whole process, so the original is kept in `saved` and put
    // back right after the open. If either call fails, the error stream stays as it is.
    const int saved = dup(STDERR_FILENO);
    const int sink = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved >= 0 && sink >= 0) dup2(sink, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    if (saved >= 0) {
        dup2(saved, STDERR_FILENO);
        close(saved);
    }
    if (sink >= 0) close(sink);
    return device;
#endif
}

// Float samples in -1..1 as signed 16-bit ones.
std::vector<std::int16_t> ToPcm16(const std::vector<float>& samples) {
    std::vector<std::int16_t> pcm(samples.size());
    std::transform(samples.begin(), samples.end(), pcm.begin(), [](float sample) {
        // NaN and infinities become silence, since std::clamp would pass NaN on to the integer
        // conversion. 1.0 gives 32767, -1.0 gives -32767 and 0.5 gives 16384.
        const float clamped = std::isfinite(sample) ? std::clamp(sample, -1.0f, 1.0f) : 0.0f;
        return static_cast<std::int16_t>(std::lround(clamped * 32767.0f));
    });
    return pcm;
}

}  // namespace

bool OpenAlAudioDevice::Install() {
    ALCdevice* device = OpenQuietly();
    ALCcontext* context = device ? alcCreateContext(device, nullptr) : nullptr;
    if (context == nullptr || alcMakeContextCurrent(context) != ALC_TRUE) {
        // The context goes before its device, as OpenAL won't close a device that still has one.
        if (context) alcDestroyContext(context);
        if (device) alcCloseDevice(device);
        Runtime::Log::Info("No audio device found: the game runs without sound");
        return false;
    }
    Runtime::Application::SetAudioDevice(
        std::unique_ptr<OpenAlAudioDevice>(new OpenAlAudioDevice(device, context)));
    return true;
}

OpenAlAudioDevice::OpenAlAudioDevice(ALCdevice* device, ALCcontext* context)
    : device(device), context(context) {}

OpenAlAudioDevice::~OpenAlAudioDevice() {
    // Voices in use join the free list so that one call deletes them all. Sources go before
    // buffers because OpenAL refuses to delete a buffer still attached to a source.
    for (const auto& [source, voice] : voices) {
        alSourceStop(voice);
        freeVoices.push_back(voice);
    }
    if (!freeVoices.empty())
        alDeleteSources(static_cast<ALsizei>(freeVoices.size()), freeVoices.data());
    for (const auto& [key, uploaded] : buffers) alDeleteBuffers(1, &uploaded.buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

ALuint OpenAlAudioDevice::BufferOf(const Runtime::AudioClipRef& clip) {
    if (!clip || !clip->HasSamples() || clip->Channels() > 2) return 0;
    auto found = buffers.find(clip.get());
    // Buffers are keyed by the clip's address and hold the clip weakly, so the cache doesn't keep
    // a clip alive.
    if (found != buffers.end()) {
        // The same address may now hold another clip.
        if (found->second.clip.lock() == clip) return found->second.buffer;
        alDeleteBuffers(1, &found->second.buffer);
        buffers.erase(found);
    }
    const std::vector<std::int16_t> pcm = ToPcm16(clip->Samples());
    ALuint buffer = 0;
    // Clears any older error, so that the check below speaks only for this upload.
    alGetError();
    alGenBuffers(1, &buffer);
    alBufferData(buffer, clip->Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, pcm.data(),
                 static_cast<ALsizei>(pcm.size() * sizeof(std::int16_t)), clip->SampleRate());
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &buffer);
        return 0;
    }
    buffers[clip.get()] = {clip, buffer};
    return buffer;
}

void OpenAlAudioDevice::CollectFinished() {
    for (auto it = voices.begin(); it != voices.end();) {
        // Starts as stopped, so a voice whose query fails is also reclaimed. A paused voice stays
        // with its source.
        ALint state = AL_STOPPED;
        alGetSourcei(it->second, AL_SOURCE_STATE, &state);
        if (state == AL_STOPPED || state == AL_INITIAL) {
            alSourcei(it->second, AL_BUFFER, 0);
            freeVoices.push_back(it->second);
            it = voices.erase(it);
        } else {
            ++it;
        }
    }
}

ALuint OpenAlAudioDevice::TakeVoice() {
    if (!freeVoices.empty()) {
        const ALuint voice = freeVoices.back();
        freeVoices.pop_back();
        return voice;
    }
    ALuint voice = 0;
    alGetError();
    alGenSources(1, &voice);
    // 0 tells Play that no further voice can be had, and the source then stays silent.
    if (alGetError() != AL_NO_ERROR) return 0;
    // Interface sounds: heard as they are, wherever the listener is.
    alSourcei(voice, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(voice, AL_POSITION, 0, 0, 0);
    return voice;
}

void OpenAlAudioDevice::Play(Runtime::AudioSource& source) {
    // Restarting a source ends its earlier sound, so `voices` never holds two voices for one
    // source.
    Stop(source);
    CollectFinished();
    const ALuint buffer = BufferOf(source.clip);
    if (buffer == 0) return;
    const ALuint voice = TakeVoice();
    if (voice == 0) return;
    alSourcei(voice, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcef(voice, AL_GAIN, source.Volume());
    // OpenAL accepts only a pitch above zero: -1.5 plays forwards at 1.5, and 0 becomes 0.01.
    alSourcef(voice, AL_PITCH, std::max(std::fabs(source.Pitch()), 0.01f));
    alSourcei(voice, AL_LOOPING, source.loop ? AL_TRUE : AL_FALSE);
    alSourcePlay(voice);
    voices[&source] = voice;
}

void OpenAlAudioDevice::Stop(Runtime::AudioSource& source) {
    auto found = voices.find(&source);
    if (found == voices.end()) return;
    alSourceStop(found->second);
    alSourcei(found->second, AL_BUFFER, 0);
    freeVoices.push_back(found->second);
    voices.erase(found);
}

}  // namespace Backends
