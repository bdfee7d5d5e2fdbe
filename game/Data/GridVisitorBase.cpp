#include "Data/GridVisitorBase.h"

#include <array>
#include <cstdint>
#include <initializer_list>

#include "Data/ICell.h"
#include "Data/PlaceMarks.h"
#include "Definitions/CellSection.h"

namespace Data {
namespace {

constexpr const std::array<Point, 6>& offsets = CellSection::Directions();

const std::vector<Point>& AllDirections() {
    static const std::vector<Point> directions(offsets.begin(), offsets.end());
    return directions;
}

const std::vector<Point>& DirectionsOf(const GridVisitorQuery& query) {
    return query.Directions ? *query.Directions : AllDirections();
}

// The index 0 to 5 of a direction offset, or -1 for any other point.
int DirectionIndex(const Point& offset) {
    if (offset.x < -1 || offset.x > 1 || offset.y < -1 || offset.y > 1) return -1;
    static constexpr std::int8_t indices[9] = {-1, 5, 4, 0, -1, 3, 1, 2, -1};
    return indices[(offset.x + 1) * 3 + (offset.y + 1)];
}

constexpr int Opposite(int direction) { return direction < 3 ? direction + 3 : direction - 3; }
constexpr int Clockwise(int direction) { return direction == 5 ? 0 : direction + 1; }
constexpr int CounterClockwise(int direction) { return direction == 0 ? 5 : direction - 1; }
constexpr bool Has(std::uint8_t edges, int direction) { return (edges >> direction) & 1u; }

// The section a tile shows in one direction, read without the other five.
const CellSection* SideOf(const ICell& cell, int direction) {
    const std::vector<CellSectionEntry>& entries = cell.Sections().Entries();
    const auto index = static_cast<std::size_t>(direction);
    if (index < entries.size() && entries[index].Key == offsets[index]) return entries[index].Value;
    for (const CellSectionEntry& entry : entries)
        if (entry.Key == offsets[index]) return entry.Value;
    return nullptr;
}

using Name = CellEdges::Name;

// The edges (a bit per direction) that show a section and, with a filter (a name other
// than none), the filter's name.
std::uint8_t PassingEdges(const CellEdges& edges, Name filter) {
    return filter == CellEdges::none ? edges.Shown() : edges.Showing(filter);
}

// Whether two facing edges continue one region that passes the filter.
bool Joined(Name own, Name facing, Name filter) {
    return own != CellEdges::none && facing == own && (filter == CellEdges::none || filter == own);
}

// Edges of a tile in the order a walk takes them.
struct Run {
    std::array<std::uint8_t, 6> edges{};
    std::uint8_t count = 0;

    constexpr void Add(int direction) { edges[count++] = static_cast<std::uint8_t>(direction); }
};

// Every edge of `showing`, in direction order.
constexpr Run EveryEdgeOf(std::uint8_t showing) {
    Run run;
    for (int d = 0; d < 6; ++d)
        if (Has(showing, d)) run.Add(d);
    return run;
}

// The arc of `showing` around the entered edge: the edge itself, the edges beside it
// clockwise as long as they show the section, then those counter-clockwise.
constexpr Run ArcOf(std::uint8_t showing, int entered) {
    Run run;
    run.Add(entered);
    std::uint8_t taken = static_cast<std::uint8_t>(1u << entered);
    for (int (*turn)(int) : {Clockwise, CounterClockwise}) {
        for (int d = turn(entered); Has(showing, d) && !Has(taken, d); d = turn(d)) {
            run.Add(d);
            taken |= static_cast<std::uint8_t>(1u << d);
        }
    }
    return run;
}

// Both kinds of run for every set of edges, worked out once: a walk takes one for every
// tile it reaches and looks it up instead of following the edges.
constexpr std::array<Run, 64> everyEdgeRuns = [] {
    std::array<Run, 64> runs{};
    for (int showing = 0; showing < 64; ++showing)
        runs[showing] = EveryEdgeOf(static_cast<std::uint8_t>(showing));
    return runs;
}();
constexpr std::array<std::array<Run, 64>, 6> arcRuns = [] {
    std::array<std::array<Run, 64>, 6> runs{};
    for (int entered = 0; entered < 6; ++entered)
        for (int showing = 0; showing < 64; ++showing)
            runs[entered][showing] = ArcOf(static_cast<std::uint8_t>(showing), entered);
    return runs;
}();

const Run& AllOf(std::uint8_t showing) { return everyEdgeRuns[showing]; }
const Run& ArcAround(std::uint8_t showing, int entered) { return arcRuns[entered][showing]; }

}  // namespace

struct GridVisitorBase::Scratch {
    // A tile the walk has reached, with the edges it goes on through from there (all of
    // them pass the filter).
    struct Reached {
        Point point;
        const ICell* cell;
        Run leaving;
        int entered;  // the edge facing the tile it was found from
    };
    // A tile being walked from: reached[next, end) are the neighbours it claimed that the
    // walk has yet to go on from.
    struct Frame {
        std::size_t end;
        std::size_t next;
        Point point;
    };

