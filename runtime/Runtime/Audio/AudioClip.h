// A named sound: optional sample data (32-bit float samples, channels interleaved) and
// its length in seconds. A clip without samples is a named placeholder whose length is
// authored; the game refers to clips by shared pointer.
//
//   auto chime = Runtime::AudioClip::FromSamples("Chime", samples, 44100);
//   auto named = std::make_shared<Runtime::AudioClip>("Click");
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Runtime {

class AudioClip {
public:
    AudioClip() = default;
    explicit AudioClip(std::string name, float length = 0)
        : name(std::move(name)), authoredLength(length < 0 ? 0 : length) {}

    // A clip made from samples; channels and the sample rate must be positive (an
    // invalid-operation error otherwise).
    static std::shared_ptr<AudioClip> FromSamples(std::string name, std::vector<float> samples,
                                                  int sampleRate, int channels = 1);

    const std::string& Name() const { return name; }
    std::string ToString() const { return name; }
    bool HasSamples() const { return !samples.empty(); }
    const std::vector<float>& Samples() const { return samples; }
    int SampleRate() const { return sampleRate; }
    int Channels() const { return channels; }
    // Seconds: from the samples when there are some, else the authored length.
    float Length() const;

private:
    std::string name;
    float authoredLength = 0;
    std::vector<float> samples;
    int sampleRate = 44100;
    int channels = 1;
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

}  // namespace Runtime
