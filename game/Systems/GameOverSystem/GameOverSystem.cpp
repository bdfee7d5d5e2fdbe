/*
 * Turns the first of several EndGame calls into one routine, guarded by a flag that stays set
 * until the routine finishes.
 */
#include "Systems/GameOverSystem/GameOverSystem.h"

#include "Core/Engine.h"
#include "Data/GameData.h"
#include "Runtime/Core/Log.h"
#include "Services/GameModeService.h"
#include "Systems/GameOverSystem/IEndGameListener.h"

void GameOverSystem::EndGame() {
    if (ending) return;
    ending = true;
    StartRoutine(EndRoutine());
}

Runtime::Routine GameOverSystem::EndRoutine() {
    co_await Runtime::NextFrame();

    GetEngine().Broadcast<IEndGameListener>(
        [](IEndGameListener& listener) { listener.OnEndGame(); });

    const GameModePtr mode = Services::GameModeService::Instance().CurrentGameMode();
    const bool offerContinue = mode && mode->ViewAdToContinue() && canContinue;
    // Cleared on every end, offer or not, so the offer is worked out first: a first end may invoke
    // onViewAd, a second goes to onGameOver.
    canContinue = false;
    if (offerContinue)
        onViewAd.Invoke();
    else
        onGameOver.Invoke();
    Runtime::Log::Info("Game over!");
    // Set after the callbacks, so their handlers still see IsGameOver as false.
    isGameOver = true;
    ending = false;
}

void GameOverSystem::OnSaving(Data::GameData& gameData) { gameData.canContinue = canContinue; }

void GameOverSystem::OnLoaded(const Data::GameData& gameData) {
    canContinue = gameData.canContinue;
}

void GameOverSystem::OnGameContinue() { isGameOver = false; }
