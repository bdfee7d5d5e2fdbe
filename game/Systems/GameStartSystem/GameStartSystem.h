// Starts the play of a game one second (of game time) after the scene starts: a board
// without tiles (a new game, or a saved one that was left before its first tile) gets its
// first tile at (0, 0) without rotation, taken from the supply and counted like any other,
// and onNewGame runs (the statistics count a game played); a resumed game already has its
// board. Either way the supply reports its count (so a game resumed without tiles left ends)
// and the free slots are built.
#pragma once

#include "Core/Dependency.h"
#include "Core/System.h"
#include "Runtime/Core/Callbacks.h"
#include "Runtime/Core/Routine.h"
#include "Systems/CellFactory/ICellFactory.h"
#include "Systems/CellPlaceSystem/ICellPlaceSystem.h"
#include "Systems/CellsProviderSystem/ICellsProvider.h"

class GameStartSystem : public Core::System {
public:
    static constexpr float StartDelay = 1.0f;

    void OnStarted() override;

    // Authored: what a new game's start sets off.
    Runtime::Callbacks<> onNewGame;

private:
    Runtime::Routine StartPlay();

    Core::Dependency<ICellFactory> cellFactory{this};
    Core::Dependency<ICellsProvider> cellsProvider{this};
    Core::Dependency<ICellPlaceSystem> cellPlaceSystem{this};
};
