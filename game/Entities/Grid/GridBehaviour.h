// The board of a running game: every placed tile in a HashGrid keyed by cell coordinate,
// the region walks over it, and the layout of cells in the world.
//   grid.AddCell({1, 0}, cell);   // in the grid, at CellToPixel(1, 0), under the board
//   for (const auto& member : grid.RegionThrough(cell->Point(), *forest)) ...
//   grid.OnCellAdded.Subscribe([](CellBehaviour* cell) { ... });
#pragma once

#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "Data/GridVisitor.h"
#include "Data/HashGrid.h"
#include "Entities/Cell/CellBehaviour.h"
#include "Runtime/Core/Event.h"
#include "Runtime/Core/Math.h"
#include "Runtime/Scene/Component.h"

class GridBehaviour : public Runtime::Component {
public:
    // A tile of a kept region and the point where it stands.
    struct RegionMember {
        Data::Point point;
        CellBehaviour* tile;
    };

    GridBehaviour() : visitor(grid) {}

    // Raised with the tile after it has been added.
    Runtime::Event<CellBehaviour*> OnCellAdded;

    const Data::HashGrid<CellBehaviour*>& Grid() const { return grid; }
    Data::HashGrid<CellBehaviour*>& Grid() { return grid; }
    Data::IGridVisitor& GridVisitor() { return visitor; }
    // The tiles of the region of the section's name through the point, in the order
    // GridVisitor().GetRecursiveConnectedNeighborsOf(point, {&section}) finds them. A walk
    // from a point depends on the tile there only through the neighbours it joins: it claims
    // them all first, and finding that tile again adds nothing. So a region walked is kept
    // while the grid changes only at its point and the tile there joins the same
    // neighbours: the preview's outlines, the score, the achievements and a new quest's first
    // count, asked before and after the tile is placed, share one walk. The list stays valid
    // until the grid changes elsewhere. A tile on the board turns only as it is placed,
    // right after it is put and before anything walks, so a Put or Remove is every change.
    const std::vector<RegionMember>& RegionThrough(const Data::Point& point,
                                                   const CellSection& section);

    // Puts the tile in the grid at the point, moves it to the cell's world position under
    // the board with scale 1, then raises OnCellAdded. A tile already at the point is
    // replaced in the grid. A null tile is an EmptyReferenceError.
    CellBehaviour* AddCell(const Data::Point& point, CellBehaviour* cell);
    CellBehaviour* AddCell(std::int32_t x, std::int32_t y, CellBehaviour* cell) {
        return AddCell(Data::Point(x, y), cell);
    }

    // The world position of a cell centre: (1.5 s x, 0, -(sqrt3 s y + sqrt3 s x / 2)).
    Runtime::Vector3 CellToPixel(std::int32_t x, std::int32_t y) const;
    Runtime::Vector3 CellToPixel(const Data::Point& point) const {
        return CellToPixel(point.x, point.y);
    }

    // Authored: the hexagon's centre-to-corner distance in world units.
    float cellSize = 0.5f;

private:
    Data::HashGrid<CellBehaviour*> grid;
    Data::GridVisitor<CellBehaviour> visitor;
    struct WalkedRegion {
        Data::Point point;
        std::string sectionName;
        std::uint8_t joined;     // a bit per direction in which a neighbour is joined
        std::uint64_t walkedAt;  // the grid's Changes() when walked
        std::vector<RegionMember> members;
    };
    std::list<WalkedRegion> walkedRegions;  // a list: the lists handed out stay in place
};
