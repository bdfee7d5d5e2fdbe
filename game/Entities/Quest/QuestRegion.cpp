#include "Entities/Quest/QuestRegion.h"

#include <algorithm>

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
    // Only a tile put on an open point can join the region or close one of its edges. One
    // such tile is taken in where the walk finds it; after several, the walk is made again.
    std::vector<Data::Point> filled;
    for (const Data::Point& point : openPoints)
        if (walker.TileAt(point) != nullptr) filled.push_back(point);
    if (filled.size() == 1)
        Extend(walker, filled[0]);
    else if (!filled.empty())
        Walk(walker);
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
    discovery.clear();
    Add(walker, NoFinder, questTile->Point());
    std::vector<std::pair<std::size_t, std::size_t>> steps;
    StepOn(walker, 0, steps, 0);
}

void QuestRegion::StepOn(Walker& walker, std::size_t first,
                         std::vector<std::pair<std::size_t, std::size_t>>& steps,
                         std::size_t count) {
    // Each step first claims every joined tile beside it that no step has found yet, in the
    // order of its edges, and only then steps into the first of them: depth first. So the
    // claims join the discovery order in the order they are made.
    auto stepInto = [&](std::size_t index) {
        const Data::Point at = members[index].point;
        members[index].step = count++;
        members[index].firstFound = discovery.size();
        // By index: adding members moves them.
        for (std::size_t edge = 0; edge < members[index].through.size(); ++edge) {
            const Data::Point next = at + members[index].through[edge];
            if (memberAt.contains(next) || !walker.Joined(at, next)) continue;
            const std::size_t found = Add(walker, index, next);
            members[index].found.push_back(found);
            discovery.push_back(found);
        }
        steps.emplace_back(index, 0);
    };
    stepInto(first);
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
    CollectOpenPoints();
}

void QuestRegion::WalkOnFrom(Walker& walker, std::size_t added, std::size_t place,
                             std::size_t stepAt) {
    // The walk is the same as before up to the step into the new tile: every tile claimed
    // by an earlier step keeps its finder and its edges, and the steps before stay as they
    // were. What the later steps claimed is let go and claimed again by walking on.
    std::vector<std::size_t> renumbered(members.size(), NoFinder);
    std::vector<Member> kept;
    kept.reserve(members.size());
    for (std::size_t index = 0; index < members.size(); ++index) {
        Member& member = members[index];
        if (index != 0 && members[member.finder].step >= stepAt) continue;
        renumbered[index] = kept.size();
        kept.push_back(std::move(member));
    }
    members = std::move(kept);
    memberAt.clear();
    for (std::size_t index = 0; index < members.size(); ++index) {
        Member& member = members[index];
        memberAt.emplace(member.point, index);
        if (member.finder != NoFinder) member.finder = renumbered[member.finder];
        if (member.step >= stepAt) member.found.clear();
        for (std::size_t& found : member.found) found = renumbered[found];
    }
    added = renumbered[added];
    std::erase_if(discovery, [&](std::size_t& index) {
        index = renumbered[index];
        return index == NoFinder;
    });
    low = high = members[0].point;
    for (const Member& member : members) {
        low = {std::min(low.x, member.point.x), std::min(low.y, member.point.y)};
        high = {std::max(high.x, member.point.x), std::max(high.y, member.point.y)};
    }
    const std::size_t finder = members[added].finder;
    const std::size_t finderStep = members[finder].step;
    // The finder claims the new tile in its place, so the claims of the steps after its own
    // come one later in the discovery order.
    members[finder].found.insert(members[finder].found.begin() + static_cast<std::ptrdiff_t>(place),
                                 added);
    discovery.insert(
        discovery.begin() + static_cast<std::ptrdiff_t>(members[finder].firstFound + place), added);
    for (Member& member : members)
        if (member.step > finderStep && member.step < stepAt) ++member.firstFound;
    // The steps still open when the walk steps into the new tile: its finder and the
    // finder's finders, outermost first, each at the claim after the one on the way down.
    std::vector<std::pair<std::size_t, std::size_t>> steps;
    for (std::size_t below = added; members[below].finder != NoFinder;
         below = members[below].finder) {
        const std::vector<std::size_t>& found = members[members[below].finder].found;
        steps.emplace_back(
            members[below].finder,
            static_cast<std::size_t>(std::find(found.begin(), found.end(), below) - found.begin()) +
                1);
    }
    std::reverse(steps.begin(), steps.end());
    StepOn(walker, added, steps, stepAt);
}

void QuestRegion::Extend(Walker& walker, const Data::Point& point) {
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
        return;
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

    // When its step claims nothing (every tile it is joined to on its way through was found
    // by an earlier step), the walk goes on as before. Otherwise it goes on differently from
    // there, and is walked on from that step.
    const std::size_t index = Add(walker, finder, point);
    for (const Data::Point& direction : members.back().through) {
        const Data::Point next = point + direction;
        if (!walker.Joined(point, next)) continue;
        auto found = memberAt.find(next);
        if (found != memberAt.end() &&
            (found->second == 0 || members[members[found->second].finder].step < stepAt))
            continue;  // claimed already (the quest tile is where the walk starts)
        WalkOnFrom(walker, index, place, stepAt);
        return;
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
