// The end of a game. EndGame starts the end: one frame later every IEndGameListener is
// told (the free slots and the preview go), then either the continue offer (`onViewAd`,
// when the mode offers one and the game was not continued yet) or the game-over panel
// (`onGameOver`) is invoked and "Game over!" is logged. A game may be continued once;
// whether it still may is saved with the game. A continued game runs (and pauses) again.
#pragma once

#include "Core/System.h"
#include "Runtime/Core/Callbacks.h"
#include "Runtime/Core/Routine.h"
#include "Services/ISessionSystemListener.h"
#include "Systems/GameContinueSystem/IGameContinueListener.h"
#include "Systems/GameOverSystem/IGameOverSystem.h"

class GameOverSystem : public Core::System,
                       public IGameOverSystem,
                       public ISessionSystemListener,
                       public IGameContinueListener {
public:
    // Starts the end. A call while an end is already under way does nothing, so one
    // ending never shows both the offer and the panel.
    void EndGame() override;
    bool CanContinue() const override { return canContinue; }
    bool IsGameOver() const override { return isGameOver; }
    // True from EndGame until the end has been announced.
    bool IsEnding() const { return ending; }

    void OnSaving(Data::GameData& gameData) override;
    void OnLoaded(const Data::GameData& gameData) override;

    // The game goes on after a continue: it is no longer over.
    void OnGameContinue() override;

    // Authored: the game-over panel and the continue offer.
    Runtime::Callbacks<> onGameOver;
    Runtime::Callbacks<> onViewAd;

private:
    Runtime::Routine EndRoutine();

    bool canContinue = true;
    bool isGameOver = false;
    bool ending = false;
};
