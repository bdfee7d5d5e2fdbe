// The OpenAL device: silent and quiet where the machine has no sound output, and playing and
// stopping the game's sources where it has one (OpenAL Soft's "null" output stands in for a
// sound card). OpenAL Soft picks its output once per process, so each case runs in a child
// process of its own.
#include <cstdlib>
#include <iostream>

#include "Runtime/Audio/AudioSource.h"
#include "Sounds/SoundEffects.h"
#include "glfw_gl/OpenAlAudioDevice.h"
#include "support/SceneTest.h"

using Backends::OpenAlAudioDevice;
using Runtime::Application;

namespace {

class OpenAlAudioDeviceTest : public SceneTest {
protected:
    OpenAlAudioDeviceTest() { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
    ~OpenAlAudioDeviceTest() override { Application::SetAudioDevice(nullptr); }

    // Ends the child process: 0 when every check held, else 1 with the failed check said.
    static void Exit(bool ok, const char* failed) {
        if (!ok) std::cerr << "failed: " << failed << std::endl;
        std::_Exit(ok ? 0 : 1);
    }
};

#define CHECK_OR_EXIT(condition) \
    if (!(condition)) Exit(false, #condition)

// An output that does not exist, and the system's sound layer on a machine without a sound
// card (where it prints its own complaints, which must not reach the player's terminal).
TEST_F(OpenAlAudioDeviceTest, WithoutAnOutputTheGameStaysSilentWithOneQuietLogLine) {
    for (const char* output : {"no-such-output", "alsa"}) {
        EXPECT_EXIT(
            {
                setenv("ALSOFT_DRIVERS", output, 1);
                // A machine with a sound card has nothing to show here.
                if (OpenAlAudioDevice::Install()) Exit(true, "");
                CHECK_OR_EXIT(log.Lines().size() == 1);
                CHECK_OR_EXIT(log.Errors().empty());
                CHECK_OR_EXIT(log.Contains("No audio device found: the game runs without sound"));
                CHECK_OR_EXIT(dynamic_cast<OpenAlAudioDevice*>(
                                  &Application::CurrentAudioDevice()) == nullptr);
                // Sources still keep their own state on the silent default.
                auto& source = Create("Sounds").AddComponent<Runtime::AudioSource>();
                source.clip = Sounds::SoundEffects::CellPlace();
                source.Play();
                CHECK_OR_EXIT(source.IsPlaying());
                Exit(true, "");
            },
            testing::ExitedWithCode(0), "^$")
            << output;
    }
}

TEST_F(OpenAlAudioDeviceTest, PlaysAndStopsSourcesAndFreesTheirVoices) {
    EXPECT_EXIT(
        {
            setenv("ALSOFT_DRIVERS", "null", 1);
            CHECK_OR_EXIT(OpenAlAudioDevice::Install());
            CHECK_OR_EXIT(log.Lines().empty());
            auto* device = dynamic_cast<OpenAlAudioDevice*>(&Application::CurrentAudioDevice());
            CHECK_OR_EXIT(device != nullptr);

            auto& knock = Create("Knock").AddComponent<Runtime::AudioSource>();
            auto& chime = Create("Chime").AddComponent<Runtime::AudioSource>();
            knock.clip = Sounds::SoundEffects::CellPlace();
            chime.clip = Sounds::SoundEffects::RewardChime();
            knock.Play();
            chime.SetPitch(-1.5f);  // played at 1.5, as the source counts it
            chime.Play();
            CHECK_OR_EXIT(device->VoicesInUse() == 2);
            knock.Play();  // starts over on its own voice
            CHECK_OR_EXIT(device->VoicesInUse() == 2);
            knock.Stop();
            CHECK_OR_EXIT(device->VoicesInUse() == 1);
            // A source that ends by itself gives its voice back.
            Step(60);
            CHECK_OR_EXIT(!chime.IsPlaying());
            CHECK_OR_EXIT(device->VoicesInUse() == 0);
            // A named clip without samples has nothing to play.
            knock.clip = std::make_shared<Runtime::AudioClip>("Placeholder", 0.5f);
            knock.Play();
            CHECK_OR_EXIT(device->VoicesInUse() == 0);
            // A destroyed source stops sounding.
            chime.Play();
            Runtime::SceneObject::DestroyImmediate(&chime.Owner());
            CHECK_OR_EXIT(device->VoicesInUse() == 0);
            CHECK_OR_EXIT(log.Errors().empty());
            Exit(true, "");
        },
        testing::ExitedWithCode(0), "");
}

}  // namespace
