/*
 * Plays turns on a small board by simulated taps, holds and drags, following the previewed head
 * tile from the slot it covers through its turns to its placement or removal. A tap on a slot
 * shows the head there and hides the slot; a short press on the preview turns it, and a hold of
 * about one second places it and brings up the next head. Slots, preview, ring and provider share
 * this state, so the tests read several of them after one gesture. Time moves only by stepped
 * frames, sixty to the second, and frame counts are chosen just past the end of an animation or
 * hold.
 */
#include <vector>

#include "Systems/CellPreviewSystem/ICellPreviewListener.h"
#include "Utils/CanvasUtils.h"
#include "support/TurnScene.h"

using Data::Point;
using Runtime::Vector3;

namespace {

// Sits on a tile's root and counts the calls made to the tile itself, which can differ from the
// number of events the preview system raises.
class PreviewNotice : public Runtime::Component, public ICellPreviewListener {
public:
    void OnPreview() override { ++previews; }
    void OnPreviewRotate() override { ++rotations; }
    int previews = 0;
    int rotations = 0;
};

// The head carries a river on one edge and farmland elsewhere; board tiles are farmland all
// round, so the head may turn its river only towards free neighbours.
class CellPreviewSystemTest : public TurnScene {
protected:
    // The tiles must be set before Start. With no head given, the river tile is used; `farm` is
    // filled in here, so Surround can only be called afterwards.
    void StartWithHead(Template head = nullptr) {
        farm = Tile("Farm", All(s.farm));
        ordinary = {head ? head : Tile("River", OneEdge(s.river))};
        Start();
    }
    // Farm tiles around `point` in the given directions (indexes into the six).
    void Surround(Point point, std::vector<int> directions) {
        // `point` itself stays free. With the river head, rotation r turns the river towards
        // direction r, so the legal rotations are the directions left out of the list.
        for (int d : directions) PlaceAt(point + CellSection::Directions()[d], farm);
    }
    CellBehaviour& Shown() const { return *preview->PreviewCell(); }

