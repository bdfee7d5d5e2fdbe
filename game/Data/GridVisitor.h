// Region walks over a board's HashGrid of tiles (any tile class that implements ICell,
// stored as pointers). The board creates one over its grid and keeps it for its life.
//   Data::GridVisitor<CellBehaviour> visitor(grid);
//   auto region = visitor.GetRecursiveConnectedNeighborsOf(point, {forest});
#pragma once

#include "Data/GridVisitorBase.h"
#include "Data/HashGrid.h"

namespace Data {

template <typename TCell>
class GridVisitor : public GridVisitorBase {
public:
    explicit GridVisitor(const HashGrid<TCell*>& grid) : grid(grid) {}

    const HashGrid<TCell*>& Grid() const { return grid; }

protected:
    const ICell* FindCell(const Point& point) const override {
        if (!grid.CellExists(point)) return nullptr;
        return grid.Get(point);
    }

private:
    const HashGrid<TCell*>& grid;
};

}  // namespace Data
