// Implemented by systems that react when an ended game is continued (after the mode's
// restore bonus was granted). Called on every registered one, in system order.
#pragma once

class IGameContinueListener {
public:
    virtual ~IGameContinueListener() = default;
    virtual void OnGameContinue() = 0;
};
