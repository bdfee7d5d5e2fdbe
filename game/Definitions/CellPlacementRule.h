// A rule for where tiles may be offered around the board (a data asset). DefaultPlacementRule
// is the game's one rule; whoever uses an asset of it fills its board properties first.
#pragma once

#include <cstdint>
#include <vector>

#include "Data/Point.h"
#include "Runtime/Resources/Asset.h"

class GridBehaviour;

class CellPlacementRule : public Runtime::Asset {
public:
    // The free points offered next to point.
    virtual std::vector<Data::Point> GetAvailablePlaces(const GridBehaviour& gridBehaviour,
                                                        const Data::Point& point) const = 0;
    // The free points offered within radius steps of point.
    virtual std::vector<Data::Point> GetAvailablePlaces(const GridBehaviour& gridBehaviour,
                                                        const Data::Point& point,
                                                        std::int32_t radius) const = 0;
};
