#include "Entities/Quest/QuestRegion.h"

#include <algorithm>
#include <iterator>
#include <limits>

#include "Data/GridVisitorBase.h"
#include "Data/GridVisitorQuery.h"
#include "Definitions/CellSection.h"
#include "Entities/Cell/CellBehaviour.h"
#include "Entities/Grid/GridBehaviour.h"
#include "Systems/CellPlaceRulesSystem/ICellPlaceRulesSystem.h"

namespace {

const Data::Point& Direction(std::size_t number) { return CellSection::Directions()[number]; }

std::uint8_t DirectionNumber(const Data::Point& direction) {
    const auto& directions = CellSection::Directions();
    return static_cast<std::uint8_t>(std::find(directions.begin(), directions.end(), direction) -
                                     directions.begin());
}

// The direction back from a neighbour: directions three apart are opposite.
std::uint8_t Opposite(std::size_t number) { return static_cast<std::uint8_t>((number + 3) % 6); }

std::uint8_t Bit(std::size_t number) { return static_cast<std::uint8_t>(1u << number); }

// Appends the points beside `at` that the edges of the mask face, in direction order.
void AddFacedPoints(const Data::Point& at, std::uint8_t edges, std::vector<Data::Point>& points) {
    for (std::size_t number = 0; number < 6; ++number)
        if ((edges & Bit(number)) != 0) points.push_back(at + Direction(number));
}

// Puts the point into a list in point order, unless it is there already.
void InsertInOrder(std::vector<Data::Point>& points, const Data::Point& point) {
    auto place = std::lower_bound(points.begin(), points.end(), point, QuestRegion::InPointOrder);
    if (place == points.end() || !(*place == point)) points.insert(place, point);
}

// The point's place in a list in point order, or the end when it is not there.
std::vector<Data::Point>::iterator FindInOrder(std::vector<Data::Point>& points,
                                               const Data::Point& point) {
    auto place = std::lower_bound(points.begin(), points.end(), point, QuestRegion::InPointOrder);
    return place != points.end() && *place == point ? place : points.end();
}

template <typename T, std::size_t N>
void InsertAt(std::array<T, N>& items, std::uint8_t& count, std::size_t place, T item) {
    std::copy_backward(items.begin() + static_cast<std::ptrdiff_t>(place), items.begin() + count,
                       items.begin() + count + 1);
    items[place] = item;
    ++count;
}

}  // namespace

// What a step of the walk works with: the board and its walks.
struct QuestRegion::Walker {
    GridBehaviour& board;
    const CellSection& section;
    Data::GridVisitorQuery query{&section};
    std::vector<Index> fresh;       // the members whose edges were read from the board
    std::vector<Data::Point> gone;  // open points of members read again

    const CellBehaviour* TileAt(const Data::Point& point) const {
        CellBehaviour* const* tile = board.Grid().TryGet(point);
        return tile ? *tile : nullptr;
    }
    bool Joined(const Data::Point& from, const Data::Point& to) const {
        return board.GridVisitor().AreConnected(from, to, query);
    }
};

std::uint8_t QuestRegion::Edges(const std::vector<Data::Point>& directions) {
    std::uint8_t edges = 0;
    for (const Data::Point& direction : directions) edges |= Bit(DirectionNumber(direction));
    return edges;
}

namespace {

// The edges in `through` of the tile that show the section and face a free point.
std::uint8_t OpenEdges(const ICell& tile, std::uint8_t through, const CellSection& section,
                       ICellPlaceRulesSystem& rules) {
    std::uint8_t open = 0;
    for (const Data::Point& place : rules.GetAvailablePlaces(tile, true)) {
        for (const auto& entry : tile.Sections().Entries()) {
            if (entry.Value == nullptr || !(tile.Point() + entry.Key == place)) continue;
            const std::uint8_t edge = Bit(DirectionNumber(entry.Key));
            if ((through & edge) != 0 && entry.Value->SameAs(&section)) open |= edge;
        }
    }
    return open;
}

}  // namespace

void QuestRegion::AddOpenPoints(const ICell& tile, std::uint8_t through, const CellSection& section,
                                ICellPlaceRulesSystem& rules, std::vector<Data::Point>& open) {
    AddFacedPoints(tile.Point(), OpenEdges(tile, through, section, rules), open);
}

