#include "Entities/Quest/QuestRegion.h"

#include <algorithm>
#include <numeric>

#include "Data/GridVisitorBase.h"
#include "Data/GridVisitorQuery.h"
#include "Definitions/CellSection.h"
#include "Entities/Cell/CellBehaviour.h"
#include "Entities/Grid/GridBehaviour.h"
#include "Systems/CellPlaceRulesSystem/ICellPlaceRulesSystem.h"

namespace {

const std::vector<Data::Point>& AllDirections() {
    static const std::vector<Data::Point> directions(CellSection::Directions().begin(),
                                                     CellSection::Directions().end());
    return directions;
}

bool Contains(const std::vector<Data::Point>& points, const Data::Point& point) {
    return std::find(points.begin(), points.end(), point) != points.end();
}

std::size_t IndexOf(const std::vector<Data::Point>& points, const Data::Point& point) {
    return static_cast<std::size_t>(std::find(points.begin(), points.end(), point) -
                                    points.begin());
}

}  // namespace

// What a step of the walk works with: the board, its walks and the placement rules.
struct QuestRegion::Walker {
    GridBehaviour& board;
    const CellSection& section;
    ICellPlaceRulesSystem& rules;
    Data::GridVisitorQuery query{&section};

    const CellBehaviour* TileAt(const Data::Point& point) const {
        CellBehaviour* const* tile = board.Grid().TryGet(point);
        return tile ? *tile : nullptr;
    }
    bool Joined(const Data::Point& from, const Data::Point& to) const {
        return board.GridVisitor().AreConnected(from, to, query);
    }
};

void QuestRegion::AddOpenPoints(const ICell& tile, const std::vector<Data::Point>& through,
                                const CellSection& section, ICellPlaceRulesSystem& rules,
                                std::vector<Data::Point>& open,
                                std::unordered_set<Data::Point>* seen) {
    const std::size_t start = open.size();
    auto isNew = [&](const Data::Point& place) {
        if (seen != nullptr) return seen->insert(place).second;
        return std::find(open.begin() + static_cast<std::ptrdiff_t>(start), open.end(), place) ==
               open.end();
    };
    for (const Data::Point& place : rules.GetAvailablePlaces(tile, true)) {
        for (const auto& entry : tile.Sections().Entries()) {
            if (entry.Value == nullptr || !(tile.Point() + entry.Key == place)) continue;
            if (!Contains(through, entry.Key)) continue;
            if (entry.Value->SameAs(&section) && isNew(place)) open.push_back(place);
        }
    }
}

void QuestRegion::Update(GridBehaviour& onBoard, const CellBehaviour& tile,
                         const CellSection& regionSection, ICellPlaceRulesSystem& rules) {
    Walker walker{onBoard, regionSection, rules};
    if (board != &onBoard || questTile != &tile || section != &regionSection || members.empty() ||
        !(members[0].point == tile.Point())) {
        board = &onBoard;
        questTile = &tile;
        section = &regionSection;
        Walk(walker);
        boardChanges = onBoard.Grid().Changes();
        return;
    }
    if (onBoard.Grid().Changes() == boardChanges) return;
    boardChanges = onBoard.Grid().Changes();
    // Only a tile put on an open point can join the region or close one of its edges.
    std::vector<Data::Point> filled;
    for (const Data::Point& point : openPoints)
        if (walker.TileAt(point) != nullptr) filled.push_back(point);
    for (const Data::Point& point : filled) {
        if (!Extend(walker, point)) {
            Walk(walker);
            return;
        }
    }
}

