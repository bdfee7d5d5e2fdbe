/*
 * Checks the walk that gathers connected tiles on the hex board: which tiles it returns, in what
 * order, and with which edge directions. The fixture tests lay out small boards by hand and state
 * the answers outright. The later walk tests put the same queries to a second, simpler walk and
 * demand identical results, first on random boards and then on one board that changes between
 * walks. Throughout, edge i of a tile faces edge (i + 3) % 6 of its neighbour, and two tiles join
 * where both edges show the same section. Results are compared as ordered lists, so a changed
 * visiting order fails just as a wrong member does.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <list>
#include <random>
#include <span>
#include <vector>

#include "Data/GridVisitor.h"
#include "Entities/Cell/CellBehaviour.h"
#include "support/AuthoredBoard.h"
#include "support/TestCells.h"

using Data::GridVisitor;
using Data::GridVisitorQuery;
using Data::NeighborData;
using Data::Point;

namespace {

class GridVisitorTest : public testing::Test {
protected:
    // Sections of a tile that shows `section` on the given edges and nothing elsewhere.
    std::vector<const CellSection*> On(const CellSection& section, std::vector<int> edges) {
        // Indices are authored edges, before rotation, and must lie in 0 to 5 because they index
        // the vector unchecked. The address of `section` is what gets stored, so the section has
        // to outlive the tile.
        std::vector<const CellSection*> raw(6, nullptr);
        for (int edge : edges) raw[edge] = &section;
        return raw;
    }
    std::vector<const CellSection*> All(const CellSection& section) {
        return On(section, {0, 1, 2, 3, 4, 5});
    }
    // Keeps the order but drops Directions, so comparisons through this helper cover membership
    // and order only.
    static std::vector<Point> Points(const std::vector<NeighborData>& data) {
        std::vector<Point> points;
        for (const auto& d : data) points.push_back(d.Point);
        return points;
    }
    // Takes 0 to 5 and does not wrap. The boards below rely on 0 being (0, -1), 2 being (1, 0) and
    // 3 being (0, 1).
    static Point Dir(int i) { return CellSection::Directions()[i]; }

    // Declaration order matters here: tiles point into the sections and the visitor is initialised
    // from the board's grid. The visitor is built while the board is still empty, so it has to see
    // tiles added later.
    TestSections s;
    TestBoard board;
    GridVisitor<TestCell> visitor{board.grid};
};

TEST_F(GridVisitorTest, TilesFacingWithTheSameSectionAreEachOthersRegion) {
    board.Add({0, 0}, On(s.forest, {2}));  // south-east edge faces (1, 0)
    board.Add({1, 0}, On(s.forest, {5}));  // north-west edge faces back
    EXPECT_EQ(Points(visitor.GetRecursiveConnectedNeighborsOf({0, 0}, {&s.forest})),
              (std::vector<Point>{{1, 0}}));
    EXPECT_EQ(Points(visitor.GetRecursiveConnectedNeighborsOf({1, 0}, {&s.forest})),
              (std::vector<Point>{{0, 0}}));
    // The filter limits which section may form the link. Forest matches, no filter accepts any
    // shared section, and farm fails because neither edge shows it.
    EXPECT_TRUE(visitor.AreConnected({0, 0}, {1, 0}, {&s.forest}));
    EXPECT_TRUE(visitor.AreConnected({0, 0}, {1, 0}, {}));
    EXPECT_FALSE(visitor.AreConnected({0, 0}, {1, 0}, {&s.farm}));
    EXPECT_TRUE(visitor.GetRecursiveConnectedNeighborsOf({0, 0}, {&s.farm}).empty());
}

TEST_F(GridVisitorTest, DifferentKindsFacingEachOtherNeverConnect) {
    board.Add({0, 0}, On(s.forest, {2}));
    board.Add({1, 0}, On(s.farm, {5}));
    // The null entry is the unfiltered query. It lifts the limit on the kind of section, not the
    // demand that the two facing edges agree.
    for (const CellSection* filter : std::vector<const CellSection*>{nullptr, &s.forest, &s.farm}) {
        EXPECT_FALSE(visitor.AreConnected({0, 0}, {1, 0}, {filter}));
        EXPECT_TRUE(visitor.GetRecursiveConnectedNeighborsOf({0, 0}, {filter}).empty());
    }
}

TEST_F(GridVisitorTest, ARiverChainIsCutAtATileWhoseRiverEdgesDoNotTouchUnlessItPassesThrough) {
    // A north of B, C south of B; B shows river on edges 0 and 3 only.
    for (bool passthrough : {false, true}) {
        SCOPED_TRACE(passthrough);
        // Built anew in each round because a test tile receives its passthrough section at
        // construction.
        TestBoard chain;
        GridVisitor<TestCell> walk(chain.grid);
        chain.Add({0, -1}, On(s.river, {3}));
        chain.Add({0, 0}, On(s.river, {0, 3}), 0, passthrough ? &s.river : nullptr);
        chain.Add({0, 1}, On(s.river, {0}));
        const auto region = walk.GetRecursiveConnectedNeighborsOf({0, -1}, {&s.river});
        // Coming from A, the walk enters B at edge 0. Edges 1 and 5 beside it are blank, so the
        // run is just edge 0 and leads back to A. Passing through opens edge 3 as well, and C is
        // reached.
        const std::vector<Point> expected =
            passthrough ? std::vector<Point>{{0, 0}, {0, 1}} : std::vector<Point>{{0, 0}};
        EXPECT_EQ(Points(region), expected);
        // Without a filter every tile is left in all six directions.
        EXPECT_EQ(Points(walk.GetRecursiveConnectedNeighborsOf({0, -1}, {})),
                  (std::vector<Point>{{0, 0}, {0, 1}}));
    }
}

TEST_F(GridVisitorTest, EdgeRunIsTheArcAroundTheEntryEdgeClockwiseFirst) {
    // Edges 1, 2 and 3 form one arc; 5 stands alone because 0 and 4 are blank. From 2 the run
    // takes 3, stops at 4, then goes back for 1.
    TestCell cell(On(s.forest, {1, 2, 3, 5}));
    EXPECT_EQ(Data::GridVisitorBase::EdgeRun(cell, Dir(2), s.forest),
              (std::vector<Point>{Dir(2), Dir(3), Dir(1)}));
    EXPECT_EQ(Data::GridVisitorBase::EdgeRun(cell, Dir(5), s.forest), (std::vector<Point>{Dir(5)}));
    // With passthrough the entry edge no longer shapes the answer: all four forest edges come back
    // in edge order, the detached 5 included.
    TestCell lake(On(s.forest, {1, 2, 3, 5}), 0, &s.forest);
    EXPECT_EQ(Data::GridVisitorBase::EdgeRun(lake, Dir(2), s.forest),
              (std::vector<Point>{Dir(1), Dir(2), Dir(3), Dir(5)}));
    // The run follows the tile's rotation: turned once, the arc sits on edges 2, 3, 4.
    TestCell turned(On(s.forest, {1, 2, 3, 5}), 1);
    EXPECT_EQ(Data::GridVisitorBase::EdgeRun(turned, Dir(3), s.forest),
              (std::vector<Point>{Dir(3), Dir(4), Dir(2)}));
}

TEST_F(GridVisitorTest, ARegionTileCarriesTheEdgesItsRegionRunsThrough) {
    // The forest tile of the run example sits south-east of the start, entered at edge 5.
    board.Add({0, 0}, On(s.forest, {2}));
    // Entered at 5, the run finds 0 blank, takes 4 and stops at 3. Edge 1 shows forest too, but
    // the blank 0 cuts it off, so it is missing from the expected directions.
    board.Add({1, 0}, On(s.forest, {1, 5, 4}));
    const auto region = visitor.GetRecursiveConnectedNeighborsOf({0, 0}, {&s.forest});
    ASSERT_EQ(region.size(), 1u);
    EXPECT_EQ(region[0].Directions, (std::vector<Point>{Dir(5), Dir(4)}));
    // Without a filter a tile keeps the directions it was found with: all six.
    const auto plain = visitor.GetRecursiveConnectedNeighborsOf({0, 0}, {});
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_EQ(plain[0].Directions.size(), 6u);
}

TEST_F(GridVisitorTest, TheStartingTileIsNeverInTheResultEvenWhenTheRegionLoopsBack) {
    // The three tiles all touch one another, so the walk can step back onto (0, 0) from either
    // neighbour.
    board.Add({0, 0}, All(s.forest));
    board.Add({1, -1}, All(s.forest));
    board.Add({1, 0}, All(s.forest));
    for (const CellSection* filter : std::vector<const CellSection*>{nullptr, &s.forest}) {
        EXPECT_EQ(Points(visitor.GetRecursiveConnectedNeighborsOf({0, 0}, {filter})),
                  (std::vector<Point>{{1, -1}, {1, 0}}));
    }
}

TEST_F(GridVisitorTest, AStartWithoutATileGivesNothing) {
    board.Add({1, 0}, All(s.forest));
    EXPECT_TRUE(visitor.GetRecursiveConnectedNeighborsOf({0, 0}, {&s.forest}).empty());
    EXPECT_TRUE(visitor.GetConnectedNeighborsOf({0, 0}, {}).empty());
}

TEST_F(GridVisitorTest, EachTileClaimsAllItsNeighboursBeforeTheWalkDescends) {
    // S at the origin, N and NE beside it; X and Z north of N in a column; Y east of NE.
    for (Point p :
         {Point(0, 0), Point(0, -1), Point(1, -1), Point(0, -2), Point(0, -3), Point(2, -1)})
        board.Add(p, All(s.forest));
    // N and NE are both claimed before N is explored, then N's branch is followed to its end
    // before NE's. A purely breadth-first walk would put (2, -1) before (0, -3); a purely
    // depth-first one would put (1, -1) after (0, -3).
    EXPECT_EQ(Points(visitor.GetRecursiveConnectedNeighborsOf({0, 0}, {&s.forest})),
              (std::vector<Point>{{0, -1}, {1, -1}, {0, -2}, {0, -3}, {2, -1}}));
}

TEST_F(GridVisitorTest, TheQueryDirectionsChooseWhereTheWalkLeavesTheStart) {
    board.Add({0, 0}, All(s.forest));
    board.Add({0, -1}, All(s.forest));
    board.Add({0, 1}, All(s.forest));
    GridVisitorQuery south{&s.forest, std::vector<Point>{Dir(3)}};
    const auto neighbors = visitor.GetConnectedNeighborsOf({0, 0}, south);
    ASSERT_EQ(Points(neighbors), (std::vector<Point>{{0, 1}}));
    // A single step reports the directions that were asked for, even with a filter set. Replacing
    // them with the tile's edge run belongs to the recursive walk.
    EXPECT_EQ(neighbors[0].Directions, (std::vector<Point>{Dir(3)}));
}

TEST_F(GridVisitorTest, NeighborSectionsFaceThePointInDirectionOrder) {
    EXPECT_TRUE(visitor.GetNeighborSections({0, 0}).empty());
    // Each neighbour shows a distinct section on the edge facing the centre (edge i + 3),
    // the south one through its rotation.
    const CellSection* kinds[6] = {&s.farm, &s.forest, &s.house, &s.river, &s.road, nullptr};
    for (int i = 0; i < 6; ++i) {
        std::vector<const CellSection*> raw(6, nullptr);
        const int facing = (i + 3) % 6;
        // For the south neighbour the facing edge is 0, so the section is authored at (0 + 6 - 2)
        // % 6 = 4, and two turns carry it to (4 + 2) % 6 = 0.
        if (i == 3)
            raw[(facing + 6 - 2) % 6] = kinds[i];  // turned twice, this edge comes to face back
        else
            raw[facing] = kinds[i];
        board.Add(Dir(i), raw, i == 3 ? 2 : 0);
    }
    const auto sections = visitor.GetNeighborSections({0, 0});
    // The sixth neighbour shows nothing towards the centre but still has an entry, with a null
    // value. Only points without a tile are left out, as the empty board above shows.
    ASSERT_EQ(sections.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        // The key is the direction from the neighbour back to the centre, not from the centre
        // outwards.
        EXPECT_EQ(sections[i].Key, Point() - Dir(i));
        EXPECT_EQ(sections[i].Value, kinds[i]);
    }
}

// The region walk as the rules state it, kept plain (lists, linear searches, recursion,
// names compared as strings, every section read afresh from the tile), to hold the board's
// walk to the same members, order and directions.
template <typename TCell>
class PlainWalk {
public:
    // Holds the grid by reference, so the grid must outlive this object and later changes to it
    // are seen.
    explicit PlainWalk(const Data::HashGrid<TCell*>& grid) : grid(grid) {}

    std::vector<NeighborData> Region(const Point& point, const GridVisitorQuery& query) {
        std::vector<NeighborData> visited;
        Visit(point, query, visited);
        std::vector<NeighborData> result;
        // The start is not marked as visited beforehand, so the walk may return to it and leave
        // again through edges the query's directions did not name. It is therefore dropped here,
        // after the walk, rather than blocked during it.
        for (const NeighborData& entry : visited)
            if (entry.Point != point && !Contains(result, entry.Point)) result.push_back(entry);
        return result;
    }

private:
    // Null matches nothing, not even another null. EdgeRun depends on this: a tile without a
    // passthrough section must not count as passing anything through.
    static bool SameName(const CellSection* a, const CellSection* b) {
        return a != nullptr && b != nullptr && a->Name() == b->Name();
    }
    static std::vector<Point> Six() {
        return {CellSection::Directions().begin(), CellSection::Directions().end()};
    }
    static bool Contains(const std::vector<NeighborData>& list, const Point& point) {
        for (const NeighborData& entry : list)
            if (entry.Point == point) return true;
        return false;
    }
    const ICell* At(const Point& point) const {
        TCell* const* cell = grid.TryGet(point);
        return cell ? *cell : nullptr;
    }
    // Blank edges are dropped even without a filter, so two blank edges facing each other form no
    // link.
    static std::vector<CellSectionEntry> Filtered(const ICell& cell, const CellSection* filter) {
        std::vector<CellSectionEntry> entries;
        for (const auto& entry : cell.Sections().Entries())
            if (entry.Value != nullptr && (filter == nullptr || SameName(entry.Value, filter)))
                entries.push_back(entry);
        return entries;
    }
    static const CellSection* SectionAt(const ICell& cell, const Point& key) {
        for (const auto& entry : cell.Sections().Entries())
            if (entry.Key == key) return entry.Value;
        return nullptr;
    }

    // Finds the edge of the first tile that leads to p2, then the opposite edge on the other tile.
    // From (0, 0) to (1, 0) the keys are (1, 0) and (-1, 0). Points that are not adjacent match no
    // key and give false.
    bool AreConnected(const Point& p1, const Point& p2, const CellSection* filter) const {
        const ICell* a = At(p1);
        const ICell* b = At(p2);
        if (a == nullptr || b == nullptr) return false;
        for (const auto& own : Filtered(*a, filter)) {
            if (p1 + own.Key != p2) continue;
            for (const auto& facing : Filtered(*b, filter))
                if (facing.Key == Point() - own.Key && SameName(facing.Value, own.Value))
                    return true;
        }
        return false;
    }

    static std::vector<Point> EdgeRun(const ICell& cell, const Point& entered,
                                      const CellSection* section) {
        std::vector<Point> run;
        if (SameName(cell.PassthroughFilter(), section)) {
            for (const auto& entry : cell.Sections().Entries())
                if (SameName(entry.Value, section)) run.push_back(entry.Key);
            return run;
        }
        run.push_back(entered);
        Extend(cell, entered, section, run);
        return run;
    }
    // Follows the clockwise side to its end before trying the other. The search in `run` ends the
    // recursion when the section goes all the way round: entered at 2, such a tile gives 2, 3, 4,
    // 5, 0, 1.
    static void Extend(const ICell& cell, const Point& edge, const CellSection* section,
                       std::vector<Point>& run) {
        const Point sides[2] = {edge.GetClockWise(), edge.GetCounterClockWise()};
        for (const Point& side : sides) {
            if (SameName(SectionAt(cell, side), section) &&
                std::find(run.begin(), run.end(), side) == run.end()) {
                run.push_back(side);
                Extend(cell, side, section, run);
            }
        }
    }

    void Visit(const Point& p, const GridVisitorQuery& q, std::vector<NeighborData>& visited) {
        // Absent directions mean all six, while an empty list means leaving by none.
        const std::vector<Point> directions = q.Directions ? *q.Directions : Six();
        const std::size_t first = visited.size();
        for (const Point& direction : directions) {
            const Point neighbor = p + direction;
            if (AreConnected(p, neighbor, q.Filter) && !Contains(visited, neighbor))
                visited.push_back({neighbor, directions});
        }
        // Fixes the range this call claimed, since the recursion below appends its own finds to
        // the same list.
        const std::size_t end = visited.size();
        for (std::size_t i = first; i < end; ++i) {
            // Copied, and entries are reached by index, because the recursive call can grow
            // `visited` and invalidate references into it.
            const Point at = visited[i].Point;
            // Only the filter is handed on. The query's directions limit the first step, and
            // without a filter each later tile is left in all six directions.
            GridVisitorQuery next{q.Filter};
            if (q.Filter != nullptr) {
                // At cannot give null here, since a tile is listed only after AreConnected found
                // it.
                const ICell& tile = *At(at);
                const CellSection* entered = SectionAt(tile, p - at);
                visited[i].Directions = EdgeRun(tile, p - at, entered);
                // A tile that passes the section through keeps the default of all six directions;
                // AreConnected then rejects the edges that do not show it.
                if (!SameName(entered, tile.PassthroughFilter()))
                    next.Directions = visited[i].Directions;
            }
            Visit(at, next, visited);
        }
    }

    const Data::HashGrid<TCell*>& grid;
};

// The walk compared with the plain one from every tile of a board, for every query kind.
template <typename TCell>
void ExpectPlainRegions(const Data::HashGrid<TCell*>& grid,
                        const std::vector<GridVisitorQuery>& queries) {
    // A failed ASSERT returns from this helper only, so the caller goes on to its next change.
    GridVisitor<TCell> visitor(grid);
    PlainWalk<TCell> plain(grid);
    for (const auto& [point, cell] : grid) {
        for (const GridVisitorQuery& query : queries) {
            const auto expected = plain.Region(point, query);
            const auto region = visitor.GetRecursiveConnectedNeighborsOf(point, query);
            ASSERT_EQ(region.size(), expected.size()) << point.ToString();
            for (std::size_t i = 0; i < region.size(); ++i) {
                ASSERT_EQ(region[i].Point, expected[i].Point) << i;
                ASSERT_EQ(region[i].Directions, expected[i].Directions) << i;
            }
        }
    }
}

TEST(GridVisitorWalk, MatchesThePlainWalkOverRandomBoardsOfAuthoredTiles) {
    for (unsigned seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        AuthoredBoard landscape(250, seed);
        const TestBoard& board = landscape.board;
        std::mt19937& random = landscape.random;
        GridVisitor<TestCell> visitor(board.grid);
        PlainWalk plain(board.grid);
        std::vector<GridVisitorQuery> queries{{}};
        for (const CellSection* section : landscape.Assets("Farm")) queries.push_back({section});
        for (const CellSection* section : landscape.Kinds()) queries.push_back({section});
        for (int start = 0; start < 40; ++start) {
            const Point point = landscape.points[random() % landscape.points.size()];
            const TestCell& tile = **board.grid.TryGet(point);
            // As quests ask: leaving the start only through its edges that show a section,
            // and a list with a repeat and a point that is no direction.
            std::vector<Point> shown;
            for (const auto& entry : tile.Sections().Entries())
                if (entry.Value != nullptr) shown.push_back(entry.Key);
            for (const auto& query : queries) {
                // Point (2, 0) is no edge key and cannot link even if a tile lies there, and the
                // repeated direction must not list a tile twice. Without a filter, tiles found in
                // the first step carry the asked list unchanged, repeat included.
                for (const auto& asked :
                     {query, GridVisitorQuery{query.Filter, shown},
                      GridVisitorQuery{query.Filter,
                                       std::vector<Point>{CellSection::Directions()[3], Point(2, 0),
                                                          CellSection::Directions()[3],
                                                          CellSection::Directions()[0]}}}) {
                    const auto expected = plain.Region(point, asked);
                    const auto region = visitor.GetRecursiveConnectedNeighborsOf(point, asked);
                    ASSERT_EQ(region.size(), expected.size()) << point.ToString();
                    for (std::size_t i = 0; i < region.size(); ++i) {
                        ASSERT_EQ(region[i].Point, expected[i].Point) << i;
                        ASSERT_EQ(region[i].Directions, expected[i].Directions) << i;
                    }
                }
            }
        }
        // A visit may walk again: the inner walks leave the outer one as it was.
        std::vector<Point> outer;
        // The inner walk uses the same visitor, so if it disturbed the walk in progress, members
        // would be lost, repeated or reordered against the plain list.
        visitor.VisitRegion(landscape.points[0], {},
                            [&](const Point& member, const ICell&, std::span<const Point>) {
                                outer.push_back(member);
                                visitor.GetRecursiveConnectedNeighborsOf(member, {});
                            });
        std::vector<Point> expected;
        for (const auto& member : plain.Region(landscape.points[0], {}))
            expected.push_back(member.Point);
        EXPECT_EQ(outer, expected);
        // A point beside the landscape holds no tile.
        EXPECT_TRUE(visitor.GetRecursiveConnectedNeighborsOf(landscape.outside, {}).empty());
    }
}

// A placed tile is turned after it is put on the board, a saved one gets its sections as
// they stand, a tile is replaced or taken away: every walk sees the board as it is then.
TEST(GridVisitorWalk, FollowsTilesThatTurnOrChangeOnTheBoard) {
    TestSections s;
    const auto dir = [](int i) { return CellSection::Directions()[i]; };
    // A list keeps its elements in place as it grows, which the raw pointers in the grid and in
    // `centre` need.
    std::list<CellBehaviour> tiles;
    Data::HashGrid<CellBehaviour*> grid;
    const auto make = [&](std::vector<const CellSection*> raw, int rotation) {
        CellBehaviour& tile = tiles.emplace_back();
        tile.SetRawSections(std::move(raw));
        tile.SetCellRotation(rotation);
        return &tile;
    };
    const auto put = [&](const Point& point, CellBehaviour* tile) {
        tile->SetPoint(point);
        grid.Put(point, tile);
    };
    // The centre shows a forest arc on edges 0 and 1, farmland on 3 and 4; each tile of the
    // ring around it faces it with forest, and its neighbours in the ring with farmland.
    CellBehaviour* centre = make({&s.forest, &s.forest, nullptr, &s.farm, &s.farm, nullptr}, 0);
    put({0, 0}, centre);
    // Raw edge 0 lands on edge (d + 3) % 6, the one facing the centre, and the farm edges land on
    // either side of it. Those are separate arcs, so a farm walk from a ring tile ends at its two
    // ring neighbours, while an unfiltered one goes all the way round.
    for (int d = 0; d < 6; ++d)
        put(dir(d), make({&s.forest, &s.farm, nullptr, nullptr, nullptr, &s.farm}, (d + 3) % 6));
    CellBehaviour* replacement = make(std::vector<const CellSection*>(6, &s.farm), 0);

    const std::vector<GridVisitorQuery> queries{{}, {&s.forest}, {&s.farm}};
    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    // The changes build on one another, so their order is part of the test. At first the centre's
    // forest meets ring tiles 0 and 1; after the turn by 2 it meets 2 and 3, and an answer
    // remembered from before the turn would fail.
    const Change changes[] = {
        {"the centre as put", [] {}},
        {"turned on the board", [&] { centre->SetCellRotation(2); }},
        {"given other authored sections",
         [&] {
             centre->SetRawSections({&s.farm, nullptr, &s.forest, &s.forest, nullptr, nullptr});
         }},
        {"given its sections as they stand",
         [&] {
             // Forest now sits on three alternate edges, so a forest walk entering the centre can
             // only go back. The next change lets the centre pass forest through, which joins all
             // three ring tiles.
             centre->SetSections(
                 CellSections(TestCell::Directions(),
                              {&s.forest, &s.farm, &s.forest, nullptr, &s.forest, &s.farm}));
         }},
        {"made to carry forest throughout", [&] { centre->SetPassthroughFilter(&s.forest); }},
        {"replaced",
         [&] {
             // The new centre is farmland all round while the ring faces it with forest, so it
             // connects to nothing.
             put({0, 0}, replacement);
         }},
        {"taken away",
         [&] {
             grid.Remove({0, 0});
         }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        change.apply();
        ExpectPlainRegions(grid, queries);
    }
}

}  // namespace
