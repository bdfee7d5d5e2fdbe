// The game's score rule: a placed tile earns its type's placement points, plus the
// adjust points of every other tile in the regions it joins (one region per kind of
// section it shows), each tile counted once however many of those regions hold it.
//   DirectNeighborScoreCalculator calculator;  calculator.CalculateScoreForCell(grid, cell);
#pragma once

#include <memory>

#include "Systems/ScoreSystem/AbstractScoreCalculator.h"

namespace Runtime {
class AssetReader;
}

class DirectNeighborScoreCalculator : public AbstractScoreCalculator {
public:
    std::uint32_t CalculateScoreForCell(GridBehaviour& gridEntity,
                                        const CellBehaviour& cell) const override;

    // The asset has no fields.
    static std::shared_ptr<DirectNeighborScoreCalculator> Read(const Runtime::AssetReader& reader);
};
