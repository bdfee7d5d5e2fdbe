// Pausing the game: Pause stops game time (the time scale becomes 0) and tells every
// IPauseSystemListener; Resume undoes it.
#pragma once

class IPauseSystem {
public:
    virtual ~IPauseSystem() = default;
    virtual bool Paused() const = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
};
