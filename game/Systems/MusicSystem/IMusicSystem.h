// The background music as the rest of the game sees it.
//   engine.Get<IMusicSystem>().PlayRandomClip();
#pragma once

class IMusicSystem {
public:
    virtual ~IMusicSystem() = default;
    // While music is on: plays a piece of the pack other than the current one, if there is
    // one (a pack of one piece plays it once and falls silent).
    virtual void PlayRandomClip() = 0;
};