std::size_t QuestRegion::Add(Walker& walker, std::size_t finder, const Data::Point& point) {
    const std::size_t index = members.size();
    Member member;
    member.point = point;
    member.finder = finder;
    const CellBehaviour& tile = *walker.TileAt(point);
    if (finder == NoFinder) {
        member.through = AllDirections();
    } else {
        // The region runs on through the edges around the one it came in by (or through the
        // whole tile when it carries the section across).
        const Data::Point entered = members[finder].point - point;
        member.through =
            Data::GridVisitorBase::EdgeRun(tile, entered, **tile.Sections().Find(entered));
    }
    // A point that holds a tile is never free: a tile whose edges of the section all face
    // tiles has no open point, and the rules need not be asked.
    bool facesAnEmptyPoint = false;
    for (const Data::Point& edge : member.through) {
        const CellSection* const* shown = tile.Sections().Find(edge);
        if (shown && *shown && (*shown)->SameAs(&walker.section) &&
            walker.TileAt(point + edge) == nullptr)
            facesAnEmptyPoint = true;
    }
    if (facesAnEmptyPoint)
        AddOpenPoints(tile, member.through, walker.section, walker.rules, member.open, nullptr);
    members.push_back(std::move(member));
    memberAt.emplace(point, index);
    if (index == 0) low = high = point;
    low = {std::min(low.x, point.x), std::min(low.y, point.y)};
    high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    return index;
}

void QuestRegion::Walk(Walker& walker) {
    members.clear();
    memberAt.clear();
    Add(walker, NoFinder, questTile->Point());
    // Each step first claims every joined tile beside it that no step has found yet, in the
    // order of its edges, and only then steps into the first of them: depth first. So the
    // members are added in the order they are found.
    std::vector<std::pair<std::size_t, std::size_t>> steps;  // member, next found to step into
    std::size_t count = 0;
    auto stepInto = [&](std::size_t index) {
        const Data::Point at = members[index].point;
        members[index].step = count++;
        members[index].firstFound = members.size() - 1;
        // By index: adding members moves them.
        for (std::size_t edge = 0; edge < members[index].through.size(); ++edge) {
            const Data::Point next = at + members[index].through[edge];
            if (memberAt.contains(next) || !walker.Joined(at, next)) continue;
            const std::size_t found = Add(walker, index, next);
            members[index].found.push_back(found);
        }
        steps.emplace_back(index, 0);
    };
    stepInto(0);
    while (!steps.empty()) {
        const auto [index, next] = steps.back();
        Member& member = members[index];
        if (next == member.found.size()) {
            member.stepsInside = count - member.step;
            steps.pop_back();
            continue;
        }
        ++steps.back().second;
        stepInto(member.found[next]);
    }
    discovery.resize(members.size() - 1);
    std::iota(discovery.begin(), discovery.end(), 1);
    CollectOpenPoints();
}

bool QuestRegion::Extend(Walker& walker, const Data::Point& point) {
    // The point is no longer free.
    for (const Data::Point& direction : CellSection::Directions()) {
        auto beside = memberAt.find(point + direction);
        if (beside != memberAt.end()) std::erase(members[beside->second].open, point);
    }
    // The walk reaches the new tile from the first step beside it that leaves towards it.
    std::size_t finder = NoFinder;
    for (const Data::Point& direction : CellSection::Directions()) {
        auto beside = memberAt.find(point + direction);
        if (beside == memberAt.end()) continue;
        const Member& member = members[beside->second];
        if (!Contains(member.through, Data::Point() - direction) ||
            !walker.Joined(member.point, point))
            continue;
        if (finder == NoFinder || member.step < members[finder].step) finder = beside->second;
    }
    if (finder == NoFinder) {
        TakeOpenPoint(point, NoFinder);
        return true;
    }

    // Where the step claims it among the tiles it found, and so when the walk steps into it.
    const Member& from = members[finder];
    const std::size_t edge = IndexOf(from.through, point - from.point);
    std::size_t place = 0;
    while (place < from.found.size() &&
           IndexOf(from.through, members[from.found[place]].point - from.point) < edge)
        ++place;
    const std::size_t stepAt =
        place < from.found.size() ? members[from.found[place]].step : from.step + from.stepsInside;

    // Its step must claim nothing: every tile it is joined to on its way through was found
    // by an earlier step. Otherwise the walk would go on differently from there.
    const std::size_t index = Add(walker, finder, point);
    for (const Data::Point& direction : members.back().through) {
        const Data::Point next = point + direction;
        if (!walker.Joined(point, next)) continue;
        auto found = memberAt.find(next);
        if (found == memberAt.end()) return false;
        if (found->second == 0) continue;  // the quest tile is where the walk starts
        const Member& other = members[found->second];
        if (members[other.finder].step >= stepAt) return false;
    }
    // It joins: its finder claims it in its place, its step comes at stepAt, and the steps
    // and claims after those move on by one.
    const std::size_t finderStep = members[finder].step;
    const std::size_t discovered = members[finder].firstFound + place;
    auto& claims = members[finder].found;
    claims.insert(claims.begin() + static_cast<std::ptrdiff_t>(place), index);
    discovery.insert(discovery.begin() + static_cast<std::ptrdiff_t>(discovered), index);
    std::size_t firstFound = discovery.size();
    for (std::size_t other = 0; other < index; ++other) {
        Member& member = members[other];
        if (member.step > finderStep) ++member.firstFound;
        if (member.step >= stepAt) ++member.step;
        if (member.step == stepAt + 1) firstFound = member.firstFound;
    }
    members[index].step = stepAt;
    members[index].firstFound = firstFound;
    for (std::size_t above = finder; above != NoFinder; above = members[above].finder)
        ++members[above].stepsInside;
    TakeOpenPoint(point, index);
    return true;
}

