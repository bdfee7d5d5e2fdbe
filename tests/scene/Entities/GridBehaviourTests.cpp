/*
 * Checks how a board places tiles in the world, announces them and walks the regions their
 * sections connect. The fixture builds one board per test, and tiles made by its helper join that
 * board only when a test adds them. Tests change the grid either through the board's AddCell or
 * directly through its inner grid, and the region tests expect RegionThrough to follow both
 * routes. They compare its kept answers with hand-written points or with a walk made by the
 * visitor at that moment.
 */
#include <vector>

#include "Entities/Cell/CellBehaviour.h"
#include "Entities/Grid/GridBehaviour.h"
#include "Runtime/Core/Errors.h"
#include "support/SceneTest.h"
#include "support/TestCells.h"

using Data::Point;
using Runtime::SceneObject;
using Runtime::Vector3;

namespace {

class GridBehaviourTest : public SceneTest {
protected:
    // An empty list means farm on all six sides, so tests that don't care about sections can leave
    // it out. The tile is created in the scene but not put on the board, and it is given pointers
    // to sections, not copies of them.
    CellBehaviour& MakeCell(const std::string& name, std::vector<const CellSection*> raw = {}) {
        SceneObject& object = Create(name);
        auto& cell = object.AddComponent<CellBehaviour>();
        cell.SetRawSections(raw.empty() ? std::vector<const CellSection*>(6, &s.farm) : raw);
        return cell;
    }

    // The points of a kept region; each member's tile is the one the grid holds there.
    std::vector<Point> KeptPoints(const Point& point, const CellSection& section) {
        // Points keep the order in which the region lists them, so comparing the result with a
        // vector checks the walk's order as well as its members.
        std::vector<Point> points;
        for (const auto& [member, tile] : grid.RegionThrough(point, section)) {
            EXPECT_EQ(tile, grid.Grid().Get(member));
            points.push_back(member);
        }
        return points;
    }

    // Members initialise in declaration order: the board object must exist before its grid
    // component can be added to it, so these lines can't be swapped.
    TestSections s;
    SceneObject& board = Create("Grid");
    GridBehaviour& grid = board.AddComponent<GridBehaviour>();
};

// Compares with a tolerance because the expected positions are rounded decimals of irrational
// values.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-6f);
    EXPECT_NEAR(actual.y, expected.y, 1e-6f);
    EXPECT_NEAR(actual.z, expected.z, 1e-6f);
}

