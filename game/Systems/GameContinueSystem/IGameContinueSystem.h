// Continues an ended game (bound to the success of the rewarded advertisement).
#pragma once

class IGameContinueSystem {
public:
    virtual ~IGameContinueSystem() = default;
    virtual void RestoreGame() = 0;
};
