// A mono sound being composed: float samples at a fixed rate, onto which tones, noise bursts
// and plucked strings are mixed, then levelled and made into a Runtime::AudioClip. All of it is
// deterministic, so the same recipe always gives the same sound.
//   Sounds::SoundBuffer knock(0.3f);
//   knock.Tone(0, 0.3f, 190, 1, {0.002f, 0.045f, 0.02f});
//   auto clip = knock.Finish(0.8f, 0, 0.02f).ToClip("Knock");
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Runtime/Audio/AudioClip.h"

namespace Sounds {

// Loudness over a tone's life: a linear rise over `attack` seconds, an exponential fall with
// time constant `decay` (0: none) and a linear fade over the last `release` seconds.
struct Envelope {
    float attack = 0.005f;
    float decay = 0;
    float release = 0.01f;
};

enum class Wave {
    Sine,
    // A sine with a little of its second and third harmonics: soft and round (pads).
    Warm,
};

class SoundBuffer {
public:
    explicit SoundBuffer(float seconds, int sampleRate = 44100);

    int SampleRate() const { return sampleRate; }
    float Seconds() const;
    const std::vector<float>& Samples() const { return samples; }

    // A tone of `frequency` Hz from `start` for `length` seconds (cut at the buffer's end).
    void Tone(float start, float length, float frequency, float amplitude, const Envelope& envelope,
              Wave wave = Wave::Sine);
    // A bell: a tone with quieter, quicker upper partials.
    void Bell(float start, float length, float frequency, float amplitude, float decay);
    // A burst of noise, smoothed above `cutoff` Hz, falling with time constant `decay`.
    void Noise(float start, float length, float amplitude, float decay, float cutoff,
               std::uint32_t seed);
    // A plucked string (Karplus-Strong) ringing for `length` seconds.
    void Pluck(float start, float length, float frequency, float amplitude, std::uint32_t seed);
    // Smooths the whole sound above `cutoff` Hz.
    void LowPass(float cutoff);
    // Scales the sound so that its loudest sample is `peak`, and fades it in and out.
    SoundBuffer& Finish(float peak, float fadeIn, float fadeOut);

    std::shared_ptr<Runtime::AudioClip> ToClip(std::string name) const;

private:
    std::size_t Index(float seconds) const;

    int sampleRate;
    std::vector<float> samples;
};

}  // namespace Sounds
