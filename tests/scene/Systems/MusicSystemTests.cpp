/*
 * Steps frames over a MusicSystem and reads what it did from the play history of its AudioSource.
 * Most tests build the system with the Music helper, which wires in fake settings and half-second
 * clips, then let Played run the frames and collect the clips started. They cover alternation, the
 * ban on repeats, missing music and the settings switch. The last test loads the registered game
 * scene instead and compares the sounds wired into its systems with the synthesised ones.
 */
#include <memory>
#include <vector>

#include "Core/EngineBehaviour.h"
#include "Runtime/Audio/AudioSource.h"
#include "Scenes/SceneBuilders.h"
#include "Sounds/MusicPieces.h"
#include "Sounds/SoundEffects.h"
#include "Systems/CellPlaceSystem/CellPlaceSystem.h"
#include "Systems/CellPlaceSystem/CellPlaceSystemView.h"
#include "Systems/CellPreviewSystem/CellPreviewViewSystem.h"
#include "Systems/MusicSystem/MusicSystem.h"
#include "Systems/QuestRewardSystem/CellRewardSystem.h"
#include "Systems/QuestsSystem/QuestsSystem.h"
#include "support/FakeSettings.h"
#include "support/SceneTest.h"

using namespace Runtime;

namespace {

class MusicSystemTest : public SceneTest {
protected:
    // The systems go before the settings they listen to.
    ~MusicSystemTest() override { World::Reset(); }

    MusicSystem& Music(std::vector<AudioClipRef> clips) {
        SceneObject& node = Create("Music");
        // The node stays inactive while settings and musicPack are assigned, so the system has
        // both when it is switched on.
        node.SetActive(false);
        auto& music = node.AddComponent<MusicSystem>();
        music.settings = &settings;
        auto pack = std::make_shared<MusicPack>();
        pack->clips = std::move(clips);
        music.musicPack = pack;
        node.SetActive(true);
        return music;
    }

    // The clips started, in order, over `seconds` of frames.
    std::vector<AudioClipRef> Played(MusicSystem& music, float seconds) {
        // The division is cut to whole frames, so slightly less than the asked time may pass.
        Step(static_cast<int>(seconds / frame));
        std::vector<AudioClipRef> clips;
        // The history is read from its beginning, so clips started before this call are returned
        // too.
        for (const AudioPlay& play : music.Source().PlayHistory()) clips.push_back(play.clip);
        return clips;
    }

    FakeSettings settings;
    // Clips this short let a few seconds of frames span several pieces.
    AudioClipRef morning = std::make_shared<AudioClip>("Morning", 0.5f);
    AudioClipRef evening = std::make_shared<AudioClip>("Evening", 0.5f);
};

TEST_F(MusicSystemTest, TwoPiecesTakeTurnsWhileMusicIsOn) {
    MusicSystem& music = Music({morning, evening});
    const auto played = Played(music, 2.2f);
    // In 2.2 seconds, half-second clips can start at about 0, 0.5, 1, 1.5 and 2. Asking for four
    // of those five leaves room for frames lost between pieces.
    ASSERT_GE(played.size(), 4u);
    // With two clips, no equal neighbours means strict alternation; which one comes first is left
    // open.
    for (std::size_t i = 1; i < played.size(); ++i) EXPECT_NE(played[i], played[i - 1]) << i;
    EXPECT_EQ(music.CurrentClip(), played.back());
}

TEST_F(MusicSystemTest, APieceIsNeverPlayedTwiceInARow) {
    // One piece, or the same piece listed twice: played once, then silence.
    for (const auto& clips :
         {std::vector<AudioClipRef>{morning}, std::vector<AudioClipRef>{morning, morning}}) {
        MusicSystem& music = Music(clips);
        // Two seconds would fit four plays, yet one is expected. In the second list both entries
        // are the same clip pointer, so being at another list position does not make it another
        // piece.
        EXPECT_EQ(Played(music, 2), std::vector<AudioClipRef>{morning});
        EXPECT_FALSE(music.Source().IsPlaying());
        // Removes this round's system before the next round makes its own.
        SceneObject::DestroyImmediate(&music.Owner());
    }
    // No pack, or a pack with nothing in it: nothing at all, and no error.
    MusicSystem& empty = Music({nullptr});
    // The node was switched on with a pack holding one null clip. Taking the pack away here makes
    // the frames below run with none, so both cases are met.
    empty.musicPack = nullptr;
    EXPECT_TRUE(Played(empty, 0.5f).empty());
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(MusicSystemTest, TheMusicSwitchStopsAndStartsAtOnce) {
    settings.music = false;
    MusicSystem& music = Music({morning, evening});
    EXPECT_TRUE(Played(music, 1).empty());

    settings.SetMusicEnabled(true);
    EXPECT_TRUE(music.Source().IsPlaying());  // without waiting for a frame
    settings.SetMusicEnabled(false);
    EXPECT_FALSE(music.Source().IsPlaying());
    // The one play is the start made by the switch above, still in the history; a second of frames
    // with music off adds none.
    EXPECT_EQ(Played(music, 1).size(), 1u);

    // Once destroyed, the system no longer listens.
    SceneObject::DestroyImmediate(&music.Owner());
    // The settings outlive the system, so a handler left attached would be called for a destroyed
    // object.
    settings.SetMusicEnabled(true);
    EXPECT_TRUE(log.Errors().empty());
}

// The game scene as it ships: its systems play the synthesised sounds, not placeholders.
TEST_F(MusicSystemTest, TheGameScenePlaysTheSynthesisedSounds) {
    Content::RegisterScenes();
    World::Current().LoadScene(Content::GameSceneName);
    Step(2);
    using Core::EngineBehaviour;
    auto& music = EngineBehaviour::Get<MusicSystem>();
    ASSERT_NE(music.musicPack, nullptr);
    // Clip references are shared pointers, so this and the sound checks below compare identity: a
    // second clip synthesised with equal samples would not match.
    EXPECT_EQ(music.musicPack->clips, Sounds::MusicPieces::All());
    EXPECT_LT(music.Source().Volume(), 1.0f);

    auto& quests = EngineBehaviour::Get<QuestsSystem>();
    EXPECT_EQ(quests.questCompleteSound, Sounds::SoundEffects::QuestComplete());
    EXPECT_EQ(quests.questFailSound, Sounds::SoundEffects::QuestFail());
    EXPECT_EQ(EngineBehaviour::Get<CellRewardSystem>().rewardSound,
              Sounds::SoundEffects::RewardChime());
    EXPECT_EQ(EngineBehaviour::Get<CellPreviewViewSystem>().cellRotateSound,
              Sounds::SoundEffects::CellRotate());
    // The view is looked up on the node that carries CellPlaceSystem, so moving it to another node
    // fails the assertion below.
    auto* placeView =
        EngineBehaviour::Get<CellPlaceSystem>().Owner().GetComponent<CellPlaceSystemView>();
    ASSERT_NE(placeView, nullptr);
    EXPECT_EQ(placeView->cellPlaceSound, Sounds::SoundEffects::CellPlace());
}

}  // namespace
