// A set of music pieces for a scene, authored by the scene builder. MusicSystem plays them in
// random order, never the same piece twice in a row.
//   auto pack = std::make_shared<MusicPack>();  pack->clips = {morning, evening};
#pragma once

#include <vector>

#include "Runtime/Audio/AudioClip.h"

class MusicPack {
public:
    std::vector<Runtime::AudioClipRef> clips;
};