void QuestRegion::SortPoints(std::vector<Data::Point>& points) {
    std::sort(points.begin(), points.end(), InPointOrder);
    points.erase(std::unique(points.begin(), points.end()), points.end());
}

bool QuestRegion::IsRegionOf(const GridBehaviour& onBoard, const CellBehaviour& tile,
                             const CellSection& regionSection) const {
    return board == &onBoard && questTile == &tile && section == &regionSection &&
           !members.empty() && members[0].point == tile.Point();
}

bool QuestRegion::UpToDate(const GridBehaviour& onBoard, const CellBehaviour& tile,
                           const CellSection& regionSection) const {
    return IsRegionOf(onBoard, tile, regionSection) && boardChanges == onBoard.Grid().Changes();
}

void QuestRegion::Update(GridBehaviour& onBoard, const CellBehaviour& tile,
                         const CellSection& regionSection, std::optional<Data::Point> placed) {
    Walker walker{onBoard, regionSection, {&regionSection}, {}, {}};
    if (!IsRegionOf(onBoard, tile, regionSection)) {
        board = &onBoard;
        questTile = &tile;
        section = &regionSection;
        Walk(walker);
        boardChanges = onBoard.Grid().Changes();
        return;
    }
    const std::uint64_t since = boardChanges;
    if (onBoard.Grid().Changes() == since) return;
    boardChanges = onBoard.Grid().Changes();
    // Only a tile put on an open point can join the region or close one of its edges. One
    // such tile is taken in where the walk finds it; after several, the walk is made again.
    std::vector<Data::Point> filled;
    if (placed && onBoard.Grid().UnchangedSinceExceptAt(since, *placed)) {
        if (FindInOrder(openPoints, *placed) != openPoints.end() &&
            walker.TileAt(*placed) != nullptr)
            filled.push_back(*placed);
    } else {
        for (const Data::Point& point : openPoints)
            if (walker.TileAt(point) != nullptr) filled.push_back(point);
    }
    if (filled.size() == 1)
        Extend(walker, filled[0]);
    else if (!filled.empty())
        Walk(walker);
}

QuestRegion::Index QuestRegion::Add(Walker& walker, Index finder, const Data::Point& point) {
    const Index index = static_cast<Index>(members.size());
    // During a walk on: the tile let go there is found again in its own place.
    if (const Index* at = memberAt.Find(point)) {
        const Index kept = *at;
        Member& member = members[kept];
        if (member.finder != finder) {
            // Found from another tile, it may run through other edges.
            AddFacedPoints(point, member.open, walker.gone);
            member.finder = finder;
            ReadEdges(walker, member);
            walker.fresh.push_back(kept);
        }
        member.letGo = false;
        member.foundCount = 0;
        Enclose(point);
        return kept;
    }
    memberAt.Put(point, index);
    Member member;
    member.point = point;
    member.finder = finder;
    ReadEdges(walker, member);
    members.push_back(member);
    walker.fresh.push_back(index);
    if (index == 0) low = high = point;
    Enclose(point);
    return index;
}

void QuestRegion::Enclose(const Data::Point& point) {
    low = {std::min(low.x, point.x), std::min(low.y, point.y)};
    high = {std::max(high.x, point.x), std::max(high.y, point.y)};
}

void QuestRegion::ReadEdges(Walker& walker, Member& member) const {
    const Data::Point point = member.point;
    const CellBehaviour& tile = *walker.TileAt(point);
    member.throughCount = 0;
    member.open = 0;
    member.joined = 0;
    if (member.finder == NoFinder) {
        for (std::uint8_t number = 0; number < 6; ++number) member.through[number] = number;
        member.throughCount = 6;
    } else {
        // The region runs on through the edges around the one it came in by (or through the
        // whole tile when it carries the section across).
        const Data::Point entered = members[member.finder].point - point;
        member.throughCount = Data::GridVisitorBase::EdgeRun(
            tile, DirectionNumber(entered), **tile.Sections().Find(entered), member.through);
    }
    // An edge of the section that faces a point the board holds no tile at is open (the
    // placement rules call such a point free); one that faces a tile may be joined to it.
    for (std::size_t edge = 0; edge < member.throughCount; ++edge) {
        const std::uint8_t number = member.through[edge];
        const Data::Point beside = point + Direction(number);
        if (walker.TileAt(beside) == nullptr) {
            const CellSection* const* shown = tile.Sections().Find(Direction(number));
            if (shown && *shown && (*shown)->SameAs(&walker.section)) member.open |= Bit(number);
        } else if ((member.finder != NoFinder && beside == members[member.finder].point) ||
                   walker.Joined(point, beside)) {
            member.joined |= Bit(number);  // the edge it came in by is joined
        }
    }
}

