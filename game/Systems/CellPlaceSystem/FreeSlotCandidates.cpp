#include "Systems/CellPlaceSystem/FreeSlotCandidates.h"

#include <algorithm>
#include <unordered_set>

#include "Entities/Cell/CellBehaviour.h"

namespace {

// Whether a tile at `b` can change what the rules offer around a tile at `a`: the offer
// looks at free points within the radius and at the tiles next to them.
bool WithinReach(const Data::Point& a, const Data::Point& b, std::int32_t reach) {
    const std::int64_t dx = static_cast<std::int64_t>(a.x) - b.x;
    const std::int64_t dy = static_cast<std::int64_t>(a.y) - b.y;
    const std::int64_t distance = (std::llabs(dx) + std::llabs(dy) + std::llabs(dx + dy)) / 2;
    return distance <= reach;
}

}  // namespace

bool FreeSlotCandidates::HoldsTile(const Board& board, const Data::Point& point) {
    return board.CellExists(point) && board.Get(point) != nullptr;
}

const std::vector<Data::Point>& FreeSlotCandidates::Collect(const Board& board,
                                                            ICellPlaceRulesSystem& rules,
                                                            std::int32_t radiusNow) {
    if (!valid || radius != radiusNow) {
        radius = radiusNow;
        Rebuild(board, rules);
    } else if (!Update(board, rules)) {
        Rebuild(board, rules);
    }
    changed.clear();

    result.clear();
    result.reserve(ranking.size());
    for (const auto& [offer, point] : ranking) result.push_back(point);
    return result;
}

void FreeSlotCandidates::Rebuild(const Board& board, ICellPlaceRulesSystem& rules) {
    tiles.clear();
    offers.clear();
    ranking.clear();
    nextOrder = 0;
    ++fullRebuilds;
    for (const auto& [point, cell] : board) {
        if (cell == nullptr) continue;
        Tile& tile = tiles[point];
        tile.order = nextOrder++;
        Ask(board, rules, point, tile);
    }
    valid = true;
}

bool FreeSlotCandidates::Update(const Board& board, ICellPlaceRulesSystem& rules) {
    if (changed.empty()) return tiles.size() == board.Count();

    // New tiles take the next ranks in the order they were put, as the board orders them.
    std::vector<Data::Point> centres;
    std::unordered_set<Data::Point> seen;
    for (const Data::Point& point : changed) {
        if (!HoldsTile(board, point)) return false;
        if (!seen.insert(point).second) continue;
        centres.push_back(point);
        if (!tiles.contains(point)) tiles[point].order = nextOrder++;
    }
    if (tiles.size() != board.Count()) return false;

    // Every tile within reach of a changed point is asked again, in rank order.
    const std::int32_t reach = radius + 1;
    std::vector<std::pair<std::uint64_t, Data::Point>> affected;
    std::unordered_set<Data::Point> queued;
    for (const Data::Point& centre : centres) {
        for (std::int32_t dx = -reach; dx <= reach; ++dx) {
            for (std::int32_t dy = std::max(-reach, -dx - reach);
                 dy <= std::min(reach, -dx + reach); ++dy) {
                const Data::Point point(centre.x + dx, centre.y + dy);
                if (!WithinReach(point, centre, reach) || !queued.insert(point).second) continue;
                auto tile = tiles.find(point);
                if (tile != tiles.end()) affected.emplace_back(tile->second.order, point);
            }
        }
    }
    std::sort(affected.begin(), affected.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [order, point] : affected) Ask(board, rules, point, tiles[point]);
    return true;
}

void FreeSlotCandidates::Ask(const Board& board, ICellPlaceRulesSystem& rules,
                             const Data::Point& tilePoint, Tile& tile) {
    for (std::uint32_t i = 0; i < tile.offered.size(); ++i)
        RemoveOffer(tile.offered[i], {tile.order, i});
    tile.offered = rules.GetAvailablePlaces(*board.Get(tilePoint), radius, false);
    for (std::uint32_t i = 0; i < tile.offered.size(); ++i)
        AddOffer(tile.offered[i], {tile.order, i});
}

void FreeSlotCandidates::AddOffer(const Data::Point& point, const Offer& offer) {
    std::vector<Offer>& at = offers[point];
    auto place = std::lower_bound(at.begin(), at.end(), offer);
    const bool first = place == at.begin();
    if (first && !at.empty()) ranking.erase({at.front(), point});
    at.insert(place, offer);
    if (first) ranking.insert({offer, point});
}

void FreeSlotCandidates::RemoveOffer(const Data::Point& point, const Offer& offer) {
    auto found = offers.find(point);
    if (found == offers.end()) return;
    std::vector<Offer>& at = found->second;
    auto place = std::lower_bound(at.begin(), at.end(), offer);
    if (place == at.end() || *place != offer) return;
    const bool first = place == at.begin();
    if (first) ranking.erase({offer, point});
    at.erase(place);
    if (at.empty()) {
        offers.erase(found);
    } else if (first) {
        ranking.insert({at.front(), point});
    }
}
