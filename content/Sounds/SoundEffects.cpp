/*
 * Holds the recipes for the short game sounds, each mixed in a SoundBuffer, levelled by Finish and
 * turned into a named clip. The first accessor called builds the whole set in one function-local
 * static, so it bears the cost of every effect; later calls hand out the stored references.
 */
#include "Sounds/SoundEffects.h"

#include "Sounds/SoundBuffer.h"

namespace Sounds {
namespace {

// Notes of the C major pentatonic, in Hz.
constexpr float C4 = 261.63f, E4 = 329.63f, G4 = 392.0f;
constexpr float C5 = 523.25f, E5 = 659.26f, G5 = 783.99f, A5 = 880.0f, C6 = 1046.5f;

// The level of the loudest sample of each effect: the knock leads, the clicks stay light.
constexpr float Loud = 0.8f;
constexpr float Soft = 0.55f;

Runtime::AudioClipRef MakeKnock() {
    SoundBuffer sound(0.3f);
    // The modes of a small wooden block, dying fast, and the tap that sets them ringing.
    sound.Tone(0, 0.3f, 190, 1.0f, {0.002f, 0.045f, 0.02f});
    // The amplitudes only set the balance between the modes, since Finish rescales their sum.
    // Higher modes die sooner, so the knock darkens as it fades.
    sound.Tone(0, 0.3f, 410, 0.5f, {0.001f, 0.03f, 0.02f});
    sound.Tone(0, 0.2f, 870, 0.22f, {0.001f, 0.014f, 0.01f});
    sound.Noise(0, 0.03f, 0.35f, 0.006f, 2500, 1);
    return sound.Finish(Loud, 0, 0.02f).ToClip("Cell Place");
}

Runtime::AudioClipRef MakeClick(const char* name, float high, float low, float seconds) {
    SoundBuffer sound(seconds);
    sound.Tone(0, seconds, high, 0.5f, {0.0005f, 0.008f, 0.01f});
    // The low tone's time constant is 12 ms against the high one's 8, so the click ends on the
    // lower pitch.
    sound.Tone(0, seconds, low, 0.4f, {0.0005f, 0.012f, 0.01f});
    sound.Noise(0, 0.01f, 0.25f, 0.002f, 6000, 2);
    return sound.Finish(Soft, 0, 0.01f).ToClip(name);
}

Runtime::AudioClipRef MakeQuestComplete() {
    SoundBuffer sound(1.5f);
    const float notes[] = {C5, E5, G5, C6};
    // The bells start at 0, 0.12, 0.24 and 0.36 s and each may ring to the buffer's end at 1.5 s.
    // The last is louder and falls half as fast, to close the phrase.
    for (int i = 0; i < 4; ++i)
        sound.Bell(0.12f * static_cast<float>(i), 1.5f - 0.12f * static_cast<float>(i), notes[i],
                   i == 3 ? 1.0f : 0.7f, i == 3 ? 0.5f : 0.25f);
    // A warm ground under the bells.
    sound.Tone(0, 1.4f, C4, 0.25f, {0.04f, 0.6f, 0.3f}, Wave::Warm);
    sound.Tone(0, 1.4f, G4, 0.18f, {0.04f, 0.6f, 0.3f}, Wave::Warm);
    return sound.Finish(Loud, 0, 0.1f).ToClip("Quest Complete");
}

Runtime::AudioClipRef MakeQuestFail() {
    SoundBuffer sound(1.1f);
    const float notes[] = {G4, E4, C4};
    for (int i = 0; i < 3; ++i) {
        // Starts fall at 0, 0.2 and 0.4 s; each length is what remains of 1.1 s, so the notes
        // overlap and end together.
        const float start = 0.2f * static_cast<float>(i);
        sound.Tone(start, 1.1f - start, notes[i], i == 2 ? 0.9f : 0.7f,
                   {0.02f, i == 2 ? 0.4f : 0.18f, 0.15f}, Wave::Warm);
    }
    // Filtering lowers the level, so it comes before Finish sets the peak.
    sound.LowPass(1400);
    return sound.Finish(Soft, 0, 0.1f).ToClip("Quest Fail");
}

Runtime::AudioClipRef MakeRewardChime() {
    SoundBuffer sound(0.5f);
    sound.Bell(0, 0.5f, G5, 1.0f, 0.18f);
    // A faint bell at 1760 Hz, 10 ms behind the main one, adds sparkle to the strike.
    sound.Bell(0.01f, 0.49f, A5 * 2, 0.15f, 0.08f);
    return sound.Finish(Soft, 0, 0.05f).ToClip("Reward Chime");
}

struct Effects {
    Runtime::AudioClipRef cellPlace = MakeKnock();
    Runtime::AudioClipRef cellRotate = MakeClick("Cell Rotate", 2300, 1150, 0.08f);
    Runtime::AudioClipRef questComplete = MakeQuestComplete();
    Runtime::AudioClipRef questFail = MakeQuestFail();
    Runtime::AudioClipRef rewardChime = MakeRewardChime();
    Runtime::AudioClipRef buttonClick = MakeClick("Button Click", 1400, 520, 0.07f);
};

const Effects& All() {
    static const Effects effects;
    return effects;
}

}  // namespace

Runtime::AudioClipRef SoundEffects::CellPlace() { return All().cellPlace; }
Runtime::AudioClipRef SoundEffects::CellRotate() { return All().cellRotate; }
Runtime::AudioClipRef SoundEffects::QuestComplete() { return All().questComplete; }
Runtime::AudioClipRef SoundEffects::QuestFail() { return All().questFail; }
Runtime::AudioClipRef SoundEffects::RewardChime() { return All().rewardChime; }
Runtime::AudioClipRef SoundEffects::ButtonClick() { return All().buttonClick; }

}  // namespace Sounds
