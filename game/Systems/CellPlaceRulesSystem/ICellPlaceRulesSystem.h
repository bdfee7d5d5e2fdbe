// Where a tile may go and how it may turn: the free points next to it, the candidate
// points within a radius of it, and its legal rotations at its current point.
#pragma once

#include <cstdint>
#include <vector>

#include "Data/Point.h"

class ICell;

class ICellPlaceRulesSystem {
public:
    virtual ~ICellPlaceRulesSystem() = default;
    // For a tile on the board: the free points beside it, in direction order; for a tile
    // that is not, its own point. The flag does not change the answer.
    virtual std::vector<Data::Point> GetAvailablePlaces(const ICell& cell,
                                                        bool ignoreSelfConnected) = 0;
    // The free points within radius of the tile (ring by ring), without those where a
    // neighbour shows a strict section the tile does not carry, unless ignoreSelfConnected.
    virtual std::vector<Data::Point> GetAvailablePlaces(const ICell& cell, std::int32_t radius,
                                                        bool ignoreSelfConnected) = 0;
    // The rotations 0 to 5 (ascending) in which the tile fits at its point.
    virtual std::vector<std::int32_t> GetAvailableRotations(const ICell& cell) = 0;
};
