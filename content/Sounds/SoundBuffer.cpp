/*
 * Mixes sounds by adding into one float array: each generator turns its start and length into a
 * clamped sample range and adds to what is there, so generators can run in any order. Tones read
 * shared wave tables built on first use, while noise and plucks draw on a random source seeded by
 * the caller. LowPass and Finish rewrite the whole array in place, so they belong after the
 * generators, with Finish last because it measures the peak.
 */
#include "Sounds/SoundBuffer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace Sounds {
namespace {

constexpr double TwoPi = 2 * std::numbers::pi;

// One period of a wave, looked up with linear interpolation at a phase that wraps by itself
// (32 bits are one turn): pads read it millions of times at start-up.
class WaveTable {
public:
    template <typename Shape>
    explicit WaveTable(Shape shape) {
        // The loop runs one entry past the period, repeating its start, so reading index + 1 from
        // the last index needs no wrap.
        for (std::size_t i = 0; i <= Size; ++i)
            values[i] = static_cast<float>(shape(TwoPi * static_cast<double>(i) / Size));
    }
    // The top 12 bits of the phase pick the entry and the low 20 the fraction towards the next
    // one: a phase of 2^30, a quarter turn, reads entry 1024 with fraction 0.
    float operator()(std::uint32_t phase) const {
        const std::uint32_t index = phase >> FractionBits;
        const float t = static_cast<float>(phase & FractionMask) / (FractionMask + 1.0f);
        return values[index] + (values[index + 1] - values[index]) * t;
    }
    // The phase step of `frequency` Hz at `sampleRate`.
    static std::uint32_t Step(double frequency, int sampleRate) {
        // Whole turns are dropped first, which keeps the product below 2^32 for the cast; the
        // frequency must not be negative. 11025 Hz at 44100 gives 2^30, four samples a turn.
        return static_cast<std::uint32_t>(std::fmod(frequency / sampleRate, 1.0) * 4294967296.0);
    }

private:
    static constexpr std::size_t Size = 4096;
    static constexpr int FractionBits = 20;  // 32 bits less the 12 of the index
    static constexpr std::uint32_t FractionMask = (1u << FractionBits) - 1;
    std::array<float, Size + 1> values{};
};

const WaveTable& TableOf(Wave wave) {
    static const WaveTable sine([](double x) { return std::sin(x); });
    static const WaveTable warm([](double x) {
        // The weights add up to 1.42, and 0.7 * 1.42 = 0.994 keeps the sum inside -1..1.
        return 0.7 * (std::sin(x) + 0.3 * std::sin(2 * x) + 0.12 * std::sin(3 * x));
    });
    return wave == Wave::Warm ? warm : sine;
}

// A small deterministic generator of white noise in -1..1.
class NoiseSource {
public:
    explicit NoiseSource(std::uint32_t seed) : state(seed * 2654435761u + 1) {}
    float Next() {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 23) - 1.0f;
    }

private:
    std::uint32_t state;
};

float Level(const Envelope& envelope, float t, float length) {
    float level = envelope.attack > 0 ? std::min(t / envelope.attack, 1.0f) : 1.0f;
    if (envelope.decay > 0) level *= std::exp(-t / envelope.decay);
    if (envelope.release > 0) level *= std::clamp((length - t) / envelope.release, 0.0f, 1.0f);
    return level;
}

// The smoothing factor of a one-pole low-pass at `cutoff` Hz.
float Smoothing(float cutoff, int sampleRate) {
    // Between 0 and 1 for a positive cutoff, larger meaning less smoothing: 3200 Hz at 16000 gives
    // 1 - exp(-1.257), about 0.72.
    return 1.0f - static_cast<float>(std::exp(-TwoPi * cutoff / sampleRate));
}

}  // namespace

SoundBuffer::SoundBuffer(float seconds, int sampleRate)
    : sampleRate(sampleRate),
      samples(static_cast<std::size_t>(std::max(seconds, 0.0f) * static_cast<float>(sampleRate))) {}

float SoundBuffer::Seconds() const {
    return static_cast<float>(samples.size()) / static_cast<float>(sampleRate);
}

std::size_t SoundBuffer::Index(float seconds) const {
    // Times before the start map to 0 and late ones to the sample count, so the mixing loops stay
    // inside the buffer.
    return std::min(samples.size(), static_cast<std::size_t>(std::max(seconds, 0.0f) *
                                                             static_cast<float>(sampleRate)));
}