TEST_F(GridBehaviourTest, AddedTilesStandAtTheirCellsUnderTheBoard) {
    struct Case {
        Point point;
        Vector3 world;
    };
    // Expected positions follow x = 0.75 * px and z = -(0.8660254 * py + 0.4330127 * px). For {-2,
    // 3} that gives x = -1.5 and z = -(2.5980762 - 0.8660254), about -1.7320508.
    const Case cases[] = {
        {{0, 0}, {0, 0, 0}},
        {{1, 0}, {0.75f, 0, -0.4330127f}},
        {{0, 1}, {0, 0, -0.8660254f}},
        {{-2, 3}, {-1.5f, 0, -(1.7320508f * 0.5f * 3 - 1.7320508f * 0.5f)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.point.ToString());
        CellBehaviour& cell = MakeCell("Tile");
        // Starts at a scale other than 1, so the check below proves that adding the tile resets
        // it.
        cell.Owner().SetLocalScale(Vector3(2.0f));
        EXPECT_EQ(grid.AddCell(c.point, &cell), &cell);
        EXPECT_EQ(cell.Point(), c.point);
        EXPECT_EQ(cell.Owner().Parent(), &board);
        ExpectNear(cell.Owner().Position(), c.world);
        ExpectNear(grid.CellToPixel(c.point), c.world);
        EXPECT_EQ(cell.Owner().LocalScale(), Vector3(1.0f));
        EXPECT_EQ(grid.Grid().Get(c.point), &cell);
    }
}

TEST_F(GridBehaviourTest, AddingAtAnOccupiedPointReplacesTheTileAndNotifiesAgain) {
    std::vector<CellBehaviour*> added;
    int gridPuts = 0;
    grid.OnCellAdded.Subscribe([&](CellBehaviour* cell) { added.push_back(cell); });
    // The board's event passes the tile, while the inner grid's passes nothing and can only be
    // counted. Both must fire for the replacement too: two puts, yet one tile left in the grid.
    grid.Grid().OnAdded.Subscribe([&] { ++gridPuts; });
    CellBehaviour& first = MakeCell("First");
    CellBehaviour& second = MakeCell("Second");
    grid.AddCell(2, -1, &first);
    grid.AddCell(2, -1, &second);
    EXPECT_EQ(added, (std::vector<CellBehaviour*>{&first, &second}));
    EXPECT_EQ(gridPuts, 2);
    EXPECT_EQ(grid.Grid().Count(), 1u);
    EXPECT_EQ(grid.Grid().Get(2, -1), &second);
    EXPECT_THROW(grid.AddCell({0, 0}, nullptr), Runtime::EmptyReferenceError);
}

TEST_F(GridBehaviourTest, TurningATileTurnsItsSections) {
    const CellSection* raw[6] = {&s.farm, &s.forest, &s.house, &s.river, &s.road, nullptr};
    CellBehaviour& cell = MakeCell("Tile", {raw, raw + 6});
    // A turn of 2 moves raw side i to side (i + 2) % 6: raw[0] shows up at entry 2, and entry 0
    // gets raw[4]. The raw list itself stays in its unturned order.
    cell.SetCellRotation(2);
    const auto entries = cell.Sections().Entries();
    ASSERT_EQ(entries.size(), 6u);
    EXPECT_EQ(entries[0].Key, CellSection::Directions()[0]);
    EXPECT_EQ(entries[0].Value, raw[4]);
    EXPECT_EQ(entries[2].Value, raw[0]);
    EXPECT_EQ(cell.RawSections()[0], raw[0]);
    EXPECT_EQ(cell.CellRotation(), 2);
}

TEST_F(GridBehaviourTest, ATileFindsItsDirectModelChildAndKeepsIt) {
    CellBehaviour& cell = MakeCell("Tile");
    SceneObject& wrapper = Create("Decor", &cell.Owner());
    Create("Model", &wrapper);  // not a direct child
    // This failed lookup must not be remembered, or the model added next would not be found.
    EXPECT_EQ(cell.Model(), nullptr);
    SceneObject& model = Create("Model", &cell.Owner());
    EXPECT_EQ(cell.Model(), &model);
    // After the rename a search by name would find nothing, so getting the same object shows that
    // the first successful result is kept.
    model.SetName("Renamed");
    EXPECT_EQ(cell.Model(), &model);
}

TEST_F(GridBehaviourTest, TheBoardWalksItsOwnTiles) {
    CellBehaviour& a = MakeCell("A", std::vector<const CellSection*>(6, &s.forest));
    CellBehaviour& b = MakeCell("B", std::vector<const CellSection*>(6, &s.forest));
    grid.AddCell(0, 0, &a);
    grid.AddCell(1, 0, &b);
    const auto region = grid.GridVisitor().GetRecursiveConnectedNeighborsOf({0, 0}, {&s.forest});
    // The walk leaves out its starting point: of two joined tiles only the neighbour is reported.
    ASSERT_EQ(region.size(), 1u);
    EXPECT_EQ(region[0].Point, Point(1, 0));
}

TEST_F(GridBehaviourTest, AKeptRegionFollowsEveryChangeOfTheGrid) {
    auto forest = [&](const std::string& name) {
        return &MakeCell(name, std::vector<const CellSection*>(6, &s.forest));
    };
    auto points = [&](const CellSection& section) { return KeptPoints({0, 0}, section); };
    grid.AddCell(0, 0, forest("A"));
    grid.AddCell(1, 0, forest("B"));
    EXPECT_EQ(points(s.forest), (std::vector<Point>{{1, 0}}));
    // Another section of the same name finds the same region; another name none.
    const CellSection alsoForest{"Forest", SectionType::Forest};
    EXPECT_EQ(points(alsoForest), (std::vector<Point>{{1, 0}}));
    EXPECT_TRUE(points(s.farm).empty());

    grid.AddCell(0, 1, forest("C"));
    EXPECT_EQ(points(s.forest), (std::vector<Point>{{1, 0}, {0, 1}}));
    // Removal goes straight to the inner grid, not through the board, and the kept region must
    // still drop the tile.
    grid.Grid().Remove({1, 0});
    EXPECT_EQ(points(s.forest), (std::vector<Point>{{0, 1}}));
    // A tile put and taken out again (as a preview is) leaves the region as it was.
    grid.Grid().Put({1, 0}, forest("Preview"));
    grid.Grid().Remove({1, 0});
    EXPECT_EQ(points(s.forest), (std::vector<Point>{{0, 1}}));
}

TEST_F(GridBehaviourTest, ARegionKeptAtItsPointServesEveryTileThereJoiningTheSameNeighbours) {
    auto tile = [&](const std::string& name, const CellSection& section) {
        return &MakeCell(name, std::vector<const CellSection*>(6, &section));
    };
    auto& cells = grid.Grid();
    // Walks with the visitor on each call, bypassing RegionThrough, so it reflects the grid as it
    // stands when called.
    auto freshWalk = [&] {
        std::vector<Point> found;
        for (const auto& member :
             grid.GridVisitor().GetRecursiveConnectedNeighborsOf({0, 0}, {&s.forest}))
            found.push_back(member.Point);
        return found;
    };
    grid.AddCell(1, 0, tile("A", s.forest));
    grid.AddCell(2, 0, tile("B", s.forest));

    // A preview stands in at the point for its walk, then the tile is placed there: both
    // join the same neighbour, so the placed tile reads the preview's walk.
    cells.Put({0, 0}, tile("Preview", s.forest));
    // Holds the address of the kept region, since equal contents could not tell a reused walk from
    // a repeated one. The comparison relies on that region staying in place while the tile at its
    // point is swapped.
    const auto* walked = &grid.RegionThrough({0, 0}, s.forest);
    cells.Remove({0, 0});
    grid.AddCell(0, 0, tile("Placed", s.forest));
    EXPECT_EQ(&grid.RegionThrough({0, 0}, s.forest), walked);
    EXPECT_EQ(KeptPoints({0, 0}, s.forest), freshWalk());

    // A tile there that joins other neighbours (here none) has a region of its own.
    cells.Put({0, 0}, tile("Farm", s.farm));
    EXPECT_TRUE(KeptPoints({0, 0}, s.forest).empty());

    // A change anywhere else makes every walk from the point new.
    cells.Put({0, 0}, tile("Forest again", s.forest));
    grid.AddCell(3, 0, tile("C", s.forest));
    EXPECT_EQ(KeptPoints({0, 0}, s.forest), freshWalk());
    // The chain now runs from {1, 0} through {2, 0} to {3, 0}; the starting point isn't counted,
    // hence 3.
    EXPECT_EQ(KeptPoints({0, 0}, s.forest).size(), 3u);
}

}  // namespace
