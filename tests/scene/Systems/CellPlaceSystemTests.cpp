#include <algorithm>
#include <unordered_set>
#include <vector>

#include "Runtime/Core/Random.h"
#include "Runtime/Physics/Collider.h"
#include "Systems/CellPlaceSystem/FreeSlotCandidates.h"
#include "Systems/CellPlaceSystem/ICellPlaceListener.h"
#include "Systems/CellPlaceSystem/MouseClickListener.h"
#include "support/TurnScene.h"

using Data::Point;

namespace {

class PlacedNotice : public Runtime::Component, public ICellPlaceListener {
public:
    void OnPlaced() override { ++placed; }
    int placed = 0;
};

// The free points as the rules define them, asked of every tile in the board's order.
std::vector<Point> ReferenceCandidates(const GridBehaviour& board, ICellPlaceRulesSystem& rules,
                                       int radius) {
    std::vector<Point> all;
    std::unordered_set<Point> seen;
    for (const auto& [point, cell] : board.Grid())
        for (const Point& p : rules.GetAvailablePlaces(*cell, radius, false))
            if (seen.insert(p).second) all.push_back(p);
    return all;
}

std::vector<Point> Sorted(std::vector<Point> points) {
    std::sort(points.begin(), points.end(),
              [](const Point& a, const Point& b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    return points;
}

class CellPlaceSystemTest : public TurnScene {};

TEST_F(CellPlaceSystemTest, PlacingAddsTurnsMarksCountsAndTellsInOrder) {
    ordinary = {Tile("Farm", All(s.farm))};
    Template withListener = Tile("Listening", All(s.farm),
                                 [](SceneObject& root) { root.AddComponent<PlacedNotice>(); });
    Start();
    std::vector<std::string> order;
    place->OnCellPlaced().Subscribe([&](CellBehaviour* cell) {
        order.push_back("event " + cell->Point().ToString());
        EXPECT_EQ(cell->Owner().GetComponent<PlacedNotice>()->placed, 0);
    });
    place->onCellPlaced.Add([&] { order.push_back("callbacks"); });

    CellBehaviour& cell = PlaceAt({2, -1}, withListener, 3);
    EXPECT_EQ(Board().Grid().Get(2, -1), &cell);
    EXPECT_EQ(cell.CellRotation(), 3);
    EXPECT_EQ(RotationDegrees(cell), 180);
    EXPECT_TRUE(cell.Owner().IsStatic());
    EXPECT_EQ(cell.Owner().GetComponent<PlacedNotice>()->placed, 1);
    EXPECT_EQ(order, (std::vector<std::string>{"event Point: x=2; y=-1", "callbacks"}));
    EXPECT_EQ(place->TotalCellsPlaced(), 1);
}

TEST_F(CellPlaceSystemTest, ALoneTileOffersOnlyTheNeighboursWhereTheHeadFits) {
    // The head carries a river; the lone tile shows farmland on every edge but a river at
    // north, so the head fits everywhere around it except where its river would have to
    // face farmland on every turn... which never happens: it can always turn the river
    // away. A head that is river all round fits only north of the tile.
    ordinary = {Tile("River", All(s.river))};
    Template board = Tile("Board", OneEdge(s.river));
    Start();
    PlaceAt({0, 0}, board);
    place->RegenerateEmptyCells();
    EXPECT_EQ(SlotPoints(), (std::vector<Point>{{0, -1}}));

    Runtime::World::Reset();
    ordinary = {Tile("River edge", OneEdge(s.river))};
    board = Tile("Board", OneEdge(s.river));
    Start();
    PlaceAt({0, 0}, board);
    place->RegenerateEmptyCells();
    EXPECT_EQ(Sorted(SlotPoints()), Sorted({{0, -1}, {1, -1}, {1, 0}, {0, 1}, {-1, 1}, {-1, 0}}));
}

TEST_F(CellPlaceSystemTest, TheModesRadiusTwoReachesTheSecondRing) {
    ordinary = {Tile("Farm", All(s.farm))};
    auto mode = std::make_shared<GameMode>();
    mode->cellsPlaceRadius = 2;
    mode->saveFileName = "radius-two.dat";
    Services::GameModeService::Instance().SetCurrentGameMode(mode);
    Start();
    Services::GameModeService::Instance().SetCurrentGameMode(nullptr);
    EXPECT_EQ(place->emptyCellsRadius, 2);
    PlaceFirstTile();
    EXPECT_EQ(place->EmptyCells().size(), 18u);
    EXPECT_NE(SlotAt({0, -2}), nullptr);
    EXPECT_NE(SlotAt({1, 1}), nullptr);
    EXPECT_EQ(place->TotalCellsPlaced(), 1);
}

TEST_F(CellPlaceSystemTest, SlotsStandAtTheirCellsAndGrowInOverFourTenths) {
    ordinary = {Tile("Farm", All(s.farm))};
    Start([&] { place->emptyCellAnimation = Utils::Curve::Line(0, 1); });
    PlaceFirstTile();
    EmptyCellBehaviour* slot = SlotAt({1, 0});
    ASSERT_NE(slot, nullptr);
    const Runtime::Vector3 centre = Board().CellToPixel(1, 0);
    EXPECT_NEAR(slot->Owner().Position().x, centre.x, 1e-5f);
    EXPECT_NEAR(slot->Owner().Position().z, centre.z, 1e-5f);
    // Rays look for a growing slot among what moves, for a grown one in the grid of what
    // stays put.
    const auto* collider = slot->Owner().GetComponent<Runtime::Collider>();
    ASSERT_NE(collider, nullptr);
    Step(12);  // 0.2 s
    EXPECT_NEAR(slot->Owner().LocalScale().x, 0.5f, 0.05f);
    EXPECT_FALSE(collider->Still());
    Step(14);
    EXPECT_FLOAT_EQ(slot->Owner().LocalScale().x, 1);
    Step(3);  // the growth's last step, then the frames of its end
    EXPECT_TRUE(collider->Still());

    // One more slot, set out by hand, is handed back as its scene object.
    SceneObject& made = place->MakeEmptyCell(3, -1);
    EmptyCellBehaviour* extra = made.GetComponent<EmptyCellBehaviour>();
    ASSERT_NE(extra, nullptr);
    EXPECT_FALSE(made.GetComponent<Runtime::Collider>()->Still());
    EXPECT_EQ(extra->Point(), Point(3, -1));
    EXPECT_TRUE(place->EmptyCells().contains(extra));
    EXPECT_TRUE(made.ActiveSelf());
}

TEST_F(CellPlaceSystemTest, ASlotHandedOutAgainStillPreviewsOncePerTap) {
    ordinary = {Tile("Farm", All(s.farm))};
    poolSize = 8;
    Start();
    PlaceFirstTile();
    for (int i = 0; i < 5; ++i) place->RegenerateEmptyCells();
    int previews = 0;
    preview->OnPreview().Subscribe([&](CellBehaviour*) { ++previews; });
    TapSlot({1, 0});
    EXPECT_EQ(previews, 1);
    EXPECT_TRUE(preview->HasPreview());
}

TEST_F(CellPlaceSystemTest, EndingTheGameSwitchesEverySlotOff) {
    ordinary = {Tile("Farm", All(s.farm))};
    Start();
    PlaceFirstTile();
    std::vector<EmptyCellBehaviour*> shown(place->EmptyCells().begin(), place->EmptyCells().end());
    ASSERT_EQ(shown.size(), 6u);
    place->OnEndGame();
    EXPECT_TRUE(place->EmptyCells().empty());
    for (EmptyCellBehaviour* slot : shown) EXPECT_FALSE(slot->Owner().ActiveSelf());
}

// The kept offers and fits, updated around each new tile, give exactly what asking every
// tile gives, on a board that grows at random long enough for the kept fits to be trimmed;
// the shown slots are those of the candidates where the head fits, one per point, and a
// slot that stays offered is the same object from turn to turn.
TEST_F(CellPlaceSystemTest, RebuildsAroundTheNewTileMatchAskingEveryTile) {
    for (int testRadius : {1, 2}) {
        SCOPED_TRACE(testRadius);
        Runtime::World::Reset();
        ordinary = {Tile("Farm", All(s.farm)), Tile("River", OneEdge(s.river)),
                    Tile("Road", {&s.road, nullptr, &s.road, &s.forest, nullptr, &s.house})};
        radius = testRadius;
        Start();
        PlaceFirstTile();
        FreeSlotCandidates kept;
        kept.Update(Board().Grid(), *rules, radius);
        std::size_t mostOffered = 0;
        for (int turn = 0; turn < 200 && !place->EmptyCells().empty(); ++turn) {
            std::vector<Point> slots = Sorted(SlotPoints());
            const Point at = slots[static_cast<std::size_t>(
                Runtime::Random::Range(0, static_cast<int>(slots.size())))];
            const Point stays = slots[static_cast<std::size_t>(
                Runtime::Random::Range(0, static_cast<int>(slots.size())))];
            EmptyCellBehaviour* stayingSlot = SlotAt(stays);
            CellBehaviour* cell = factory->MakeCell(provider->PopCell());
            cell->SetPoint(at);
            const auto legal = rules->GetAvailableRotations(*cell);
            ASSERT_FALSE(legal.empty());
            place->PlaceCellAt(*cell, at.x, at.y, legal[legal.size() / 2]);
            kept.NoteChanged(at);
            place->RegenerateEmptyCells();

            const std::vector<Point> reference = ReferenceCandidates(Board(), *rules, radius);
            kept.Update(Board().Grid(), *rules, radius);
            std::vector<Point> keptPoints;
            for (const auto& [point, offers] : kept.Points()) keptPoints.push_back(point);
            ASSERT_EQ(Sorted(keptPoints), Sorted(reference)) << "turn " << turn;

            std::vector<Point> fitting;
            ICellsProvider::Template next = provider->PeekCell();
            CellBehaviour* probe = factory->MakeCell(next);
            for (const Point& p : reference) {
                probe->SetPoint(p);
                if (!rules->GetAvailableRotations(*probe).empty()) fitting.push_back(p);
            }
            SceneObject::DestroyImmediate(&probe->Owner());
            ASSERT_EQ(Sorted(SlotPoints()), Sorted(fitting)) << "turn " << turn;
            for (EmptyCellBehaviour* slot : place->EmptyCells()) {
                ASSERT_TRUE(slot->Owner().ActiveSelf());
                ASSERT_EQ(place->EmptyCellAt(slot->Point()), slot);
            }
            if (SlotAt(stays)) {
                EXPECT_EQ(SlotAt(stays), stayingSlot) << "turn " << turn;
            }
            // Only the free slots are switched on, and slots kept off the pool for a later
            // head stay within the points the rules offer.
            const SceneObject& slotsRoot = *pool->pools[0].root;
            std::size_t on = 0;
            for (const SceneObject* copy : slotsRoot.Children()) on += copy->ActiveSelf() ? 1 : 0;
            ASSERT_EQ(on, place->EmptyCells().size()) << "turn " << turn;
            mostOffered = std::max(mostOffered, reference.size());
            ASSERT_LE(slotsRoot.ChildCount(), mostOffered + static_cast<std::size_t>(poolSize))
                << "turn " << turn;
        }
    }
}

// A turn may hand the slot of a point that leaves to a point that appears; a press on it
// before the turn is then no tap where it stands now. A press on a slot that stays is.
TEST_F(CellPlaceSystemTest, APressBeforeATurnIsNoTapWhereTheSlotMovedTo) {
    slotTemplate = std::make_shared<Runtime::ObjectTemplate>("Empty Cell", [](SceneObject& root) {
        auto& slot = root.AddComponent<EmptyCellBehaviour>();
        root.AddComponent<Runtime::HexPrismCollider>();
        root.AddComponent<MouseClickListener>().onMouseUp.Add(
            [target = Runtime::Ref<EmptyCellBehaviour>(&slot)] {
                if (target) target->CallPreviewEvent();
            });
    });
    descriptor->poolableEmptyCell =
        std::make_shared<Utils::PoolableObject>("Empty Cell", slotTemplate);
    ordinary = {Tile("Farm", All(s.farm)), Tile("River", OneEdge(s.river)),
                Tile("Road", {&s.road, nullptr, &s.road, &s.forest, nullptr, &s.house})};
    Start();
    PlaceFirstTile();
    auto clicks = [](EmptyCellBehaviour* slot) {
        return slot->Owner().GetComponent<MouseClickListener>();
    };
    const Runtime::PointerEvent pointer{{0, 0}, {0, 0}, 0};
    int moved = 0;
    for (int turn = 0; turn < 60; ++turn) {
        std::vector<std::pair<EmptyCellBehaviour*, Point>> pressed;
        for (EmptyCellBehaviour* slot : place->EmptyCells()) {
            pressed.emplace_back(slot, slot->Point());
            clicks(slot)->OnPointerDown(pointer);
        }
        const std::vector<Point> slots = Sorted(SlotPoints());
        const Point at = slots[static_cast<std::size_t>(
            Runtime::Random::Range(0, static_cast<int>(slots.size())))];
        CellBehaviour* cell = factory->MakeCell(provider->PopCell());
        cell->SetPoint(at);
        place->PlaceCellAt(*cell, at.x, at.y, rules->GetAvailableRotations(*cell).front());
        place->RegenerateEmptyCells();
        for (const auto& [slot, pressedAt] : pressed) {
            if (!slot->Owner().ActiveInHierarchy() || slot->Point() == pressedAt) continue;
            ++moved;
            int taps = 0;
            const auto counting = slot->OnCellPreview.Subscribe([&taps] { ++taps; });
            clicks(slot)->OnPointerUp(pointer);
            slot->OnCellPreview.Unsubscribe(counting);
            EXPECT_EQ(taps, 0) << "turn " << turn << ", pressed at " << pressedAt.ToString();
        }
        ASSERT_FALSE(place->EmptyCells().empty());
    }
    EXPECT_GT(moved, 0) << "no slot moved to another point";
    EmptyCellBehaviour* staying = *place->EmptyCells().begin();
    clicks(staying)->OnPointerDown(pointer);
    clicks(staying)->OnPointerUp(pointer);
    EXPECT_TRUE(preview->HasPreview());
}

// Tiles that reach the board without the placement system (straight into the grid) are
// noticed by their count, and the slots are then worked out from every tile again.
TEST_F(CellPlaceSystemTest, TilesPutStraightIntoTheGridAreNoticedAtTheNextRebuild) {
    ordinary = {Tile("Farm", All(s.farm))};
    Start();
    PlaceFirstTile();
    CellBehaviour* beside = factory->MakeCell(ordinary[0]);
    beside->SetPoint({1, 0});
    Board().Grid().Put({1, 0}, beside);
    CellBehaviour& added = *factory->MakeCell(ordinary[0]);
    Board().AddCell({-1, 0}, &added);
    place->RegenerateEmptyCells();
    EXPECT_EQ(Sorted(SlotPoints()), Sorted(ReferenceCandidates(Board(), *rules, radius)));
    EXPECT_EQ(place->EmptyCells().size(), 10u);
}

// A resumed game rebuilds its board through PlaceCellAt while the systems initialise, before
// the placement system's own turn: every tile counts, and the slots come from all of them.
class BoardRestorer : public Core::System {
public:
    void Initialize() override {
        auto& place = GetEngine().Get<ICellPlaceSystem>();
        auto& factory = GetEngine().Get<ICellFactory>();
        for (int i = 0; i < 40; ++i)
            place.PlaceCellAt(*factory.MakeCell(tile), i % 8, i / 8, i % 6);
    }
    ICellsProvider::Template tile;
};

TEST_F(CellPlaceSystemTest, ARestoredBoardOfFortyTilesStartsTheCountAtForty) {
    ordinary = {Tile("Farm", All(s.farm))};
    Start([&] {
        SceneObject& node = Create("Restorer", &place->Owner().Root().Child(0));
        node.SetSiblingIndex(gridCreate->Owner().SiblingIndex() + 1);
        node.AddComponent<BoardRestorer>().tile = ordinary[0];
    });
    EXPECT_EQ(place->TotalCellsPlaced(), 40);
    place->RegenerateEmptyCells();
    EXPECT_EQ(Sorted(SlotPoints()), Sorted(ReferenceCandidates(Board(), *rules, radius)));
    EXPECT_FALSE(place->EmptyCells().empty());
}

}  // namespace
