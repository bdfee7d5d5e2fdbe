/*
 * Calls the PlayClip overloads of SoundsSystem and checks the pitch, volume and clip that reach
 * the AudioSource. The fixture puts source and system on one node and gives the source a known
 * pitch and volume, so a value left alone can be told from one that was set. A table runs the
 * overloads with sounds off and on; the other tests cover the spread of random pitches, settings
 * read at call time, and a node without a source.
 */
#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "Runtime/Audio/AudioSource.h"
#include "Systems/SoundsSystem/SoundsSystem.h"
#include "support/FakeSettings.h"
#include "support/SceneTest.h"

using namespace Runtime;

namespace {}  // namespace

class SoundsSystemTest : public SceneTest {
protected:
    SoundsSystemTest() {
        SceneObject& node = Create("Sounds");
        // The source is added before the system, which then plays through it; a system on a node
        // without one gets its own, as the last test shows.
        source = &node.AddComponent<AudioSource>();
        sounds = &node.AddComponent<SoundsSystem>();
        sounds->settings = &settings;
        source->SetPitch(0.9f);
        source->SetVolume(0.4f);
    }

    FakeSettings settings;
    AudioSource* source = nullptr;
    SoundsSystem* sounds = nullptr;
    AudioClipRef chime = std::make_shared<AudioClip>("Chime", 1.0f);
};

TEST_F(SoundsSystemTest, EachOverloadSetsWhatItSaysAndPlaysOnlyWithSoundsOn) {
    struct Case {
        const char* name;
        std::function<void(ISoundsSystem&, const AudioClipRef&)> call;
        float pitchWithSounds;  // < 0: a random pitch in 0.6..1
        float volumeWithSounds;
    };
    // 0.9 and 0.4 are the source's own pitch and volume, so a row with those numbers expects the
    // call to leave them alone. The type of a lone second argument matters: a bool asks for a
    // random pitch, while a float such as 1.3f is the pitch itself, not a volume.
    const Case cases[] = {
        {"plain", [](ISoundsSystem& s, const AudioClipRef& c) { s.PlayClip(c); }, 0.9f, 0.4f},
        {"not randomized", [](ISoundsSystem& s, const AudioClipRef& c) { s.PlayClip(c, false); },
         0.9f, 0.4f},
        {"randomized", [](ISoundsSystem& s, const AudioClipRef& c) { s.PlayClip(c, true); }, -1,
         0.4f},
        {"volume", [](ISoundsSystem& s, const AudioClipRef& c) { s.PlayClip(c, 0.7f, false); },
         0.9f, 0.7f},
        {"volume randomized",
         [](ISoundsSystem& s, const AudioClipRef& c) { s.PlayClip(c, 0.7f, true); }, -1, 0.7f},
        {"pitch", [](ISoundsSystem& s, const AudioClipRef& c) { s.PlayClip(c, 1.3f); }, 1.3f, 0.4f},
    };
    for (const Case& c : cases) {
        for (bool soundsOn : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (soundsOn ? ", sounds on" : ", sounds off"));
            settings.sounds = soundsOn;
            // A call leaves its pitch and volume on the source, so both are put back, and the
            // history cleared, before the next case. Otherwise the 0.7 volume of one row would
            // leak into the "pitch" row, which expects 0.4.
            source->SetPitch(0.9f);
            source->SetVolume(0.4f);
            source->Stop();
            source->ClearPlayHistory();

            c.call(*sounds, chime);
            if (!soundsOn) {
                EXPECT_TRUE(source->PlayHistory().empty());
                EXPECT_FALSE(source->IsPlaying());
                // With sounds off, even the overloads that take a pitch or volume must not touch
                // the source.
                EXPECT_FLOAT_EQ(source->Pitch(), 0.9f);
                EXPECT_FLOAT_EQ(source->Volume(), 0.4f);
                continue;
            }
            // Asserted, not just expected, because the first entry is read next.
            ASSERT_EQ(source->PlayHistory().size(), 1u);
            const AudioPlay& played = source->PlayHistory()[0];
            EXPECT_EQ(played.clip, chime);
            EXPECT_TRUE(source->IsPlaying());
            EXPECT_FLOAT_EQ(played.volume, c.volumeWithSounds);
            // The negative marker stands for a random pitch, so just its bounds can be checked
            // here.
            if (c.pitchWithSounds < 0) {
                EXPECT_GE(played.pitch, 0.6f);
                EXPECT_LE(played.pitch, 1.0f);
            } else {
                EXPECT_FLOAT_EQ(played.pitch, c.pitchWithSounds);
            }
            // What the call set stays on the source.
            EXPECT_FLOAT_EQ(source->Pitch(), played.pitch);
            EXPECT_FLOAT_EQ(source->Volume(), played.volume);
        }
    }
}

TEST_F(SoundsSystemTest, RandomPitchesSpreadOverTheRangeAndThePlainCallKeepsTheLastOne) {
    // Starting at the opposite ends of the range lets the pitches themselves move both marks.
    float lowest = 1, highest = 0;
    for (int i = 0; i < 200; ++i) {
        sounds->PlayClip(chime, true);
        lowest = std::min(lowest, source->Pitch());
        highest = std::max(highest, source->Pitch());
    }
    EXPECT_GE(lowest, 0.6f);
    EXPECT_LE(highest, 1.0f);
    // The pitch must come within 0.05 of each end of a range 0.4 wide. If the draws are even, one
    // misses a given end with chance 7/8, so 200 misses in a row have odds of about 1 in 400
    // billion.
    EXPECT_LT(lowest, 0.65f);
    EXPECT_GT(highest, 0.95f);

    const float last = source->Pitch();
    auto click = std::make_shared<AudioClip>("Click", 1.0f);
    // The plain overload sets no pitch, so the click is heard at whatever the last random call
    // left.
    sounds->PlayClip(click);
    EXPECT_EQ(source->clip, click);  // the new clip replaces the one playing
    EXPECT_FLOAT_EQ(source->PlayHistory().back().pitch, last);
}

TEST_F(SoundsSystemTest, TheSettingIsReadAtEveryCallAndASourceIsAddedWhenTheNodeHasNone) {
    settings.sounds = false;
    sounds->PlayClip(chime);
    settings.sounds = true;
    sounds->PlayClip(chime);
    // Of the two calls just the second is recorded, so the switch was not cached at the first one.
    EXPECT_EQ(source->PlayHistory().size(), 1u);

    auto& bare = Create("Bare").AddComponent<SoundsSystem>();
    bare.settings = &settings;
    bare.PlayClip(chime, 0.5f, false);
    // The node was created with SoundsSystem alone, so a source found here was added by the
    // system.
    ASSERT_NE(bare.Owner().GetComponent<AudioSource>(), nullptr);
    EXPECT_EQ(bare.Source().PlayHistory().size(), 1u);
}
