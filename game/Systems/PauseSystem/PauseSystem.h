// Pausing a running game. Pause stops game time (time scale 0: the Blitz clock, timed
// waits, tweens and the hold on the preview stand still) unless the game is over, then
// tells every IPauseSystemListener; Resume starts time again and tells them. When the
// scene ends, time runs again whatever state the game was left in.
#pragma once

#include "Core/System.h"
#include "Systems/GameOverSystem/IGameOverSystem.h"
#include "Systems/PauseSystem/IPauseSystem.h"

class PauseSystem : public Core::System, public IPauseSystem {
public:
    bool Paused() const override { return paused; }
    void Pause() override;
    void Resume() override;

    // Takes the game-over system from the engine.
    void Initialize() override;
    void OnDestroyed() override;

private:
    bool paused = false;
    IGameOverSystem* gameOverSystem = nullptr;
};
