// Turns the board into its saved record: the points of its grid and the saved record of
// each tile, in the order the tiles entered the grid.
//   GridData board = GridSerializer().Serialize(*grid);
#pragma once

#include "Data/GridData.h"
#include "Entities/Grid/GridBehaviour.h"
#include "Services/CellSerializer.h"
#include "Utils/ISerializer.h"

class GridSerializer : public Utils::ISerializer<GridBehaviour, GridData> {
public:
    GridData Serialize(const GridBehaviour& board) const override;

    const ::CellSerializer& CellSerializer() const { return cellSerializer; }

private:
    ::CellSerializer cellSerializer;
};
