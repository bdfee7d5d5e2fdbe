// The game's placement rule (a data asset, "DataObjects/Placement Rules/Default"): tiles
// are offered on the free points beside a point, or within a radius of it.
#pragma once

#include <memory>

#include "Definitions/CellPlacementRule.h"
#include "Systems/CellsProviderSystem/ICellsProvider.h"

namespace Runtime {
class AssetReader;
}

class DefaultPlacementRule : public CellPlacementRule {
public:
    // The free neighbours of point, in direction order.
    std::vector<Data::Point> GetAvailablePlaces(const ::GridBehaviour& gridBehaviour,
                                                const Data::Point& point) const override;
    // The free points reachable within radius steps, ring by ring (radius 0: none).
    std::vector<Data::Point> GetAvailablePlaces(const ::GridBehaviour& gridBehaviour,
                                                const Data::Point& point,
                                                std::int32_t radius) const override;

    // The board and the tile supply the asset's user works with; filled by that user.
    ::GridBehaviour* GridBehaviour() const { return gridBehaviour; }
    void SetGridBehaviour(::GridBehaviour* value) { gridBehaviour = value; }
    ICellsProvider* CellsProvider() const { return cellsProvider; }
    void SetCellsProvider(ICellsProvider* value) { cellsProvider = value; }

    static std::shared_ptr<DefaultPlacementRule> Read(const Runtime::AssetReader& reader);

private:
    ::GridBehaviour* gridBehaviour = nullptr;
    ICellsProvider* cellsProvider = nullptr;
};