void QuestRegion::Walk(Walker& walker) {
    members.clear();
    memberAt.Clear();
    goneCount = 0;
    Add(walker, NoFinder, questTile->Point());
    std::vector<std::pair<Index, Index>> steps;
    StepOn(walker, 0, steps, 0);
    CollectOpenPoints();
}

void QuestRegion::StepOn(Walker& walker, Index first, std::vector<std::pair<Index, Index>>& steps,
                         Step after) {
    // The steps from here on come last in the walk: they are numbered one after another
    // with room for twice as many members as there are (and all numbered again in the rare
    // case that that is not enough).
    const Step last = std::numeric_limits<Step>::max();
    const Step gap = (last - after) / (4 * members.size() + 2 * steps.size() + 8);
    Step next = after;
    bool room = true;
    auto number = [&] {
        room = room && last - next > gap;
        next += room ? gap : 0;
        return next;
    };
    // Each step first claims every joined tile beside it that no step has found yet, in the
    // order of its edges, and only then steps into the first of them: depth first.
    auto stepInto = [&](Index index) {
        members[index].step = number();
        const Data::Point at = members[index].point;
        // By index: adding members moves them.
        for (std::size_t edge = 0; edge < members[index].throughCount; ++edge) {
            const std::uint8_t number = members[index].through[edge];
            const Data::Point next = at + Direction(number);
            if ((members[index].joined & Bit(number)) == 0) continue;
            if (const Index* found = memberAt.Find(next); found && !members[*found].letGo) continue;
            const Index found = Add(walker, index, next);
            Member& member = members[index];
            member.found[member.foundCount++] = found;
        }
        steps.emplace_back(index, 0);
    };
    stepInto(first);
    while (!steps.empty()) {
        const auto [index, claim] = steps.back();
        Member& member = members[index];
        if (claim == member.foundCount) {
            member.stepsEnd = number();
            steps.pop_back();
            continue;
        }
        ++steps.back().second;
        stepInto(member.found[claim]);
    }
    if (!room) NumberAllSteps();
}

void QuestRegion::NumberAllSteps() {
    NumberSteps(0, members.size(), 0, std::numeric_limits<Step>::max());
}

bool QuestRegion::NumberSteps(Index top, std::size_t count, Step after, Step before) {
    // Each member takes two numbers, its step and the end of the steps below it, spread
    // evenly so that many tiles can be slotted in between.
    const Step gap = (before - after) / (2 * count + 1);
    if (gap == 0) return false;
    Step next = after + gap;
    members[top].step = next;
    next += gap;
    std::vector<std::pair<Index, Index>> steps;
    if (members[top].foundCount > 0)
        steps.emplace_back(top, 0);
    else
        members[top].stepsEnd = next;
    while (!steps.empty()) {
        auto& [index, claim] = steps.back();
        Member& member = members[index];
        if (claim == member.foundCount) {
            member.stepsEnd = next;
            next += gap;
            steps.pop_back();
            continue;
        }
        const Index below = member.found[claim++];
        members[below].step = next;
        next += gap;
        steps.emplace_back(below, 0);
    }
    return true;
}

void QuestRegion::Claim(Index added, Index place) {
    Member& finder = members[members[added].finder];
    InsertAt(finder.found, finder.foundCount, place, added);
}

