// Makes tiles from their templates, dressed with a model pack, and free slots.
//   CellBehaviour* tile = cellFactory->MakeCell(provider->PeekCell());
#pragma once

#include <memory>

#include "Definitions/Pack.h"
#include "Runtime/Scene/ObjectTemplate.h"

class CellBehaviour;
class EmptyCellBehaviour;

class ICellFactory {
public:
    using Template = std::shared_ptr<const Runtime::ObjectTemplate>;

    virtual ~ICellFactory() = default;
    // A new tile with the factory's own pack.
    virtual CellBehaviour* MakeCell(const Template& cellTemplate) = 0;
    // A new tile from the template, its Template set, dressed with the pack (none: as made).
    virtual CellBehaviour* MakeCell(const Template& cellTemplate,
                                    const std::shared_ptr<const Pack>& pack) = 0;
    virtual EmptyCellBehaviour* MakeEmptyCell() = 0;
    // Replaces the nodes under the tile's Model whose names begin with a pack model's name.
    virtual void ReplaceModels(CellBehaviour& cell, const std::shared_ptr<const Pack>& pack) = 0;
    // Replaces the tile's materials named after the pack's materials.
    virtual void ReplaceMaterials(CellBehaviour& cell, const std::shared_ptr<const Pack>& pack) = 0;
};