    Template farm;
};

TEST_F(CellPreviewSystemTest, TheHeadShowsAtItsFirstLegalRotationAndTapsCycleThem) {
    StartWithHead();
    Surround({0, 0}, {0, 2, 5});  // legal rotations 1, 3, 4
    // The slots are worked out again once all the surrounding tiles are down, so that the one in
    // the middle is there to be tapped.
    place->RegenerateEmptyCells();
    std::vector<CellBehaviour*> previewed, rotated;
    preview->OnPreview().Subscribe([&](CellBehaviour* cell) { previewed.push_back(cell); });
    preview->OnPreviewRotate().Subscribe([&](CellBehaviour* cell) { rotated.push_back(cell); });

    TapSlot({0, 0});
    ASSERT_TRUE(preview->HasPreview());
    EXPECT_EQ(previewed, (std::vector<CellBehaviour*>{&Shown()}));
    EXPECT_EQ(Shown().Point(), Point(0, 0));
    EXPECT_EQ(Shown().CellRotation(), 1);
    EXPECT_EQ(RotationDegrees(Shown()), 60);
    EXPECT_FALSE(SlotAt({0, 0})->Owner().ActiveSelf());
    EXPECT_EQ(preview->ReplacedEmptyCell(), SlotAt({0, 0}));
    EXPECT_EQ(Shown().Template(), provider->PeekCell());

    // It drops from above the slot and pops to full size in 0.2 s.
    EXPECT_NEAR(Shown().Owner().Position().y, 2, 1e-5f);
    // The pop starts from nothing; 0.2 s is 12 frames, so the 14 stepped next are enough to end
    // it.
    EXPECT_EQ(Shown().Owner().LocalScale(), Vector3(0));
    Step(14);
    EXPECT_NEAR(Shown().Owner().Position().y, 0, 1e-5f);
    EXPECT_NEAR(Shown().Owner().LocalScale().x, 1, 1e-5f);
    // Showing a preview does not occupy the point: the grid has no cell there until the tile is
    // placed.
    EXPECT_FALSE(Board().Grid().CellExists(0, 0));

    std::vector<int> degrees;
    for (int i = 0; i < 3; ++i) {
        TapPreview();
        // A turn lasts 0.3 s, or 18 frames, so the model has come to rest before its angle is
        // read.
        Step(20);
        degrees.push_back(RotationDegrees(Shown()));
        EXPECT_EQ(Shown().CellRotation() * 60, degrees.back());
    }
    // From rotation 1 the taps go to 3, then 4, then wrap round to 1, each step being 60 degrees.
    EXPECT_EQ(degrees, (std::vector<int>{180, 240, 60}));
    EXPECT_EQ(rotated.size(), 3u);
}

// The cursor is an index into the slot's list of legal rotations, not a rotation. One tap sets it
// to 1, which is rotation 2 in {0, 2, 4} and rotation 5 in {1, 5}; in {3} index 1 is past the end,
// so the first entry is used.
TEST_F(CellPreviewSystemTest, MovingThePreviewKeepsTheRotationCursor) {
    StartWithHead();
    Surround({0, 0}, {1, 3, 5});          // 0, 2, 4
    Surround({10, 0}, {0, 2, 3, 4});      // 1, 5
    Surround({-10, 0}, {0, 1, 2, 4, 5});  // 3
    place->RegenerateEmptyCells();

    TapSlot({0, 0});
    TapPreview();
    EXPECT_EQ(Shown().CellRotation(), 2);

    TapSlot({10, 0});
    EXPECT_EQ(Shown().CellRotation(), 5);
    EXPECT_EQ(RotationDegrees(Shown()), 300);
    EXPECT_TRUE(SlotAt({0, 0})->Owner().ActiveSelf());
    EXPECT_FALSE(SlotAt({10, 0})->Owner().ActiveSelf());

    TapSlot({-10, 0});
    EXPECT_EQ(Shown().CellRotation(), 3);
    EXPECT_EQ(RotationDegrees(Shown()), 180);
    EXPECT_TRUE(SlotAt({10, 0})->Owner().ActiveSelf());
}

// A cursor past the end of the new slot's shorter list starts over at its first rotation,
// so the next tap turns the preview to the second one.
TEST_F(CellPreviewSystemTest, AfterAMoveToFewerRotationsTheNextTapTurnsOn) {
    StartWithHead();
    Surround({0, 0}, {1, 3});         // 0, 2, 4, 5
    Surround({10, 0}, {0, 1, 3, 4});  // 2, 5
    place->RegenerateEmptyCells();
    TapSlot({0, 0});
    // Three taps bring the cursor to index 3, rotation 5 in {0, 2, 4, 5}. The next slot has only
    // {2, 5}, so the cursor goes back to index 0 and one tap then reaches index 1, rotation 5.
    for (int i = 0; i < 3; ++i) TapPreview();
    EXPECT_EQ(Shown().CellRotation(), 5);

    TapSlot({10, 0});
    EXPECT_EQ(Shown().CellRotation(), 2);
    EXPECT_EQ(preview->Rotation(), 2);
    TapPreview();
    EXPECT_EQ(Shown().CellRotation(), 5);
    EXPECT_EQ(preview->Rotation(), 5);
    Step(20);
    EXPECT_EQ(RotationDegrees(Shown()), 300);
}

// A turn still under way when the preview moves to another slot must not carry the model
// on to the old rotation.
TEST_F(CellPreviewSystemTest, MovingDuringATurnEndsAtTheNewSlotsRotation) {
    StartWithHead();
    Surround({0, 0}, {1, 3, 5});         // 0, 2, 4
    Surround({10, 0}, {0, 1, 2, 3, 4});  // 5 only
    place->RegenerateEmptyCells();
    TapSlot({0, 0});
    Press();
    Release();  // turns towards 120 degrees over 0.3 s
    // Three frames leave most of the 18-frame turn to run, and the 40 stepped after the move
    // outlast it, so a turn that was not stopped would show in the final angle.
    Step(3);
    TapSlot({10, 0});
    Step(40);
    EXPECT_EQ(Shown().CellRotation(), 5);
    EXPECT_EQ(RotationDegrees(Shown()), 300);
}

TEST_F(CellPreviewSystemTest, TappingTheCoveredSlotReplaysTheDropWithoutTheEvent) {
    StartWithHead(Tile("Listening", OneEdge(s.river),
                       [](SceneObject& root) { root.AddComponent<PreviewNotice>(); }));
    PlaceFirstTile();
    int events = 0;
    preview->OnPreview().Subscribe([&](CellBehaviour*) { ++events; });
    TapSlot({1, 0});
    Step(20);
    EmptyCellBehaviour* covered = SlotAt({1, 0});
    // The covered slot is switched off, so its event is raised directly instead of by a tap. The
    // tile's listener hears a second preview and the drop starts again from height 2, while
    // subscribers have still heard only one.
    covered->CallPreviewEvent();
    EXPECT_EQ(events, 1);
    EXPECT_EQ(Shown().Owner().GetComponent<PreviewNotice>()->previews, 2);
    EXPECT_NEAR(Shown().Owner().Position().y, 2, 1e-5f);
    EXPECT_FALSE(covered->Owner().ActiveSelf());

    TapPreview();
    EXPECT_EQ(Shown().Owner().GetComponent<PreviewNotice>()->rotations, 1);
}

// Table of presses on the preview: how long it is held, whether the pointer travels, and
// what comes of it.
TEST_F(CellPreviewSystemTest, PressesRotateCancelOrPlaceByTheirLength) {
    struct Case {
        const char* name;
        int heldFrames;
        float travel;
        bool rotates;
        bool places;
    };
    // Up to 10 pixels of travel still counts as a press in place. The 11-pixel drag is held for 70
    // frames, longer than placing needs, to show that travel cancels both the turn and the
    // placement.
    const Case cases[] = {
        {"released after 0.2 s", 12, 0, true, false}, {"released after 0.5 s", 30, 0, false, false},
        {"held for 1 s", 61, 0, false, true},         {"dragged 11 pixels", 70, 11, false, false},
        {"dragged 9 pixels", 12, 9, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh world, as a placed tile or a turned preview would
        // otherwise carry over into the next one.
        Runtime::World::Reset();
        StartWithHead(Tile("Farm head", All(s.farm)));
        PlaceFirstTile();
        TapSlot({1, 0});
        int rotations = 0;
        preview->OnPreviewRotate().Subscribe([&](CellBehaviour*) { ++rotations; });
        const int placedBefore = place->TotalCellsPlaced();

        Press({100, 100});
        Step(2);
        EXPECT_TRUE(ring_->Owner().ActiveSelf());
        if (c.travel > 0) {
            Drag({100 + c.travel, 100});
            EXPECT_EQ(ring_->Owner().ActiveSelf(), c.travel <= 10);
        }
        // Two frames have already passed since the press, so the total held matches the table.
        Step(c.heldFrames - 2);
        // A hold that placed the tile leaves no controller behind, so there is nothing to release.
        if (preview->Controller()) Release({100 + c.travel, 100});
        Step();

        EXPECT_EQ(rotations, c.rotates ? 1 : 0);
        EXPECT_EQ(place->TotalCellsPlaced() - placedBefore, c.places ? 1 : 0);
        EXPECT_EQ(preview->HasPreview(), !c.places);
        EXPECT_FALSE(ring_->Owner().ActiveSelf());
    }
}

TEST_F(CellPreviewSystemTest, HoldingPlacesTheTileAndStartsTheNextTurn) {
    StartWithHead();
    auto& classic = static_cast<ClassicCellsProvider&>(*provider);
    std::vector<std::int32_t> reports;
    classic.OnCellsCountChange.Subscribe([&](std::int32_t count) { reports.push_back(count); });
    PlaceFirstTile();
    TapSlot({0, 1});
    TapPreview();
    const int rotation = Shown().CellRotation();
    // The head and the one behind it are noted before the hold, because placing moves the queue
    // on.
    const Template head = provider->PeekCell();
    const Template after = provider->GetPendingCells()[1];

    Press();
    Step(30);
    EXPECT_NEAR(ring_->Material()->GetFloat(PlacementIndicator::ProgressProp), 0.5f, 0.05f);
    // Together with the 30 frames before, this makes 62, just over the one second that fills the
    // ring.
    Step(32);

    ASSERT_FALSE(preview->HasPreview());
    CellBehaviour* placed = Board().Grid().Get(0, 1);
    EXPECT_EQ(placed->Template(), head);
    EXPECT_EQ(placed->CellRotation(), rotation);
    EXPECT_EQ(provider->PeekCell(), after);
    EXPECT_EQ(classic.CellsLeft(), 8);
    // The first tile takes the count to 9 and the held one to 8, one report for each placement.
    EXPECT_EQ(reports, (std::vector<std::int32_t>{9, 8}));
    EXPECT_EQ(place->TotalCellsPlaced(), 2);
    EXPECT_EQ(SlotAt({0, 1}), nullptr);
    EXPECT_EQ(preview->ReplacedEmptyCell(), nullptr);
    EXPECT_EQ(preview->Rotations().Pointer(), 0);
    // Two adjacent tiles have 6 + 6 neighbours; less each other that is 10, and less the two
    // points they share, counted twice, 8.
    EXPECT_EQ(place->EmptyCells().size(), 8u);
    for (EmptyCellBehaviour* slot : place->EmptyCells()) EXPECT_TRUE(slot->Owner().ActiveSelf());
}

TEST_F(CellPreviewSystemTest, TheSixthTileOfAGameIsTheFirstQuestTile) {
    farm = Tile("Farm", All(s.farm));
    ordinary = {farm};
    quests = {Tile("Quest", All(s.forest))};
    Start();
    PlaceFirstTile();
    // With the first tile at the origin these make seven in a row, so the quest tile is expected
    // at index 5 of the board.
    const Point turns[] = {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}};
    for (const Point& at : turns) {
        TapSlot(at);
        Hold();
    }
    std::vector<bool> quest;
    for (const auto& [point, cell] : Board().Grid()) quest.push_back(cell->Template() == quests[0]);
    EXPECT_EQ(quest, (std::vector<bool>{false, false, false, false, false, true, false}));
}

TEST_F(CellPreviewSystemTest, PauseFreezesTapsAndTheHold) {
    StartWithHead(Tile("Farm head", All(s.farm)));
    PlaceFirstTile();
    pause->Pause();
    TapSlot({1, 0});
    EXPECT_FALSE(preview->HasPreview());

    pause->Resume();
    TapSlot({1, 0});
    pause->Pause();
    int rotations = 0;
    preview->OnPreviewRotate().Subscribe([&](CellBehaviour*) { ++rotations; });
    TapPreview();
    EXPECT_EQ(rotations, 0);

    Press();
    // Two seconds is twice the hold, yet no progress builds up under pause. The press itself
    // survives, and after resuming 30 frames fill half the ring, counted from zero.
    Step(120);
    EXPECT_EQ(Controller().Progress(), 0);
    EXPECT_EQ(place->TotalCellsPlaced(), 1);
    pause->Resume();
    Step(30);
    EXPECT_NEAR(Controller().Progress(), 0.5f, 0.02f);
    Step(32);
    EXPECT_EQ(place->TotalCellsPlaced(), 2);
}

TEST_F(CellPreviewSystemTest, LockedPlacementNeverPlacesAndKeepsTheRingHidden) {
    StartWithHead(Tile("Farm head", All(s.farm)));
    PlaceFirstTile();
    preview->SetLockedPlacement(true);
    TapSlot({1, 0});
    Press();
    // This is past the point where an unlocked hold places the tile; with the lock on, progress is
    // near its start instead of full.
    Step(62);
    EXPECT_FALSE(ring_->Owner().ActiveSelf());
    EXPECT_LT(Controller().Progress(), 0.1f);
    Step(60);
    EXPECT_FALSE(ring_->Owner().ActiveSelf());
    EXPECT_EQ(place->TotalCellsPlaced(), 1);
    EXPECT_TRUE(preview->HasPreview());
    // The locked press is ended before unlocking, so the placement below comes from a new hold
    // alone.
    Release();
    Step();

    preview->SetLockedPlacement(false);
    Hold();
    EXPECT_EQ(place->TotalCellsPlaced(), 2);
}

TEST_F(CellPreviewSystemTest, TheRingStandsOverThePreviewAndTheModelBobs) {
    StartWithHead(Tile("Farm head", All(s.farm)));
    PlaceFirstTile();
    TapSlot({1, 0});
    // The drop is over after these frames, so the preview's position no longer changes between
    // placing the ring and computing where it should be.
    Step(20);
    Press();
    Step();
    const Runtime::Vector2 expected = Utils::CanvasUtils::WorldToCanvasPosition(
        *canvas, *Runtime::Camera::Main(), Shown().Owner().Position());
    const Runtime::Vector3 at = ring_->Owner().LocalPosition();
    EXPECT_NEAR(at.x, expected.x, 1e-3f);
    EXPECT_NEAR(at.y, expected.y, 1e-3f);
    EXPECT_EQ(at.z, 0);
    Release();

    // The bob moves the model inside the tile, not the tile's root, which carries the drop.
    // Resetting the time gives a known phase in which the model is above its rest height after 30
    // frames.
    EXPECT_EQ(animator->target.Get(), Shown().Model());
    animator->ResetTime();
    Step(30);
    EXPECT_NEAR(Shown().Model()->LocalPosition().y,
                animator->idleAnimation.Evaluate(animator->Progress()), 1e-5f);
    EXPECT_GT(Shown().Model()->LocalPosition().y, 0);
}

TEST_F(CellPreviewSystemTest, EndingTheGameRemovesThePreviewAndKeepsItsSlotHidden) {
    StartWithHead();
    PlaceFirstTile();
    TapSlot({1, 0});
    Press();
    Step();
    EmptyCellBehaviour* covered = SlotAt({1, 0});
    preview->OnEndGame();
    EXPECT_FALSE(preview->HasPreview());
    EXPECT_FALSE(ring_->Owner().ActiveSelf());
    EXPECT_FALSE(covered->Owner().ActiveSelf());
    // The preview is reported gone at once, but the board's children are counted only after one
    // more frame.
    Step();
    EXPECT_EQ(Board().Owner().ChildCount(), 1u);  // the first tile only
}

TEST_F(CellPreviewSystemTest, ACreativeSkipKeepsTheSlotUnderTheSurvivingPreviewHidden) {
    creative = true;
    farm = Tile("Farm", All(s.farm));
    ordinary = {farm};
    // A straight curve makes a slot's scale follow its age, so a slot that started growing again
    // can be told from a grown one.
    Start([&] { place->emptyCellAnimation = Utils::Curve::Line(0, 1); });
    auto& skipper = static_cast<CreativeCellsProvider&>(*provider);
    std::vector<CellBehaviour*> skipped;
    skipper.OnCellSkipped.Subscribe([&](CellBehaviour* cell) { skipped.push_back(cell); });
    PlaceFirstTile();
    TapSlot({1, 0});
    Step(30);
    CellBehaviour* before = &Shown();

    skipper.SkipCell();
    ASSERT_TRUE(preview->HasPreview());
    EXPECT_NE(&Shown(), before);
    // The event carries the cell now shown in the old one's place, not the cell that was skipped.
    EXPECT_EQ(skipped, (std::vector<CellBehaviour*>{&Shown()}));
    EXPECT_EQ(Shown().Point(), Point(1, 0));
    EXPECT_EQ(skipper.CellsCount(), 99);  // the first tile only
    EmptyCellBehaviour* covered = SlotAt({1, 0});
    ASSERT_NE(covered, nullptr);
    EXPECT_FALSE(covered->Owner().ActiveSelf());
    EXPECT_EQ(preview->ReplacedEmptyCell(), covered);
    // The new head fits where the old one did: every other slot stays as it stood, grown.
    Step(12);
    // Growth takes 0.4 s, so a slot that began again at the skip would be at about half size after
    // these 12 frames; full size shows it was kept.
    for (EmptyCellBehaviour* slot : place->EmptyCells()) {
        if (slot == covered) continue;
        EXPECT_TRUE(slot->Owner().ActiveSelf());
        EXPECT_FLOAT_EQ(slot->Owner().LocalScale().x, 1);
    }
}

}  // namespace
