/*
 * Fills points and cells as parallel lists, so entry i of both belongs to one tile; a null cell is
 * left out of both.
 */
#include "Services/GridSerializer.h"

GridData GridSerializer::Serialize(const GridBehaviour& board) const {
    GridData data;
    const auto& grid = board.Grid();
    data.points.reserve(grid.Count());
    data.cells.reserve(grid.Count());
    for (const auto& [point, cell] : grid) {
        if (cell == nullptr) continue;
        data.points.push_back(point);
        data.cells.push_back(cellSerializer.Serialize(*cell));
    }
    return data;
}