void QuestRegion::WalkOnFrom(Walker& walker, Index added, Index place, Step after, Step stepAt) {
    // The walk is the same as before up to the step into the new tile: every tile claimed
    // by an earlier step keeps its finder and its edges, and the steps before stay as they
    // were. What the later steps claimed is let go and claimed again by walking on.
    low = high = members[0].point;
    for (Index index = 1; index < members.size(); ++index) {
        Member& member = members[index];
        if (member.gone) continue;
        if (members[member.finder].step >= stepAt)
            member.letGo = true;
        else
            Enclose(member.point);
        if (member.step >= stepAt) member.foundCount = 0;
    }
    Claim(added, place);
    // The steps still open when the walk steps into the new tile: its finder and the
    // finder's finders, outermost first, each at the claim after the one on the way down.
    std::vector<std::pair<Index, Index>> steps;
    for (Index below = added; members[below].finder != NoFinder; below = members[below].finder) {
        const Member& above = members[members[below].finder];
        const auto claims = above.found.begin();
        steps.emplace_back(
            members[below].finder,
            static_cast<Index>(std::find(claims, claims + above.foundCount, below) - claims) + 1);
    }
    std::reverse(steps.begin(), steps.end());
    walker.fresh.clear();
    walker.gone.clear();
    StepOn(walker, added, steps, after);
    // The tiles let go and not found again have left the region.
    for (Member& member : members) {
        if (!member.letGo) continue;
        AddFacedPoints(member.point, member.open, walker.gone);
        memberAt.Erase(member.point);
        member.letGo = false;
        member.gone = true;
        member.foundCount = 0;
        ++goneCount;
    }
    // When most places are left empty, walking afresh packs the members again.
    if (goneCount > members.size() / 2)
        Walk(walker);
    else
        ReplaceOpenPoints(added, walker.fresh, std::move(walker.gone));
}

void QuestRegion::ReplaceOpenPoints(Index added, const std::vector<Index>& fresh,
                                    std::vector<Data::Point> gone) {
    std::vector<Data::Point> come;
    AddFacedPoints(members[added].point, members[added].open, come);
    for (Index index : fresh) AddFacedPoints(members[index].point, members[index].open, come);
    // More changes than points: all points collected again.
    if (gone.size() + come.size() > openPoints.size()) {
        CollectOpenPoints();
        return;
    }
    // The new tile's point is not free any more.
    gone.push_back(members[added].point);
    auto facedByAMember = [&](const Data::Point& point) {
        for (std::size_t number = 0; number < 6; ++number) {
            const Index* found = memberAt.Find(point + Direction(number));
            if (found && (members[*found].open & Bit(Opposite(number))) != 0) return true;
        }
        return false;
    };
    for (const Data::Point& point : gone)
        if (auto place = FindInOrder(openPoints, point);
            place != openPoints.end() && !facedByAMember(point))
            openPoints.erase(place);
    for (const Data::Point& point : come) InsertInOrder(openPoints, point);
}

void QuestRegion::Extend(Walker& walker, const Data::Point& point) {
    // The point is no longer free, and the members beside it may be joined to it. The walk
    // reaches the new tile from the first step beside it that leaves towards it.
    Index finder = NoFinder;
    std::size_t edge = 0;  // where in the finder's edges it leaves towards the new tile
    for (std::size_t number = 0; number < 6; ++number) {
        const Index* beside = memberAt.Find(point + Direction(number));
        if (!beside) continue;
        Member& member = members[*beside];
        const std::uint8_t back = Opposite(number);
        member.open &= static_cast<std::uint8_t>(~Bit(back));
        const auto through = member.through.begin();
        const std::size_t at = static_cast<std::size_t>(
            std::find(through, through + member.throughCount, back) - through);
        if (at == member.throughCount || !walker.Joined(member.point, point)) continue;
        member.joined |= Bit(back);
        if (finder == NoFinder || member.step < members[finder].step) {
            finder = *beside;
            edge = at;
        }
    }
    if (finder == NoFinder) {
        TakeOpenPoint(point, NoFinder);
        return;
    }

    // Where the step claims it among the tiles it found, and so when the walk steps into it.
    const Member& from = members[finder];
    auto edgeOf = [&](Index claim) {
        const auto through = from.through.begin();
        return static_cast<std::size_t>(
            std::find(through, through + from.throughCount,
                      DirectionNumber(members[claim].point - from.point)) -
            through);
    };
    Index place = 0;
    while (place < from.foundCount && edgeOf(from.found[place]) < edge) ++place;
    const Step stepAt = place < from.foundCount ? members[from.found[place]].step : from.stepsEnd;
    // The step just before it: the finder's own, or the end of the steps below the claim
    // before.
    const Step stepBefore = place == 0 ? from.step : members[from.found[place - 1]].stepsEnd;

    // When what its step claims (and the steps below it) are tiles no member holds, such as
    // a region of the section that it joins to this one, the walk goes on as before after
    // them. Otherwise it goes on differently from there, and is walked on from that step.
    const Index index = Add(walker, finder, point);
    if (!Graft(walker, index, stepAt)) {
        WalkOnFrom(walker, index, place, stepBefore, stepAt);
        return;
    }
    // It joins: its finder claims it in its place, and its steps come between the steps
    // before and at stepAt (all steps are numbered again when there is no room left).
    Claim(index, place);
    if (!NumberSteps(index, members.size() - index, stepBefore, stepAt)) NumberAllSteps();
    TakeOpenPoint(point, index);
}

