// The game's sound effects, synthesised once on first use and shared: soft and woody for the
// board, pentatonic chimes for quests and rewards.
//   placeView.cellPlaceSound = Sounds::SoundEffects::CellPlace();
#pragma once

#include "Runtime/Audio/AudioClip.h"

namespace Sounds {

class SoundEffects {
public:
    // A short wooden knock.
    static Runtime::AudioClipRef CellPlace();
    // A light click.
    static Runtime::AudioClipRef CellRotate();
    // Four bell notes rising through the major pentatonic.
    static Runtime::AudioClipRef QuestComplete();
    // Three soft notes falling.
    static Runtime::AudioClipRef QuestFail();
    // One bell note; the reward plays it higher for each item.
    static Runtime::AudioClipRef RewardChime();
    // A soft tick for interface buttons.
    static Runtime::AudioClipRef ButtonClick();
};

}  // namespace Sounds
