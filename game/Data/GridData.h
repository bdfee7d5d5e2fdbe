// The board of a saved game: `points` and `cells` are parallel, cells[i] describing the tile
// at points[i], in the order the tiles entered the board.
//   GridData board = gridSerializer.Serialize(grid);   board.Check();
#pragma once

#include <string_view>
#include <vector>

#include "Data/CellData.h"
#include "Data/Point.h"

class GridData {
public:
    std::vector<Data::Point> points;
    std::vector<CellData> cells;

    // A Data::RecordError unless both arrays have the same length, no point comes twice
    // and every tile resolves (CellData::Resolve).
    void Check() const;

    static constexpr std::string_view RecordName = "GridData";
    template <typename Self, typename Visitor>
    static void Members(Self& self, Visitor& visit) {
        visit("points", self.points);
        visit("cells", self.cells);
    }
};