    PlaceMarks marks;
    std::vector<Reached> reached;
    std::vector<Frame> frames;
};

GridVisitorBase::GridVisitorBase() = default;
GridVisitorBase::~GridVisitorBase() = default;

bool GridVisitorBase::AreConnected(const Point& point1, const Point& point2,
                                   const GridVisitorQuery& query) {
    const ICell* first = FindCell(point1);
    const ICell* second = FindCell(point2);
    const int direction = DirectionIndex(point2 - point1);
    return first != nullptr && second != nullptr && direction >= 0 &&
           Joined(first->Edges().sides[direction], second->Edges().sides[Opposite(direction)],
                  CellEdges::NameOf(query.Filter));
}

std::vector<NeighborData> GridVisitorBase::GetConnectedNeighborsOf(const Point& point,
                                                                   const GridVisitorQuery& query) {
    const std::vector<Point>& directions = DirectionsOf(query);
    std::vector<NeighborData> connected;
    for (const Point& direction : directions) {
        const Point neighbor = point + direction;
        if (AreConnected(point, neighbor, query)) connected.push_back({neighbor, directions});
    }
    return connected;
}

std::vector<Point> GridVisitorBase::EdgeRun(const ICell& cell, const Point& entered,
                                            const CellSection& section) {
    const int direction = DirectionIndex(entered);
    // An entry that is no edge of the tile has no neighbouring edges to run on to.
    if (direction < 0 && cell.Edges().passthrough != CellEdges::NameOf(&section)) return {entered};
    std::array<std::uint8_t, 6> run;
    const std::uint8_t count = EdgeRun(cell, direction, section, run);
    std::vector<Point> points;
    for (std::uint8_t i = 0; i < count; ++i) points.push_back(offsets[run[i]]);
    return points;
}

std::uint8_t GridVisitorBase::EdgeRun(const ICell& cell, int entered, const CellSection& section,
                                      std::array<std::uint8_t, 6>& run) {
    const CellEdges& edges = cell.Edges();
    const Name name = CellEdges::NameOf(&section);
    const std::uint8_t showing = edges.Showing(name);
    const Run& found = edges.passthrough == name ? AllOf(showing) : ArcAround(showing, entered);
    run = found.edges;
    return found.count;
}

std::vector<NeighborData> GridVisitorBase::GetRecursiveConnectedNeighborsOf(
    const Point& point, const GridVisitorQuery& query) {
    std::vector<NeighborData> region;
    VisitRegion(point, query,
                [&region](const Point& member, const ICell&, std::span<const Point> directions) {
                    // Room for a small region at once rather than growing from one member.
                    if (region.empty()) region.reserve(16);
                    region.push_back({member, {directions.begin(), directions.end()}});
                });
    return region;
}

void GridVisitorBase::Walk(const Point& point, const GridVisitorQuery& query, Visitor visit,
                           void* context) {
    // Depth first, but every tile first claims all of its connected neighbours that are not
    // yet reached before the walk descends into the first of them. The starting tile is not
    // marked at the start: it is found again from its neighbours, walked on from there with
    // its own edge run, and only left out of what is visited. A tile's run is known when it
    // is reached (it depends only on the edge it was entered at), so members are handed out
    // in discovery order at once. Kept on an explicit stack so that long regions cannot
    // exhaust the call stack.
    const ICell* start = FindCell(point);
    if (start == nullptr) return;

    // A walk started from a visit works in its own scratch, so the outer one stays intact.
    struct Lease {
        std::unique_ptr<Scratch>& home;
        std::unique_ptr<Scratch> held;
        ~Lease() { home = std::move(held); }
    } lease{scratch, std::move(scratch)};
    if (!lease.held) lease.held = std::make_unique<Scratch>();
    Scratch& work = *lease.held;
    work.marks.Clear(Places());
    work.reached.clear();
    work.frames.clear();

    const Name filter = CellEdges::NameOf(query.Filter);
    const std::vector<Point>& starting = DirectionsOf(query);
    const std::vector<Point>& all = AllDirections();

    // Claims the neighbours of the tile at `at` through the edges of `leaving` (edges that
    // pass the filter) but `known` (an edge to a tile reached already, or -1) and hands
    // each new member to the visit. With a filter, an edge that passes shows the filter's
    // name, so the filter stands for it; without one the tile's own sections are compared.
    auto claim = [&](const Point& at, const ICell& here, const Run& leaving, int known,
                     std::span<const Point> found) {
        const CellEdges& own = here.Edges();
        // The neighbours it leaves towards, looked up together.
        std::array<Point, 6> neighbors;
        std::array<std::uint8_t, 6> towards;
        std::size_t count = 0;
        for (std::uint8_t i = 0; i < leaving.count; ++i) {
            const int direction = leaving.edges[i];
            if (direction == known) continue;
            neighbors[count] = at + offsets[direction];
            towards[count++] = static_cast<std::uint8_t>(direction);
        }
        std::array<const ICell*, 6> cells;
        std::array<std::size_t, 6> places;
        FindCells({neighbors.data(), count}, cells.data(), places.data());
        const std::size_t first = work.reached.size();
        for (std::size_t i = 0; i < count; ++i) {
            const ICell* there = cells[i];
            if (there == nullptr || work.marks.Contains(places[i])) continue;
            const int direction = towards[i];
            const Point& neighbor = neighbors[i];
            const CellEdges& edges = there->Edges();
            const int entered = Opposite(direction);
            const Name shown = filter != CellEdges::none ? filter : own.sides[direction];
            if (!Joined(shown, edges.sides[entered], filter)) continue;
            work.marks.Mark(places[i]);
            const std::uint8_t onward = PassingEdges(edges, filter);
            const Run run = filter == CellEdges::none || edges.passthrough == filter
                                ? AllOf(onward)
                                : ArcAround(onward, entered);
            work.reached.push_back({neighbor, there, run, entered});
            if (neighbor == point) continue;
            if (filter == CellEdges::none) {
                visit(context, neighbor, *there, found);
                continue;
            }
            std::array<Point, 6> directions;
            for (std::uint8_t k = 0; k < run.count; ++k) directions[k] = offsets[run.edges[k]];
            visit(context, neighbor, *there, {directions.data(), run.count});
        }
        work.frames.push_back({work.reached.size(), first, at});
    };

    // The start is left through the query's directions that pass; only a direction offset
    // can lead to a neighbour, and a repeated one finds nothing new.
    const std::uint8_t passing = PassingEdges(start->Edges(), filter);
    Run leavingStart;
    std::uint8_t listed = 0;
    for (const Point& direction : starting) {
        const int index = DirectionIndex(direction);
        if (index < 0 || Has(listed, index) || !Has(passing, index)) continue;
        leavingStart.Add(index);
        listed |= static_cast<std::uint8_t>(1u << index);
    }
    claim(point, *start, leavingStart, -1, starting);
    while (!work.frames.empty()) {
        Scratch::Frame& frame = work.frames.back();
        if (frame.next == frame.end) {
            work.frames.pop_back();
            continue;
        }
        const Scratch::Reached member = work.reached[frame.next++];
        // The tile a member was found from is reached already, unless it is the start.
        claim(member.point, *member.cell, member.leaving,
              frame.point == point ? -1 : member.entered, all);
    }
}

std::vector<CellSectionEntry> GridVisitorBase::GetNeighborSections(const Point& point) {
    std::vector<CellSectionEntry> sections;
    for (int d = 0; d < 6; ++d) {
        const ICell* neighbor = FindCell(point + offsets[d]);
        if (neighbor == nullptr) continue;
        const int back = Opposite(d);
        sections.push_back({offsets[back], SideOf(*neighbor, back)});
    }
    return sections;
}

}  // namespace Data
