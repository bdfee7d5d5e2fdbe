#include "Data/GridVisitorBase.h"

#include <algorithm>
#include <unordered_set>

#include "Data/ICell.h"
#include "Definitions/CellSection.h"

namespace Data {
namespace {

const std::vector<Point>& AllDirections() {
    static const std::vector<Point> directions(CellSection::Directions().begin(),
                                               CellSection::Directions().end());
    return directions;
}

const std::vector<Point>& DirectionsOf(const GridVisitorQuery& query) {
    return query.Directions ? *query.Directions : AllDirections();
}

// The entries of a tile that show a section and, with a filter, a section of its name.
bool PassesFilter(const CellSection* section, const GridVisitorQuery& query) {
    return section != nullptr && (query.Filter == nullptr || query.Filter->SameAs(section));
}

const CellSection* SectionAt(const std::vector<CellSectionEntry>& entries, const Point& key) {
    for (const auto& entry : entries)
        if (entry.Key == key) return entry.Value;
    return nullptr;
}

bool Contains(const std::vector<Point>& points, const Point& point) {
    return std::find(points.begin(), points.end(), point) != points.end();
}

// Appends the neighbouring edges of edge that show the section's name, clockwise first,
// each followed at once by its own neighbours: the arc around the entry edge.
void ExtendRun(const std::vector<CellSectionEntry>& entries, const Point& edge,
               const CellSection& section, std::vector<Point>& run) {
    const Point sides[2] = {edge.GetClockWise(), edge.GetCounterClockWise()};
    for (const Point& side : sides) {
        if (section.SameAs(SectionAt(entries, side)) && !Contains(run, side)) {
            run.push_back(side);
            ExtendRun(entries, side, section, run);
        }
    }
}

}  // namespace

bool GridVisitorBase::AreConnected(const Point& point1, const Point& point2,
                                   const GridVisitorQuery& query) {
    const ICell* first = FindCell(point1);
    const ICell* second = FindCell(point2);
    return first != nullptr && second != nullptr && Joined(*first, *second, point2 - point1, query);
}

bool GridVisitorBase::Joined(const ICell& first, const ICell& second, const Point& direction,
                             const GridVisitorQuery& query) {
    const Point back = Point() - direction;
    const CellSection* own = nullptr;
    for (const auto& entry : first.Sections().Entries())
        if (entry.Key == direction && PassesFilter(entry.Value, query)) own = entry.Value;
    return own != nullptr && Faces(second, back, *own, query);
}

bool GridVisitorBase::Faces(const ICell& cell, const Point& edge, const CellSection& section,
                            const GridVisitorQuery& query) {
    for (const auto& entry : cell.Sections().Entries())
        if (entry.Key == edge && PassesFilter(entry.Value, query) && entry.Value->SameAs(&section))
            return true;
    return false;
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
    const std::vector<CellSectionEntry>& entries = cell.Sections().Entries();
    std::vector<Point> run;
    if (section.SameAs(cell.PassthroughFilter())) {
        for (const auto& entry : entries)
            if (section.SameAs(entry.Value)) run.push_back(entry.Key);
        return run;
    }
    run.push_back(entered);
    ExtendRun(entries, entered, section, run);
    return run;
}

std::vector<NeighborData> GridVisitorBase::GetRecursiveConnectedNeighborsOf(
    const Point& point, const GridVisitorQuery& query) {
    // Depth first, but every tile first claims all of its connected neighbours that are not
    // yet visited before the walk descends into the first of them. The starting tile is
    // not marked at the start: it is found again from its neighbours and only left out of
    // the result. Kept on an explicit stack so that long regions cannot exhaust the
    // call stack.
    std::vector<NeighborData> visited;
    std::unordered_set<Point> seen;
    const CellSection* filter = query.Filter;

    struct Frame {
        std::size_t first;  // the frame's claimed neighbours are visited[first, end)
        std::size_t end;
        std::size_t next;
        Point point;
    };
    std::vector<Frame> stack;

    // What GetConnectedNeighborsOf finds, less the points already visited, with the tile
    // at `at` looked up once. An edge that shows nothing the filter passes leads nowhere,
    // so only the others are looked at. With a filter a found tile's directions are set to
    // its edge run when the walk goes on from it, so they are not copied here.
    auto enter = [&](const Point& at, const Point* directions, std::size_t count) {
        const std::size_t first = visited.size();
        if (const ICell* here = FindCell(at)) {
            const std::vector<CellSectionEntry>& entries = here->Sections().Entries();
            for (std::size_t i = 0; i < count; ++i) {
                const Point direction = directions[i];
                const CellSection* own = nullptr;
                for (const auto& entry : entries)
                    if (entry.Key == direction && PassesFilter(entry.Value, query))
                        own = entry.Value;
                if (own == nullptr) continue;
                const Point neighbor = at + direction;
                if (seen.contains(neighbor)) continue;
                const ICell* there = FindCell(neighbor);
                if (there == nullptr || !Faces(*there, Point() - direction, *own, query)) continue;
                seen.insert(neighbor);
                visited.push_back(
                    {neighbor, filter != nullptr
                                   ? std::vector<Point>()
                                   : std::vector<Point>(directions, directions + count)});
            }
        }
        stack.push_back({first, visited.size(), first, at});
    };

    const std::vector<Point>& all = AllDirections();
    const std::vector<Point>& starting = DirectionsOf(query);
    enter(point, starting.data(), starting.size());
    while (!stack.empty()) {
        Frame& frame = stack.back();
        if (frame.next == frame.end) {
            stack.pop_back();
            continue;
        }
        const std::size_t index = frame.next++;
        const Point from = frame.point;
        const Point at = visited[index].Point;
        if (filter == nullptr) {
            enter(at, all.data(), all.size());
            continue;
        }
        const ICell* cell = FindCell(at);
        const Point entered = from - at;
        const CellSection* section = SectionAt(cell->Sections().Entries(), entered);
        // Kept apart until the step is done: claiming neighbours may move the visited list.
        std::vector<Point> run = EdgeRun(*cell, entered, *section);
        const std::vector<Point>& leaving = section->SameAs(cell->PassthroughFilter()) ? all : run;
        enter(at, leaving.data(), leaving.size());
        visited[index].Directions = std::move(run);
    }

    std::erase_if(visited,
                  [&point](const NeighborData& neighbor) { return neighbor.Point == point; });
    return visited;
}

std::vector<CellSectionEntry> GridVisitorBase::GetNeighborSections(const Point& point) {
    std::vector<CellSectionEntry> sections;
    for (const Point& direction : CellSection::Directions()) {
        const ICell* neighbor = FindCell(point + direction);
        if (neighbor == nullptr) continue;
        const Point back = Point() - direction;
        // A tile short of six entries shows nothing on the missing edges.
        sections.push_back({back, SectionAt(neighbor->Sections().Entries(), back)});
    }
    return sections;
}

}  // namespace Data
