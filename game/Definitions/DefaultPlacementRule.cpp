/*
 * Answers where a tile may go by handing a "is this point free" test to the searches in
 * FreePoints. Both overloads search the board passed in, not the one stored through
 * SetGridBehaviour.
 */
#include "Definitions/DefaultPlacementRule.h"

#include "Data/FreePoints.h"
#include "Entities/Grid/GridBehaviour.h"

namespace {

// The returned test holds a reference to the board, so it must not outlive it; here it lasts only
// for one search.
FreePoints::IsFree FreeOn(const GridBehaviour& board) {
    return [&board](const Data::Point& p) {
        // A point counts as free when the grid has no cell there or holds a null one; Get is
        // reached only for cells that exist.
        return !board.Grid().CellExists(p) || board.Grid().Get(p) == nullptr;
    };
}

}  // namespace

std::vector<Data::Point> DefaultPlacementRule::GetAvailablePlaces(const ::GridBehaviour& board,
                                                                  const Data::Point& point) const {
    return FreePoints::Neighbors(FreeOn(board), point);
}

std::vector<Data::Point> DefaultPlacementRule::GetAvailablePlaces(const ::GridBehaviour& board,
                                                                  const Data::Point& point,
                                                                  std::int32_t radius) const {
    return FreePoints::Within(FreeOn(board), point, radius);
}

std::shared_ptr<DefaultPlacementRule> DefaultPlacementRule::Read(const Runtime::AssetReader&) {
    return std::make_shared<DefaultPlacementRule>();
}
