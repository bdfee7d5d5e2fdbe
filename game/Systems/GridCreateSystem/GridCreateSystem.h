// Creates the board when the game scene starts, from the authored board template, hung
// under the authored container if there is one. When the current mode has a saved game,
// the saved-game service loads it (every ISessionSystemListener takes its part back, so
// the systems after this one start from the saved values) and the board is rebuilt from
// it tile by tile through PlaceCellAt, before scoring and quests listen to placements.
// Systems registered after it reach the board through IGridCreateSystem::Grid.
#pragma once

#include <memory>

#include "Core/Dependency.h"
#include "Core/System.h"
#include "Data/GridData.h"
#include "Runtime/Scene/Object.h"
#include "Runtime/Scene/ObjectTemplate.h"
#include "Runtime/Scene/SceneObject.h"
#include "Systems/CellFactory/ICellFactory.h"
#include "Systems/CellPlaceSystem/ICellPlaceSystem.h"
#include "Systems/GridCreateSystem/IGridCreateSystem.h"
#include "Systems/QuestsSystem/IQuestsSystem.h"

namespace Services {
class IGameSessionService;
}

class GridCreateSystem : public Core::System, public IGridCreateSystem {
public:
    // A missing board template is an EmptyReferenceError; one that makes no board (no
    // GridBehaviour on its root) an InvalidOperationError.
    void Initialize() override;

    GridBehaviour* Grid() const override { return grid.Get(); }

    // Authored: the board's template and, optionally, the node to hang it under.
    std::shared_ptr<const Runtime::ObjectTemplate> gridTemplate;
    Runtime::Ref<Runtime::SceneObject> gridContainer;
    // The saved games to ask; the process-wide service unless set (tests).
    Services::IGameSessionService* gameSessionService = nullptr;

private:
    GridBehaviour& MakeBoard();
    // Each saved tile in board order: made from its template, its sections, type and quest
    // restored, then placed at its point with its rotation.
    void Rebuild(const GridData& saved);

    // The collaborators of rebuilding a saved board tile by tile.
    Core::Dependency<ICellFactory> cellFactory{this};
    Core::Dependency<IQuestsSystem> questsSystem{this};
    Core::Dependency<ICellPlaceSystem> cellPlaceSystem{this};
    Runtime::Ref<GridBehaviour> grid;
};
