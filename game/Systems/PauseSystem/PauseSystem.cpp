/*
 * Keeps the paused flag and the global time scale in step, and changes both before the listeners
 * are told.
 */
#include "Systems/PauseSystem/PauseSystem.h"

#include "Core/Engine.h"
#include "Runtime/Core/Time.h"
#include "Systems/PauseSystem/IPauseSystemListener.h"

void PauseSystem::Initialize() { gameOverSystem = &GetEngine().Get<IGameOverSystem>(); }

void PauseSystem::Pause() {
    // Once the game is over, paused stays false and time keeps running, but listeners still hear
    // OnPaused and can show their panel.
    if (!gameOverSystem || !gameOverSystem->IsGameOver()) {
        paused = true;
        Runtime::Time::SetTimeScale(0);
    }
    GetEngine().Broadcast<IPauseSystemListener>([](IPauseSystemListener& l) { l.OnPaused(); });
}

void PauseSystem::Resume() {
    paused = false;
    Runtime::Time::SetTimeScale(1);
    GetEngine().Broadcast<IPauseSystemListener>([](IPauseSystemListener& l) { l.OnResumed(); });
}

void PauseSystem::OnDestroyed() {
    paused = false;
    Runtime::Time::SetTimeScale(1);
}
