// The region of a quest's section through a placed quest tile, kept from one check to the
// next: the walk's tree (which tile found which, through which edges), its size and its open
// points, exactly as a fresh region walk finds them. Update takes in a tile put on one of
// its open points: slotted into the tree, with the tiles it joins that no member holds,
// where its step claims no member found by a later step; otherwise the walk is kept up to
// its step and walked on from there. After several such tiles it walks afresh.
//   region.Update(board, questTile, forest);  region.Size();  region.OpenPoints();
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "Data/Point.h"
#include "Data/PointTable.h"

class CellBehaviour;
class CellSection;
class GridBehaviour;
class ICell;
class ICellPlaceRulesSystem;

class QuestRegion {
public:
    // Makes the region that of the board as it is now: brought on from the last time when
    // that was on this board for the same tile and section, walked afresh otherwise.
    // `placed`, when given, is where the latest tile was put: if the board has changed only
    // there since, only that point is looked at, not every open point.
    void Update(GridBehaviour& board, const CellBehaviour& questTile, const CellSection& section,
                std::optional<Data::Point> placed = std::nullopt);
    // Whether the region is that of the board as it is now, for the tile and section.
    bool UpToDate(const GridBehaviour& board, const CellBehaviour& questTile,
                  const CellSection& section) const;
    // The other tiles of the region; the quest tile is not counted.
    std::size_t Size() const { return members.empty() ? 0 : members.size() - 1 - goneCount; }
    // The free points faced by an edge of the region that shows the section, each once, in
    // point order (InPointOrder).
    const std::vector<Data::Point>& OpenPoints() const { return openPoints; }
    // Whether a tile put at the point may change the region: the point is beside one of
    // its tiles as it was when last brought up to date (or it was never made). A tile
    // anywhere else leaves it as it is.
    bool MayChangeAt(const Data::Point& point) const;

    // The order open points are given in: by x, then by y.
    static bool InPointOrder(const Data::Point& a, const Data::Point& b) {
        return a.x != b.x ? a.x < b.x : a.y < b.y;
    }
    // The edges as a mask, bit i standing for direction i (CellSection::Directions()).
    static constexpr std::uint8_t AllEdges = 0x3F;
    static std::uint8_t Edges(const std::vector<Data::Point>& directions);
    // Appends to `open` the free points beside `tile` faced by one of its edges in `through`
    // that shows the section, in direction order.
    static void AddOpenPoints(const ICell& tile, std::uint8_t through, const CellSection& section,
                              ICellPlaceRulesSystem& rules, std::vector<Data::Point>& open);
    // Puts the points in point order, each once.
    static void SortPoints(std::vector<Data::Point>& points);

private:
    using Index = std::uint32_t;
    static constexpr Index NoFinder = static_cast<Index>(-1);
    // When the walk stepped into a member, as a number that only compares: the numbers
    // leave room between them, so a tile slotted in takes one between its neighbours' and
    // every other member keeps its own.
    using Step = std::uint64_t;
    // One tile of the walk. The quest tile is members[0]: it leaves in all six directions.
    struct Member {
        Data::Point point;
        Index finder = NoFinder;       // the member whose step found this one
        Step step = 0;                 // its step
        Step stepsEnd = 0;             // after the steps into the members below it
        std::array<Index, 6> found{};  // the members this one found, in order
        // The edges through which the region runs here, as direction numbers, in the order
        // the walk leaves through them.
        std::array<std::uint8_t, 6> through{};
        std::uint8_t foundCount = 0;
        std::uint8_t throughCount = 0;
        std::uint8_t open = 0;    // the edges of `through` that face an open point
        std::uint8_t joined = 0;  // the edges of `through` joined to the tile they face
        // During a walk on: let go, to be found again (from the same finder it keeps its
        // edges). Gone: left the region, its place not used again until the next walk.
        bool letGo = false;
        bool gone = false;
    };
    struct Walker;

    // Whether the kept members are a walk for this board, quest tile and section (brought up
    // to date or not).
    bool IsRegionOf(const GridBehaviour& board, const CellBehaviour& questTile,
                    const CellSection& section) const;
    void Walk(Walker& walker);
    // Steps into member `first` and walks on until the steps still open in `steps` (each
    // member with the next of its claims to step into, innermost last) are done, numbering
    // the steps it makes and ends after step `after`.
    void StepOn(Walker& walker, Index first, std::vector<std::pair<Index, Index>>& steps,
                Step after);
    // Numbers the steps of member `top` and of the members below it (`count` in all), in
    // the walk's order, evenly spread between `after` and `before`; false when there is no
    // room.
    bool NumberSteps(Index top, std::size_t count, Step after, Step before);
    // Numbers every member's steps afresh.
    void NumberAllSteps();
    // Takes in the tile newly put at the point, as a walk of the board with that tile would.
    void Extend(Walker& walker, const Data::Point& point);
    // Walks from the new member `added` as the walk does at its step, just before step
    // `stepAt`: it claims the tiles beside it that no member holds, and so on below them.
    // False, with nothing kept below `added`, when it would claim a member found by a step
    // from `stepAt` on: then the walk after it changes.
    bool Graft(Walker& walker, Index added, Step stepAt);
    // The walk as it goes on from the step into member `added`, which its finder claims as
    // its claim number `place` and steps into between steps `after` and `stepAt`: everything
    // claimed by the steps before stays, the rest is walked again.
    void WalkOnFrom(Walker& walker, Index added, Index place, Step after, Step stepAt);
    // The finder of member `added` claims it as its claim number `place`.
    void Claim(Index added, Index place);
    // Makes the tile at the point a member found by `finder`: its edges, the free points and
    // tiles they face, taken over from what a walk on let go where that is the same.
    Index Add(Walker& walker, Index finder, const Data::Point& point);
    // Widens the box round the members' points to take in the point.
    void Enclose(const Data::Point& point);
    // Reads the member's edges from the board, as found by its finder.
    void ReadEdges(Walker& walker, Member& member) const;
    void CollectOpenPoints();
    // Brings the open points up to date after a walk on from the new member `added`: its
    // point and the points in `gone` (of the tiles let go and not found again, or found
    // from elsewhere) go unless a member still faces them; those of the new member and of
    // the members read afresh (`fresh`) come.
    void ReplaceOpenPoints(Index added, const std::vector<Index>& fresh,
                           std::vector<Data::Point> gone);
    // Brings the open points up to date after a tile was put at `filled`, which joined the
    // region as member `added` with the members after it below it (NoFinder: it did not
    // join).
    void TakeOpenPoint(const Data::Point& filled, Index added);

    const GridBehaviour* board = nullptr;
    const CellBehaviour* questTile = nullptr;
    const CellSection* section = nullptr;
    std::uint64_t boardChanges = 0;  // the board's Changes() when last brought up to date
    std::vector<Member> members;
    // Where each member is (during a walk on, also each one let go).
    Data::PointTable<Index> memberAt;
    std::size_t goneCount = 0;
    // The box round the members' points: a point beyond it by more than a step is beside
    // none of them.
    Data::Point low, high;
    std::vector<Data::Point> openPoints;  // in point order
};
