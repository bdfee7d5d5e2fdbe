// Starts the play of a game one second (of game time) after the scene starts: a new game
// gets its first tile at (0, 0) without rotation, taken from the supply and counted like
// any other, and onNewGame runs (the statistics count a game played); a resumed game
// already has its board. Either way the free slots are built.
#pragma once

#include "Core/Dependency.h"
#include "Core/System.h"
#include "Runtime/Core/Callbacks.h"
#include "Runtime/Core/Routine.h"
#include "Systems/CellFactory/ICellFactory.h"
#include "Systems/CellPlaceSystem/ICellPlaceSystem.h"
#include "Systems/CellsProviderSystem/ICellsProvider.h"

namespace Services {
class IGameSessionService;
}

class GameStartSystem : public Core::System {
public:
    static constexpr float StartDelay = 1.0f;

    void OnStarted() override;

    // The saved games to ask; the process-wide service unless set (tests).
    Services::IGameSessionService* gameSessionService = nullptr;
    // Authored: what a new game's start sets off.
    Runtime::Callbacks<> onNewGame;

private:
    Runtime::Routine StartPlay();
    bool HasSavedGame() const;

    Core::Dependency<ICellFactory> cellFactory{this};
    Core::Dependency<ICellsProvider> cellsProvider{this};
    Core::Dependency<ICellPlaceSystem> cellPlaceSystem{this};
};
