// The board of a running game: every placed tile in a HashGrid keyed by cell coordinate,
// the region walks over it, and the layout of cells in the world.
//   grid.AddCell({1, 0}, cell);   // in the grid, at CellToPixel(1, 0), under the board
//   for (const auto& member : grid.RegionThrough(cell->Point(), *forest)) ...
//   grid.OnCellAdded.Subscribe([](CellBehaviour* cell) { ... });
#pragma once

#include <cstdint>
#include <deque>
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
    GridBehaviour() : visitor(grid) {}

    // Raised with the tile after it has been added.
    Runtime::Event<CellBehaviour*> OnCellAdded;

    const Data::HashGrid<CellBehaviour*>& Grid() const { return grid; }
    Data::HashGrid<CellBehaviour*>& Grid() { return grid; }
    Data::IGridVisitor& GridVisitor() { return visitor; }
    // The region of the section's name through the point, as
    // GridVisitor().GetRecursiveConnectedNeighborsOf(point, {&section}) finds it. Regions
    // walked are kept until the grid next changes, since the systems that follow a placement
    // ask for the same ones; the list stays valid until then. Tiles on the board do not turn
    // (a placement turns its tile before anything walks), so a Put or Remove is every change.
    const std::vector<Data::NeighborData>& RegionThrough(const Data::Point& point,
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
        std::vector<Data::NeighborData> members;
    };
    std::deque<WalkedRegion> walkedRegions;  // a deque: the lists handed out stay in place
    std::uint64_t walkedAt = 0;              // the grid's Changes() they were walked at
};
