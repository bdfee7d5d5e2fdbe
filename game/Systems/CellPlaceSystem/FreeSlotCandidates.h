// The candidate points for free slots: for every tile of the board, in the board's order,
// the points the placement rules offer within the radius of it, joined without repeats in
// order of first appearance. Each tile's offer is kept, so after a placement only the
// tiles near the new one are asked again (the rules look no further than the radius plus
// one step from a tile); the joined order is kept by ranking every point by its first
// offer (tile order, then place in that tile's offer).
//   candidates.NoteChanged(point);   // a tile was put there
//   for (const Data::Point& p : candidates.Collect(grid, rules, radius)) ...
#pragma once

#include <cstdint>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Data/HashGrid.h"
#include "Data/Point.h"
#include "Systems/CellPlaceRulesSystem/ICellPlaceRulesSystem.h"

class CellBehaviour;

class FreeSlotCandidates {
public:
    using Board = Data::HashGrid<CellBehaviour*>;

    // A tile was put at the point (new or replaced) since the last Collect.
    void NoteChanged(const Data::Point& point) { changed.push_back(point); }
    // Forget every kept offer: the next Collect asks about every tile.
    void Invalidate() { valid = false; }

    // The candidates for the board as it is now. Tiles put on the board without a
    // NoteChanged, or removed from it, are noticed by the count of tiles and answered by
    // asking about every tile again.
    const std::vector<Data::Point>& Collect(const Board& board, ICellPlaceRulesSystem& rules,
                                            std::int32_t radius);
    // Counts the Collects that had to ask about every tile; whatever was kept about the
    // board elsewhere is stale when it moves.
    std::uint64_t FullRebuilds() const { return fullRebuilds; }

private:
    // Where a point was offered: the offering tile's rank in the board's order, then the
    // point's place in that tile's offer.
    using Offer = std::pair<std::uint64_t, std::uint32_t>;
    struct Tile {
        std::uint64_t order = 0;
        std::vector<Data::Point> offered;
    };

    void Rebuild(const Board& board, ICellPlaceRulesSystem& rules);
    bool Update(const Board& board, ICellPlaceRulesSystem& rules);
    void Ask(const Board& board, ICellPlaceRulesSystem& rules, const Data::Point& tilePoint,
             Tile& tile);
    void AddOffer(const Data::Point& point, const Offer& offer);
    void RemoveOffer(const Data::Point& point, const Offer& offer);
    static bool HoldsTile(const Board& board, const Data::Point& point);

    bool valid = false;
    std::uint64_t fullRebuilds = 0;
    std::int32_t radius = 0;
    std::uint64_t nextOrder = 0;
    std::vector<Data::Point> changed;
    std::unordered_map<Data::Point, Tile> tiles;
    // Every point's offers, sorted, the first one first.
    std::unordered_map<Data::Point, std::vector<Offer>> offers;
    // Each offered point under its first offer: the joined order. An offer names one
    // point only, so offers alone order the entries.
    struct ByOffer {
        bool operator()(const std::pair<Offer, Data::Point>& a,
                        const std::pair<Offer, Data::Point>& b) const {
            return a.first < b.first;
        }
    };
    std::set<std::pair<Offer, Data::Point>, ByOffer> ranking;
    std::vector<Data::Point> result;
};
