// Region walks over a board's HashGrid of tiles (any tile class that implements ICell,
// stored as pointers). The board creates one over its grid and keeps it for its life.
//   Data::GridVisitor<CellBehaviour> visitor(grid);
//   auto region = visitor.GetRecursiveConnectedNeighborsOf(point, {forest});
#pragma once

#include <span>

#include "Data/GridVisitorBase.h"
#include "Data/HashGrid.h"

namespace Data {

template <typename TCell>
class GridVisitor : public GridVisitorBase {
public:
    explicit GridVisitor(const HashGrid<TCell*>& grid) : grid(grid) {}

    const HashGrid<TCell*>& Grid() const { return grid; }

protected:
    void FindCells(std::span<const Point> points, const ICell** cells,
                   std::size_t* places) const override {
        for (std::size_t i = 0; i < points.size(); ++i) {
            const auto found = grid.TryFind(points[i]);
            cells[i] = found.payload ? *found.payload : nullptr;
            places[i] = found.place;
        }
    }
    std::size_t Places() const override { return grid.Places(); }

private:
    const HashGrid<TCell*>& grid;
};

}  // namespace Data
