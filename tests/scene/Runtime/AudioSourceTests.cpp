/*
 * Checks how a source turns its clip, volume and pitch into playback, and where a clip's length
 * comes from. Play adds an entry to a history with the values in force at that moment. Stepping
 * the scene then shows a source that does not loop ending by itself in real time, whatever the
 * time scale.
 */
#include <memory>

#include "Runtime/Audio/AudioClip.h"
#include "Runtime/Audio/AudioSource.h"
#include "Runtime/Core/Errors.h"
#include "support/SceneTest.h"

using namespace Runtime;

class AudioSourceTest : public SceneTest {
protected:
    AudioSource& source = Create("Speaker").AddComponent<AudioSource>();
};

TEST_F(AudioSourceTest, PlayRecordsClipVolumeAndPitchAndStopEndsIt) {
    auto click = std::make_shared<AudioClip>("Click", 1.0f);
    source.Play();  // no clip: nothing
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(source.PlayHistory().empty());

    source.clip = click;
    source.SetVolume(1.5f);  // clamped
    source.SetPitch(0.8f);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    ASSERT_EQ(source.PlayHistory().size(), 1u);
    EXPECT_EQ(source.PlayHistory()[0].clip, click);
    EXPECT_FLOAT_EQ(source.PlayHistory()[0].volume, 1.0f);
    EXPECT_FLOAT_EQ(source.PlayHistory()[0].pitch, 0.8f);

    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, AClipPlaysForItsLengthDividedByThePitchInRealTime) {
    // One second of samples at 100 Hz, played at double speed: half a second.
    source.clip = AudioClip::FromSamples("Tone", std::vector<float>(100, 0.0f), 100);
    source.SetPitch(2);
    source.Play();
    Time::SetTimeScale(0);  // a paused game keeps its sound going
    Step(27);               // 0.45 s
    EXPECT_TRUE(source.IsPlaying());
    // 27 + 4 = 31 frames are about 0.517 s, just past the half second.
    Step(4);
    EXPECT_FALSE(source.IsPlaying());
    Time::SetTimeScale(1);

    // 120 frames are 2 s, four times the played length, so only looping can keep it going.
    source.loop = true;
    source.Play();
    Step(120);
    EXPECT_TRUE(source.IsPlaying());
    source.Owner().SetActive(false);  // switched off, it stops
    EXPECT_FALSE(source.IsPlaying());
}

TEST(AudioClip, LengthComesFromSamplesOrTheAuthoredValue) {
    EXPECT_FLOAT_EQ(AudioClip("Named", 0.3f).Length(), 0.3f);
    // 400 samples in 2 channels are 200 per channel, which at 100 Hz last 2 s.
    EXPECT_FLOAT_EQ(
        AudioClip::FromSamples("Stereo", std::vector<float>(400, 0.0f), 100, 2)->Length(), 2.0f);
    // A rate or channel count of zero would leave the length undefined.
    EXPECT_THROW(AudioClip::FromSamples("Bad", {0.0f}, 0), InvalidOperationError);
    EXPECT_THROW(AudioClip::FromSamples("Bad", {0.0f}, 100, 0), InvalidOperationError);
}