bool QuestRegion::Graft(Walker& walker, Index added, Step stepAt) {
    // Claimed already: the quest tile (where the walk starts), a member found by a step
    // before, or one of the members found here.
    auto claimed = [&](Index member) {
        return member == 0 || member >= added || members[members[member].finder].step < stepAt;
    };
    std::vector<std::pair<Index, Index>> steps;
    auto stepInto = [&](Index index) {
        const Data::Point at = members[index].point;
        for (std::size_t edge = 0; edge < members[index].throughCount; ++edge) {
            const std::uint8_t number = members[index].through[edge];
            if ((members[index].joined & Bit(number)) == 0) continue;
            const Data::Point next = at + Direction(number);
            if (const Index* found = memberAt.Find(next)) {
                if (claimed(*found)) continue;
                return false;
            }
            const Index found = Add(walker, index, next);
            Member& member = members[index];
            member.found[member.foundCount++] = found;
        }
        if (members[index].foundCount > 0) steps.emplace_back(index, 0);
        return true;
    };
    bool kept = stepInto(added);
    while (kept && !steps.empty()) {
        const auto [index, next] = steps.back();
        if (next == members[index].foundCount) {
            steps.pop_back();
            continue;
        }
        ++steps.back().second;
        kept = stepInto(members[index].found[next]);
    }
    if (kept) return true;
    for (Index member = added + 1; member < members.size(); ++member)
        memberAt.Erase(members[member].point);
    members.resize(added + 1);
    members[added].foundCount = 0;
    return false;
}

void QuestRegion::TakeOpenPoint(const Data::Point& filled, Index added) {
    if (auto place = FindInOrder(openPoints, filled); place != openPoints.end())
        openPoints.erase(place);
    if (added == NoFinder) return;
    std::vector<Data::Point> fresh;
    for (Index index = added; index < members.size(); ++index)
        AddFacedPoints(members[index].point, members[index].open, fresh);
    // A few points (one tile's) are put in their places, many merged in.
    if (fresh.size() <= 6) {
        for (const Data::Point& point : fresh) InsertInOrder(openPoints, point);
        return;
    }
    SortPoints(fresh);
    std::vector<Data::Point> merged;
    merged.reserve(openPoints.size() + fresh.size());
    std::set_union(openPoints.begin(), openPoints.end(), fresh.begin(), fresh.end(),
                   std::back_inserter(merged), InPointOrder);
    openPoints = std::move(merged);
}

bool QuestRegion::MayChangeAt(const Data::Point& point) const {
    if (members.empty()) return true;
    if (point.x < low.x - 1 || point.x > high.x + 1 || point.y < low.y - 1 || point.y > high.y + 1)
        return false;
    for (const Data::Point& direction : CellSection::Directions())
        if (memberAt.Find(point + direction)) return true;
    return false;
}

void QuestRegion::CollectOpenPoints() {
    openPoints.clear();
    for (const Member& member : members)
        if (!member.gone) AddFacedPoints(member.point, member.open, openPoints);
    SortPoints(openPoints);
}
