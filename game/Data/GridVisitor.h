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
        TCell* const* cell = grid.TryGet(point);
        return cell ? *cell : nullptr;
    }

private:
    const HashGrid<TCell*>& grid;
};

}  // namespace Data