std::size_t QuestRegion::DiscoveryRank(std::size_t member) const {
    if (member == 0) return discovery.size();  // the quest tile's points come last
    const Member& finder = members[members[member].finder];
    return finder.firstFound +
           static_cast<std::size_t>(std::find(finder.found.begin(), finder.found.end(), member) -
                                    finder.found.begin());
}

void QuestRegion::TakeOpenPoint(const Data::Point& filled, std::size_t added) {
    auto erase = [this](std::size_t at) {
        openPoints.erase(openPoints.begin() + static_cast<std::ptrdiff_t>(at));
        openOwners.erase(openOwners.begin() + static_cast<std::ptrdiff_t>(at));
    };
    auto find = [this](const Data::Point& point) {
        return static_cast<std::size_t>(std::find(openPoints.begin(), openPoints.end(), point) -
                                        openPoints.begin());
    };
    if (const std::size_t at = find(filled); at < openPoints.size()) erase(at);
    if (added == NoFinder) return;
    // The new member's points stand where it stands in the discovery order, unless a member
    // found before it already brought them.
    const std::size_t rank = DiscoveryRank(added);
    std::size_t place = 0;
    while (place < openPoints.size() && DiscoveryRank(openOwners[place]) < rank) ++place;
    for (const Data::Point& point : members[added].open) {
        if (const std::size_t at = find(point); at < openPoints.size()) {
            if (at < place) continue;
            erase(at);
        }
        openPoints.insert(openPoints.begin() + static_cast<std::ptrdiff_t>(place), point);
        openOwners.insert(openOwners.begin() + static_cast<std::ptrdiff_t>(place), added);
        ++place;
    }
}

bool QuestRegion::MayChangeAt(const Data::Point& point) const {
    if (members.empty()) return true;
    if (point.x < low.x - 1 || point.x > high.x + 1 || point.y < low.y - 1 || point.y > high.y + 1)
        return false;
    for (const Data::Point& direction : CellSection::Directions())
        if (memberAt.contains(point + direction)) return true;
    return false;
}

void QuestRegion::CollectOpenPoints() {
    openPoints.clear();
    openOwners.clear();
    std::unordered_set<Data::Point> seen;
    auto addFrom = [&](std::size_t index) {
        for (const Data::Point& point : members[index].open) {
            if (!seen.insert(point).second) continue;
            openPoints.push_back(point);
            openOwners.push_back(index);
        }
    };
    for (std::size_t index : discovery) addFrom(index);
    addFrom(0);
}
