// The background music: calm pieces of slow pads, a soft bass and plucked melodies in a major
// pentatonic key, synthesised once on first use and mastered quietly, to sit under the effects.
// Each piece is a few bars of data (key, tempo, chords, melody) played by one arranger.
//   musicPack.clips = Sounds::MusicPieces::All();
#pragma once

#include <vector>

#include "Runtime/Audio/AudioClip.h"

namespace Sounds {

class MusicPieces {
public:
    // The pieces, made on the first call and shared after.
    static const std::vector<Runtime::AudioClipRef>& All();
    // The pieces made afresh (what the first call of All costs).
    static std::vector<Runtime::AudioClipRef> Compose();

    // The level of the loudest sample of every piece.
    static constexpr float Peak = 0.35f;
};

}  // namespace Sounds
