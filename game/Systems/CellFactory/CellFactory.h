// The tile factory (a system): makes tiles from templates and dresses them with the model
// pack selected for the game, which it loads once while the scene starts. With no model
// packs system in the scene, tiles keep the models of their templates.
#pragma once

#include <memory>

#include "Core/Dependency.h"
#include "Core/System.h"
#include "Systems/CellFactory/ICellFactory.h"
#include "Systems/ModelPacksSystem/IModelPacksSystem.h"

class CellFactory : public Core::System, public ICellFactory {
public:
    // Loads the selected pack (if any) and keeps it for every tile made in this scene.
    Runtime::Routine InitializeAsync() override;

    CellBehaviour* MakeCell(const Template& cellTemplate) override;
    // A template that makes no tile is an InvalidOperationError (the copy is removed).
    CellBehaviour* MakeCell(const Template& cellTemplate,
                            const std::shared_ptr<const Pack>& pack) override;
    // No authored slot template is an EmptyReferenceError.
    EmptyCellBehaviour* MakeEmptyCell() override;
    // Each matching node goes at once; its replacement is instantiated asynchronously and
    // put at the node's local position and rotation when it arrives (a later frame).
    void ReplaceModels(CellBehaviour& cell, const std::shared_ptr<const Pack>& pack) override;
    // The pack's materials replace none yet: the runtime draws no materials so far.
    void ReplaceMaterials(CellBehaviour& cell, const std::shared_ptr<const Pack>& pack) override;

    const std::shared_ptr<const Pack>& LoadedPack() const { return pack; }

    // Authored: the free slot's template.
    Template emptyCellTemplate;

private:
    Core::Dependency<IModelPacksSystem> modelPacksSystem{this};
    std::shared_ptr<const Pack> pack;
};
