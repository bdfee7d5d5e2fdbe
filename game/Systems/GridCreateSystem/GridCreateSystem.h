// Creates the board when the game scene starts: an empty board from the authored board
// template, hung under the authored container if there is one. Systems registered after
// it reach the board through IGridCreateSystem::Grid.
#pragma once

#include <memory>

#include "Core/Dependency.h"
#include "Core/System.h"
#include "Runtime/Scene/Object.h"
#include "Runtime/Scene/ObjectTemplate.h"
#include "Runtime/Scene/SceneObject.h"
#include "Systems/CellFactory/ICellFactory.h"
#include "Systems/CellPlaceSystem/ICellPlaceSystem.h"
#include "Systems/GridCreateSystem/IGridCreateSystem.h"
#include "Systems/QuestsSystem/IQuestsSystem.h"

class GridCreateSystem : public Core::System, public IGridCreateSystem {
public:
    // A missing board template is an EmptyReferenceError; one that makes no board (no
    // GridBehaviour on its root) an InvalidOperationError.
    void Initialize() override;

    GridBehaviour* Grid() const override { return grid.Get(); }

    // Authored: the board's template and, optionally, the node to hang it under.
    std::shared_ptr<const Runtime::ObjectTemplate> gridTemplate;
    Runtime::Ref<Runtime::SceneObject> gridContainer;

private:
    // The collaborators of rebuilding a saved board tile by tile.
    Core::Dependency<ICellFactory> cellFactory{this};
    Core::Dependency<IQuestsSystem> questsSystem{this};
    Core::Dependency<ICellPlaceSystem> cellPlaceSystem{this};
    Runtime::Ref<GridBehaviour> grid;
};
