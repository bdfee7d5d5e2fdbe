// The end of a game: EndGame ends it (once); CanContinue tells whether it may still be
// continued once; IsGameOver whether it has ended.
#pragma once

class IGameOverSystem {
public:
    virtual ~IGameOverSystem() = default;
    virtual void EndGame() = 0;
    virtual bool CanContinue() const = 0;
    virtual bool IsGameOver() const = 0;
};