void SoundBuffer::Tone(float start, float length, float frequency, float amplitude,
                       const Envelope& envelope, Wave wave) {
    const std::size_t from = Index(start), to = Index(start + length);
    const WaveTable& table = TableOf(wave);
    const std::uint32_t step = WaveTable::Step(frequency, sampleRate);
    // The envelope runs as a rise, a falling factor and a fade, step by step.
    const float rate = static_cast<float>(sampleRate);
    const float rise = envelope.attack > 0 ? 1.0f / (envelope.attack * rate) : 1.0f;
    // Multiplied in once per sample, this brings the level to 1/e after `decay` seconds without an
    // exp call in the loop.
    const float fall =
        envelope.decay > 0 ? static_cast<float>(std::exp(-1.0 / (envelope.decay * rate))) : 1.0f;
    const std::size_t fadeFrom = Index(start + length - envelope.release);
    const float fadeStep = envelope.release > 0 ? 1.0f / (envelope.release * rate) : 0.0f;
    float rising = 0, falling = amplitude, fade = 1;
    std::uint32_t phase = 0;
    for (std::size_t i = from; i < to; ++i) {
        rising = std::min(rising + rise, 1.0f);
        if (i >= fadeFrom) fade = std::max(fade - fadeStep, 0.0f);
        samples[i] += rising * falling * fade * table(phase);
        falling *= fall;
        // Unsigned overflow wraps the phase, which simply begins the next turn.
        phase += step;
    }
}

void SoundBuffer::Bell(float start, float length, float frequency, float amplitude, float decay) {
    Tone(start, length, frequency, amplitude, {0.002f, decay, 0.02f});
    Tone(start, length, frequency * 2, amplitude * 0.35f, {0.001f, decay * 0.45f, 0.02f});
    Tone(start, length, frequency * 3, amplitude * 0.15f, {0.001f, decay * 0.25f, 0.02f});
    // 4.2 is no whole multiple of the note, which gives the strike a metallic edge; with decay 0.5
    // its time constant is only 0.06 s.
    Tone(start, length, frequency * 4.2f, amplitude * 0.06f, {0.001f, decay * 0.12f, 0.02f});
}

void SoundBuffer::Noise(float start, float length, float amplitude, float decay, float cutoff,
                        std::uint32_t seed) {
    NoiseSource noise(seed);
    const float smoothing = Smoothing(cutoff, sampleRate);
    // The release is never longer than the burst, so even a very short one starts before its fade
    // does.
    const Envelope envelope{0.0005f, decay, std::min(0.005f, length)};
    float smoothed = 0;
    const std::size_t from = Index(start), to = Index(start + length);
    for (std::size_t i = from; i < to; ++i) {
        const float t = static_cast<float>(i - from) / static_cast<float>(sampleRate);
        smoothed += (noise.Next() - smoothed) * smoothing;
        samples[i] += amplitude * Level(envelope, t, length) * smoothed;
    }
}

void SoundBuffer::Pluck(float start, float length, float frequency, float amplitude,
                        std::uint32_t seed) {
    // One period of the note in whole samples: 440 Hz at 16000 gives 36.4, cut to 36. The minimum
    // of 2 keeps `next` apart from `at`.
    const auto period = static_cast<std::size_t>(std::max(2.0f, sampleRate / frequency));
    // A soft pluck: smoothed noise in the string, averaged as it travels.
    NoiseSource noise(seed);
    std::vector<float> string(period);
    float smoothed = 0;
    for (float& value : string) {
        smoothed += (noise.Next() - smoothed) * 0.5f;
        value = smoothed;
    }
    const Envelope envelope{0.002f, 0, std::min(0.3f, length)};
    const std::size_t from = Index(start), to = Index(start + length);
    std::size_t at = 0;
    for (std::size_t i = from; i < to; ++i) {
        const float t = static_cast<float>(i - from) / static_cast<float>(sampleRate);
        const std::size_t next = (at + 1) % period;
        const float value = string[at];
        // Averaging neighbours wears off the high partials first, and 2 * 0.4985 = 0.997 takes a
        // little from all of them on each pass. The old value is the one heard.
        string[at] = 0.4985f * (value + string[next]);
        samples[i] += amplitude * Level(envelope, t, length) * value;
        at = next;
    }
}

void SoundBuffer::LowPass(float cutoff) {
    const float smoothing = Smoothing(cutoff, sampleRate);
    float smoothed = 0;
    for (float& sample : samples) {
        smoothed += (sample - smoothed) * smoothing;
        sample = smoothed;
    }
}

SoundBuffer& SoundBuffer::Finish(float peak, float fadeIn, float fadeOut) {
    float loudest = 0;
    for (float sample : samples) loudest = std::max(loudest, std::fabs(sample));
    // A silent buffer gets gain 0 instead of a division by zero. The peak is measured before the
    // fades are applied.
    const float gain = loudest > 0 ? peak / loudest : 0;
    const float seconds = Seconds();
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(sampleRate);
        float fade = 1;
        if (fadeIn > 0) fade = std::min(fade, t / fadeIn);
        if (fadeOut > 0) fade = std::min(fade, (seconds - t) / fadeOut);
        samples[i] *= gain * std::clamp(fade, 0.0f, 1.0f);
    }
    return *this;
}

std::shared_ptr<Runtime::AudioClip> SoundBuffer::ToClip(std::string name) const {
    return Runtime::AudioClip::FromSamples(std::move(name), samples, sampleRate);
}

}  // namespace Sounds
