// The candidate points for free slots: every point that the placement rules offer within
// the radius of some tile of the board. Each tile's offer is kept, so after a placement
// only the tiles near the new one are asked again (the rules look no further than the
// radius plus one step from a tile), and Changed() tells which points became or stopped
// being candidates, so that what is kept per point elsewhere can follow.
//   candidates.NoteChanged(point);   // a tile was put there
//   candidates.Update(grid, rules, radius);   if (candidates.Contains(p)) ...
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "Data/HashGrid.h"
#include "Data/Point.h"
#include "Systems/CellPlaceRulesSystem/ICellPlaceRulesSystem.h"

class CellBehaviour;

class FreeSlotCandidates {
public:
    using Board = Data::HashGrid<CellBehaviour*>;

    // A tile was put at the point (new or replaced) since the last Update.
    void NoteChanged(const Data::Point& point) { noted.push_back(point); }
    // Forget every kept offer: the next Update asks about every tile.
    void Invalidate() { valid = false; }

    // Brings the candidates up to the board as it is now. Tiles put on the board without a
    // NoteChanged, or removed from it, are noticed by the count of tiles and answered by
    // asking about every tile again.
    void Update(const Board& board, ICellPlaceRulesSystem& rules, std::int32_t radius);

    bool Contains(const Data::Point& point) const { return offers.contains(point); }
    // Every candidate, with the number of tiles that offer it.
    const std::unordered_map<Data::Point, std::uint32_t>& Points() const { return offers; }
    // The points that became or stopped being candidates in the last Update (some twice);
    // after an Update that asked about every tile, see FullRebuilds instead.
    const std::vector<Data::Point>& Changed() const { return changed; }
    // Counts the Updates that had to ask about every tile; whatever was kept about the
    // candidates elsewhere is stale when it moves.
    std::uint64_t FullRebuilds() const { return fullRebuilds; }

private:
    void Rebuild(const Board& board, ICellPlaceRulesSystem& rules);
    bool UpdateAround(const Board& board, ICellPlaceRulesSystem& rules);
    void Ask(const Board& board, ICellPlaceRulesSystem& rules, const Data::Point& tilePoint);
    static bool HoldsTile(const Board& board, const Data::Point& point);

    bool valid = false;
    std::uint64_t fullRebuilds = 0;
    std::int32_t radius = 0;
    std::vector<Data::Point> noted;
    std::vector<Data::Point> changed;
    // What the rules offered around each tile when last asked.
    std::unordered_map<Data::Point, std::vector<Data::Point>> tiles;
    std::unordered_map<Data::Point, std::uint32_t> offers;
};
