// The synthesised sounds as the game ships them: each exists with samples, lasts a sane
// time, never clips, is not silent, and ends without a click; the music sits under the
// effects.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "Sounds/MusicPieces.h"
#include "Sounds/SoundEffects.h"

using Runtime::AudioClipRef;

namespace {

struct Level {
    float peak = 0;
    float rms = 0;
    float tail = 0;  // the loudest sample of the last hundredth of a second
    bool finite = true;
};

// Takes all levels in one pass. A clip without samples gives zero levels and counts as finite.
Level Measure(const Runtime::AudioClip& clip) {
    Level level;
    const auto& samples = clip.Samples();
    double sum = 0;
    // Index where the tail begins. At 44100 samples a second the tail is 441 samples, so a clip of
    // 1000 starts it at 559. The min keeps the unsigned subtraction from wrapping when the clip is
    // shorter than the tail.
    const std::size_t tailFrom =
        samples.size() - std::min<std::size_t>(samples.size(), clip.SampleRate() / 100);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float sample = samples[i];
        // Needed as a check of its own: a NaN compares false, so std::max below would keep the old
        // peak and hide it.
        level.finite &= std::isfinite(sample);
        level.peak = std::max(level.peak, std::fabs(sample));
        if (i >= tailFrom) level.tail = std::max(level.tail, std::fabs(sample));
        // Summed in double, since a piece of 20 seconds has hundreds of thousands of squares and a
        // float sum would lose the small ones.
        sum += static_cast<double>(sample) * sample;
    }
    level.rms = samples.empty() ? 0 : static_cast<float>(std::sqrt(sum / samples.size()));
    return level;
}

// Holds the function and not the clip, so no sound is asked for while the table is initialised.
// The two bounds are inclusive limits for Length().
struct EffectCase {
    const char* name;
    AudioClipRef (*clip)();
    float shortest;
    float longest;
};

const EffectCase effects[] = {
    {"Cell Place", Sounds::SoundEffects::CellPlace, 0.1f, 0.5f},
    {"Cell Rotate", Sounds::SoundEffects::CellRotate, 0.03f, 0.2f},
    {"Quest Complete", Sounds::SoundEffects::QuestComplete, 0.6f, 2.5f},
    {"Quest Fail", Sounds::SoundEffects::QuestFail, 0.5f, 2.0f},
    {"Reward Chime", Sounds::SoundEffects::RewardChime, 0.2f, 1.0f},
    {"Button Click", Sounds::SoundEffects::ButtonClick, 0.03f, 0.2f},
};

}  // namespace

TEST(Sounds, EffectsHaveSaneLengthsAndLevels) {
    for (const EffectCase& effect : effects) {
        const AudioClipRef clip = effect.clip();
        // Asserted, because the lines below go through the pointer.
        ASSERT_NE(clip, nullptr) << effect.name;
        EXPECT_EQ(clip->Name(), effect.name);
        ASSERT_TRUE(clip->HasSamples()) << effect.name;
        EXPECT_EQ(clip->Channels(), 1);
        EXPECT_GE(clip->Length(), effect.shortest) << effect.name;
        EXPECT_LE(clip->Length(), effect.longest) << effect.name;
        const Level level = Measure(*clip);
        EXPECT_TRUE(level.finite) << effect.name;
        // Full scale is 1, so a tenth is left as headroom.
        EXPECT_LE(level.peak, 0.9f) << effect.name << " would clip";
        EXPECT_GE(level.peak, 0.3f) << effect.name << " is too quiet";
        EXPECT_GT(level.rms, 0.01f) << effect.name;
        // A clip that stops far from zero jumps to silence, and that jump is heard as a click.
        EXPECT_LT(level.tail, 0.02f) << effect.name << " ends with a click";
        // Made once: every call hands out the same clip.
        EXPECT_EQ(effect.clip(), clip);
    }
}

TEST(Sounds, MusicIsSeveralCalmPiecesUnderTheEffects) {
    const auto& pieces = Sounds::MusicPieces::All();
    ASSERT_GE(pieces.size(), 2u);
    // The effects have to stay at or below a peak of 0.9, so 1 is a starting value that the first
    // of them replaces.
    float quietestEffect = 1;
    for (const EffectCase& effect : effects)
        quietestEffect = std::min(quietestEffect, Measure(*effect.clip()).peak);
    std::set<std::string> names;
    for (const AudioClipRef& piece : pieces) {
        ASSERT_NE(piece, nullptr);
        names.insert(piece->Name());
        EXPECT_GE(piece->Length(), 20.0f) << piece->Name();
        EXPECT_LE(piece->Length(), 90.0f) << piece->Name();
        const Level level = Measure(*piece);
        EXPECT_TRUE(level.finite) << piece->Name();
        // The small margin allows for float rounding at the peak.
        EXPECT_LE(level.peak, Sounds::MusicPieces::Peak + 1e-4f) << piece->Name();
        // Compared with the quietest effect, so the music stays below each of them and not just
        // below their average.
        EXPECT_LT(level.peak, quietestEffect) << piece->Name();
        EXPECT_GT(level.rms, 0.02f) << piece->Name() << " is nearly silent";
        EXPECT_LT(level.tail, 0.01f) << piece->Name();
        // A jump at the start clicks just as one at the end does.
        EXPECT_LT(std::fabs(piece->Samples().front()), 0.01f) << piece->Name();
    }
    // Equal counts mean that no two pieces share a name.
    EXPECT_EQ(names.size(), pieces.size());
}
