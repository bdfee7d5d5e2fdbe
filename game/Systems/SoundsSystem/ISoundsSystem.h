// Sound effects that obey the player's sounds setting. With sounds off nothing plays and
// the source's pitch and volume stay as they are; with sounds on the pitch and volume
// set by a call stay on the source for the calls after it.
//
//   sounds->PlayClip(cellRotateSound, soundVolume, true);   // random pitch in 0.6..1
#pragma once

#include "Runtime/Audio/AudioClip.h"

class ISoundsSystem {
public:
    virtual ~ISoundsSystem() = default;
    // As PlayClip(clip, false).
    virtual void PlayClip(const Runtime::AudioClipRef& clip) = 0;
    // With `randomize`, first sets a pitch drawn uniformly from 0.6 to 1.0. The clip
    // replaces the one playing.
    virtual void PlayClip(const Runtime::AudioClipRef& clip, bool randomize) = 0;
    // As above, and sets the volume before playing.
    virtual void PlayClip(const Runtime::AudioClipRef& clip, float volume, bool randomize) = 0;
    // Sets the pitch, then plays as PlayClip(clip, false).
    virtual void PlayClip(const Runtime::AudioClipRef& clip, float pitch) = 0;
};
