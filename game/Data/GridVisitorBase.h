// The region walks of GridVisitor, written once for any kind of board: a derived class
// only says which tiles stand at points (FindCells). Use GridVisitor<TCell> over a board's
// HashGrid rather than this class.
//   visitor.VisitRegion(point, {forest}, [&](const Point& p, const ICell& cell, auto dirs) {});
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <type_traits>
#include <vector>

#include "Data/IGridVisitor.h"

class ICell;

namespace Data {

class GridVisitorBase : public IGridVisitor {
public:
    GridVisitorBase();
    ~GridVisitorBase() override;
    GridVisitorBase(const GridVisitorBase&) = delete;
    GridVisitorBase& operator=(const GridVisitorBase&) = delete;

    std::vector<NeighborData> GetConnectedNeighborsOf(const Point& point,
                                                      const GridVisitorQuery& query) override;
    std::vector<NeighborData> GetRecursiveConnectedNeighborsOf(
        const Point& point, const GridVisitorQuery& query) override;
    bool AreConnected(const Point& point1, const Point& point2,
                      const GridVisitorQuery& query) override;
    std::vector<CellSectionEntry> GetNeighborSections(const Point& point) override;

    // The region of GetRecursiveConnectedNeighborsOf, member by member in the same order,
    // without building the list: visit(point, tile, directions) is called as each member
    // is found, with the directions its NeighborData would carry (a view that lasts for
    // the call only). The visit must not change the board; it may start other walks.
    template <typename Visit>
    void VisitRegion(const Point& point, const GridVisitorQuery& query, Visit&& visit) {
        Walk(
            point, query,
            [](void* context, const Point& member, const ICell& cell,
               std::span<const Point> directions) {
                (*static_cast<std::remove_reference_t<Visit>*>(context))(member, cell, directions);
            },
            &visit);
    }

    // The edges through which a region of section's name runs in cell after entering at
    // edge entered: every edge showing it when the tile's passthrough filter has that name,
    // otherwise the arc of neighbouring edges around entered (clockwise first).
    static std::vector<Point> EdgeRun(const ICell& cell, const Point& entered,
                                      const CellSection& section);
    // The same run for an entry at edge number `entered` (0 to 5, the order of
    // CellSection::Directions()), as edge numbers written to `run`; returns how many.
    static std::uint8_t EdgeRun(const ICell& cell, int entered, const CellSection& section,
                                std::array<std::uint8_t, 6>& run);

protected:
    // The tiles at the points, cells[i] for points[i], nullptr where the board holds none,
    // with the places the grid files them at (HashGrid::TryFind). A walk asks for all the
    // neighbours it goes on to from a tile at once, so that their lookups run side by side.
    virtual void FindCells(std::span<const Point> points, const ICell** cells,
                           std::size_t* places) const = 0;
    // The bound of the places FindCells gives.
    virtual std::size_t Places() const = 0;

private:
    const ICell* FindCell(const Point& point) const {
        const ICell* cell = nullptr;
        std::size_t place = 0;
        FindCells({&point, 1}, &cell, &place);
        return cell;
    }
    using Visitor = void (*)(void* context, const Point& member, const ICell& cell,
                             std::span<const Point> directions);
    void Walk(const Point& point, const GridVisitorQuery& query, Visitor visit, void* context);

    // What a walk works in (its marks, the tiles reached, its stack), kept from one walk
    // to the next so that a walk allocates nothing once the board's regions have been seen.
    struct Scratch;
    std::unique_ptr<Scratch> scratch;
};

}  // namespace Data
