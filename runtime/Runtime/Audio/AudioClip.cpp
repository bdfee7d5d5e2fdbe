/*
 * Builds clips from interleaved samples, rejecting a rate or channel count that is not positive
 * because the length later divides by both. Clips without samples report their authored length.
 */
#include "Runtime/Audio/AudioClip.h"

#include "Runtime/Core/Errors.h"
#include "Runtime/Core/TextForm.h"

namespace Runtime {

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, std::vector<float> samples,
                                                  int sampleRate, int channels) {
    if (sampleRate <= 0 || channels <= 0)
        throw InvalidOperationError(
            Format("Audio clip {0} needs a positive sample rate and "
                   "channel count, got {1} Hz and {2} channels",
                   name, sampleRate, channels));
    auto clip = std::make_shared<AudioClip>(std::move(name));
    clip->samples = std::move(samples);
    clip->sampleRate = sampleRate;
    clip->channels = channels;
    return clip;
}

float AudioClip::Length() const {
    if (samples.empty()) return authoredLength;
    // Dividing by channels first gives samples per channel: 88200 values in 2 channels at 44100 Hz
    // last 1 second.
    return static_cast<float>(static_cast<double>(samples.size()) / channels / sampleRate);
}

}  // namespace Runtime
