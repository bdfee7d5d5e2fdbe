// Region walks over a board: which tiles are joined to a tile across facing edges of the
// same section, the whole region through a tile, and the sections that face a point.
// Every call walks the board as it is now; nothing is cached between calls.
#pragma once

#include <vector>

#include "Data/CellSections.h"
#include "Data/GridVisitorQuery.h"
#include "Data/NeighborData.h"
#include "Data/Point.h"

namespace Data {

class IGridVisitor {
public:
    virtual ~IGridVisitor() = default;

    // The neighbours in the query's directions (all six when absent), in that order, that
    // are joined to the tile at point; each carries the direction list that was used.
    virtual std::vector<NeighborData> GetConnectedNeighborsOf(const Point& point,
                                                              const GridVisitorQuery& query) = 0;
    // Every other tile of the region through the tile at point, in discovery order; the
    // tile itself is never part of it. A point without a tile gives nothing.
    virtual std::vector<NeighborData> GetRecursiveConnectedNeighborsOf(
        const Point& point, const GridVisitorQuery& query) = 0;
    // Whether both points hold tiles joined across their common edge (the query's filter
    // applies; its directions do not).
    virtual bool AreConnected(const Point& point1, const Point& point2,
                              const GridVisitorQuery& query) = 0;
    // For each direction d in order whose neighbour holds a tile: that tile's entry facing
    // back to point (key -d); its section may be nullptr. point itself need not hold a tile.
    virtual std::vector<CellSectionEntry> GetNeighborSections(const Point& point) = 0;
};

}  // namespace Data
