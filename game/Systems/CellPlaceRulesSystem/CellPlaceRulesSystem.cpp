/*
 * Answers where a tile may go and how it may turn by reading the board, which it never changes.
 * The place queries fetch the board anew on each call and share IsFree as their test of a point;
 * rotations are left to a RotationRules object built in Initialize, so that must run before
 * GetAvailableRotations.
 */
#include "Systems/CellPlaceRulesSystem/CellPlaceRulesSystem.h"

#include <algorithm>

#include "Core/Engine.h"
#include "Data/FreePoints.h"
#include "Runtime/Core/Errors.h"

void CellPlaceRulesSystem::OnAdded() { gridCreateSystem = &GetEngine().Get<IGridCreateSystem>(); }

void CellPlaceRulesSystem::Initialize() {
    // The rules keep a reference to this board's grid, not a copy, so the board must outlive them.
    rotationRules = std::make_unique<RotationRules<CellBehaviour>>(Board().Grid());
}

GridBehaviour& CellPlaceRulesSystem::Board() const {
    GridBehaviour* board = gridCreateSystem ? gridCreateSystem->Grid() : nullptr;
    if (board == nullptr)
        throw Runtime::EmptyReferenceError("The placement rules have no board to work on");
    return *board;
}

bool CellPlaceRulesSystem::IsFree(const Data::Point& point) const {
    const auto& grid = Board().Grid();
    // A point the grid does not hold counts as free too; asking CellExists first means Get is only
    // called for points that exist.
    return !grid.CellExists(point) || grid.Get(point) == nullptr;
}

std::vector<Data::Point> CellPlaceRulesSystem::GetAvailablePlaces(const ICell& cell,
                                                                  bool /*ignoreSelfConnected*/) {
    const Data::Point point = cell.Point();
    if (IsFree(point)) return {point};
    std::vector<Data::Point> free;
    for (const auto& entry : cell.Sections().Entries()) {
        // The keys are offsets from the tile: one at (2, 3) with a section keyed (1, 0) has its
        // neighbour at (3, 3).
        const Data::Point neighbor = point + entry.Key;
        if (IsFree(neighbor)) free.push_back(neighbor);
    }
    return free;
}

std::vector<Data::Point> CellPlaceRulesSystem::GetAvailablePlaces(const ICell& cell,
                                                                  std::int32_t radius,
                                                                  bool ignoreSelfConnected) {
    std::vector<Data::Point> candidates = FreePoints::Within(
        [this](const Data::Point& p) { return IsFree(p); }, cell.Point(), radius);
    if (ignoreSelfConnected) return candidates;
    const auto& own = cell.RawSections();
    Data::IGridVisitor& visitor = Board().GridVisitor();
    // One strict section that the tile lacks is enough to drop the point. Sections are compared by
    // address, so the tile must carry the very same section object; which way it would have to
    // turn is not looked at here.
    std::erase_if(candidates, [&](const Data::Point& candidate) {
        for (const auto& facing : visitor.GetNeighborSections(candidate)) {
            const CellSection* section = facing.Value;
            if (section != nullptr && section->SelfConnectedOnly() &&
                std::find(own.begin(), own.end(), section) == own.end())
                return true;
        }
        return false;
    });
    return candidates;
}

std::vector<std::int32_t> CellPlaceRulesSystem::GetAvailableRotations(const ICell& cell) {
    if (!rotationRules)
        throw Runtime::InvalidOperationError("The placement rules are not initialised");
    return rotationRules->GetAvailableRotations(cell);
}
