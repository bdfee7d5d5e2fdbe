// Implemented by systems that react when a game ends (the free slots, the preview and its
// outlines disappear). The game-over system calls every registered one, in system order.
#pragma once

class IEndGameListener {
public:
    virtual ~IEndGameListener() = default;
    virtual void OnEndGame() = 0;
};
