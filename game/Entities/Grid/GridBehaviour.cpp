/*
 * Places tiles on the board and answers region queries from kept walks. RegionThrough first drops
 * outdated walks, then looks for one with the same point, joined neighbours and section name, and
 * walks the grid only when none matches.
 */
#include "Entities/Grid/GridBehaviour.h"

#include "Definitions/CellSection.h"
#include "Runtime/Core/Errors.h"
#include "Runtime/Scene/SceneObject.h"

CellBehaviour* GridBehaviour::AddCell(const Data::Point& point, CellBehaviour* cell) {
    if (cell == nullptr)
        throw Runtime::EmptyReferenceError("A board takes tiles, not empty references");
    grid.Put(point, cell);
    // Point, position, parent and scale are all set before OnCellAdded is raised, so subscribers
    // see the tile in place.
    cell->SetPoint(point);
    Runtime::SceneObject& tile = cell->Owner();
    tile.SetPosition(CellToPixel(point));
    tile.SetParent(&Owner(), true);
    tile.SetLocalScale(Runtime::Vector3(1.0f));
    OnCellAdded.Raise(cell);
    return cell;
}

Runtime::Vector3 GridBehaviour::CellToPixel(std::int32_t x, std::int32_t y) const {
    constexpr float sqrt3 = 1.7320508f;
    const float s = cellSize;
    const float fx = static_cast<float>(x);
    const float fy = static_cast<float>(y);
    // With cellSize 0.5, cell (1, 0) lands at x 0.75 and z about -0.433, half a row along.
    return {1.5f * s * fx, 0.0f, -(sqrt3 * s * fy + sqrt3 * s * fx * 0.5f)};
}

const std::vector<GridBehaviour::RegionMember>& GridBehaviour::RegionThrough(
    const Data::Point& point, const CellSection& section) {
    // Erasing a walk destroys its member list, and with it any reference to that list returned
    // earlier.
    std::erase_if(walkedRegions, [this](const WalkedRegion& walked) {
        return !grid.UnchangedSinceExceptAt(walked.walkedAt, walked.point);
    });
    const Data::GridVisitorQuery query{&section};
    // Bit d stands for direction d: neighbours joined in directions 0 and 2 give 1 + 4 = 5.
    std::uint8_t joined = 0;
    const auto& directions = CellSection::Directions();
    for (std::size_t d = 0; d < directions.size(); ++d)
        if (visitor.AreConnected(point, point + directions[d], query))
            joined |= static_cast<std::uint8_t>(1u << d);
    for (const WalkedRegion& walked : walkedRegions)
        if (walked.point == point && walked.joined == joined &&
            walked.sectionName == section.Name())
            return walked.members;
    WalkedRegion& walked =
        walkedRegions.emplace_back(WalkedRegion{point, section.Name(), joined, grid.Changes(), {}});
    // The tile is taken while the walk has just read its entry, not later by each reader.
    visitor.VisitRegion(point, query, [&](const Data::Point& member, const ICell&, auto) {
        walked.members.push_back({member, grid.Get(member)});
    });
    return walked.members;
}
