// The region walks of GridVisitor, written once for any kind of board: a derived class
// only says which tile stands at a point (FindCell). Use GridVisitor<TCell> over a board's
// HashGrid rather than this class.
#pragma once

#include <vector>

#include "Data/IGridVisitor.h"

class ICell;

namespace Data {

class GridVisitorBase : public IGridVisitor {
public:
    std::vector<NeighborData> GetConnectedNeighborsOf(const Point& point,
                                                      const GridVisitorQuery& query) override;
    std::vector<NeighborData> GetRecursiveConnectedNeighborsOf(
        const Point& point, const GridVisitorQuery& query) override;
    bool AreConnected(const Point& point1, const Point& point2,
                      const GridVisitorQuery& query) override;
    std::vector<CellSectionEntry> GetNeighborSections(const Point& point) override;

    // The edges through which a region of section's name runs in cell after entering at
    // edge entered: every edge showing it when the tile's passthrough filter has that name,
    // otherwise the arc of neighbouring edges around entered (clockwise first).
    static std::vector<Point> EdgeRun(const ICell& cell, const Point& entered,
                                      const CellSection& section);

protected:
    // The tile at the point, or nullptr when the board holds none there.
    virtual const ICell* FindCell(const Point& point) const = 0;

private:
    // Whether first and, in `direction` from it, second face each other with sections of
    // one name that pass the query's filter.
    static bool Joined(const ICell& first, const ICell& second, const Point& direction,
                       const GridVisitorQuery& query);
    // Whether the cell's edge shows a section that passes the query's filter and has the
    // section's name.
    static bool Faces(const ICell& cell, const Point& edge, const CellSection& section,
                      const GridVisitorQuery& query);
};

}  // namespace Data
