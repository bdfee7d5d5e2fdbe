/*
 * Keeps a count per point of how many tiles offer it; a point is a candidate while its count is
 * above zero. Update tries to ask again only around the noted points and falls back to a full
 * rebuild when the notes cannot explain the board.
 */
#include "Systems/CellPlaceSystem/FreeSlotCandidates.h"

#include <algorithm>
#include <unordered_set>

#include "Entities/Cell/CellBehaviour.h"

bool FreeSlotCandidates::HoldsTile(const Board& board, const Data::Point& point) {
    return board.CellExists(point) && board.Get(point) != nullptr;
}

void FreeSlotCandidates::Update(const Board& board, ICellPlaceRulesSystem& rules,
                                std::int32_t radiusNow) {
    changed.clear();
    if (!valid || radius != radiusNow || !UpdateAround(board, rules)) {
        radius = radiusNow;
        Rebuild(board, rules);
    }
    noted.clear();
}

void FreeSlotCandidates::Rebuild(const Board& board, ICellPlaceRulesSystem& rules) {
    tiles.clear();
    offers.clear();
    changed.clear();
    ++fullRebuilds;
    for (const auto& [point, cell] : board)
        if (cell != nullptr) Ask(board, rules, point);
    // Asking from nothing lists the points as changed, so the list is emptied again; a rebuild is
    // announced through its counter instead.
    changed.clear();
    valid = true;
}

bool FreeSlotCandidates::UpdateAround(const Board& board, ICellPlaceRulesSystem& rules) {
    std::vector<Data::Point> centres;
    std::unordered_set<Data::Point> seen;
    for (const Data::Point& point : noted) {
        if (!HoldsTile(board, point)) return false;
        if (seen.insert(point).second) centres.push_back(point);
    }
    // Tiles known before plus newly noted ones must equal the board's count. With 10 known and one
    // new note, 11 passes, while 12 means a tile came without a note. A replaced tile adds
    // nothing.
    std::size_t known = tiles.size();
    for (const Data::Point& centre : centres) known += tiles.contains(centre) ? 0 : 1;
    if (known != board.Count()) return false;

    // Every tile within reach of a changed point is asked again.
    const std::int32_t reach = radius + 1;
    std::unordered_set<Data::Point> asked;
    for (const Data::Point& centre : centres) {
        // Walks a hexagon in axial coordinates. With radius 1 the reach is 2: dx = -2 gives dy 0
        // to 2, dx = 0 gives -2 to 2, 19 points in all.
        for (std::int32_t dx = -reach; dx <= reach; ++dx) {
            for (std::int32_t dy = std::max(-reach, -dx - reach);
                 dy <= std::min(reach, -dx + reach); ++dy) {
                const Data::Point point(centre.x + dx, centre.y + dy);
                if (HoldsTile(board, point) && asked.insert(point).second) Ask(board, rules, point);
            }
        }
    }
    return true;
}

void FreeSlotCandidates::Ask(const Board& board, ICellPlaceRulesSystem& rules,
                             const Data::Point& tilePoint) {
    // The tile's old offer is withdrawn before the new one is counted. A point that only this tile
    // offers, before and after, goes 1, 0, 1 and is listed as changed twice although it is still a
    // candidate.
    std::vector<Data::Point>& offered = tiles[tilePoint];
    for (const Data::Point& point : offered) {
        auto found = offers.find(point);
        if (--found->second == 0) {
            offers.erase(found);
            changed.push_back(point);
        }
    }
    offered = rules.GetAvailablePlaces(*board.Get(tilePoint), radius, false);
    for (const Data::Point& point : offered)
        if (offers[point]++ == 0) changed.push_back(point);
}
