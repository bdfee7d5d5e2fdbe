// How many points a tile earns when it is placed (an authored data asset). The score
// system asks it once per placement, with the tile already on the board:
//   std::uint32_t points = calculator.CalculateScoreForCell(grid, cell);
#pragma once

#include <cstdint>

#include "Runtime/Resources/Asset.h"

class CellBehaviour;
class GridBehaviour;

class AbstractScoreCalculator : public Runtime::Asset {
public:
    virtual std::uint32_t CalculateScoreForCell(GridBehaviour& gridEntity,
                                                const CellBehaviour& cell) const = 0;
};
