/*
 * Plays turns on a small hexagonal board and checks what the views show and sound. Each preview
 * test lays forest tiles around the slot at (0, 0), taps it to raise a preview that is forest on
 * three edges, and turns it by further taps while checking which region is outlined. Tiles must be
 * set in ordinary before Start, and free slots regenerated after direct placements, before the
 * slot is tapped. The last two tests cover the particles and sound of a placement, and the pointer
 * matching of the slot listener.
 */
#include <vector>

#include "Runtime/Rendering/Outline.h"
#include "Systems/CellPlaceSystem/MouseClickListener.h"
#include "support/TurnScene.h"

using Data::Point;

namespace {

class TurnViewsTest : public TurnScene {
protected:
    // Reads the Outline component without a null check, so it may be asked only about cells that
    // carry one.
    static bool Outlined(const CellBehaviour& cell) {
        return cell.Owner().GetComponent<Runtime::Outline>()->Enabled();
    }
};

TEST_F(TurnViewsTest, ThePreviewOutlinesTheRegionItWouldJoinUntilTurnedAway) {
    Template forest = Tile("Forest", All(s.forest));
    // Forest on edges 0, 1 and 2.
    ordinary = {
        Tile("Forest corner", {&s.forest, &s.forest, &s.forest, &s.farm, &s.farm, &s.farm})};
    Start([&] {
        // Two different colours, so the checks can tell the joined region's outline from the
        // preview's own.
        previewView->outlineColor = {0, 0, 1, 1};
        previewView->previewOutlineColor = {1, 0, 0, 1};
        previewView->soundVolume = 0.5f;
    });
    std::vector<CellBehaviour*> region;
    for (Point p : {Point(1, 0), Point(2, 0), Point(3, 0), Point(2, -1), Point(3, -1)})
        region.push_back(&PlaceAt(p, forest));
    // Also forest, but (4, 0) and (5, 0) are empty between it and the region. It must stay plain,
    // which shows that outlines follow connection and not just terrain.
    CellBehaviour& apart = PlaceAt({6, 0}, forest);
    place->RegenerateEmptyCells();
    sounds->played.clear();  // the placements' sounds

    TapSlot({0, 0});  // rotation 0: edge 2 faces the region at (1, 0)
    CellBehaviour& shown = *preview->PreviewCell();
    EXPECT_EQ(previewView->Outlines().size(), 5u);
    for (CellBehaviour* cell : region) {
        EXPECT_TRUE(Outlined(*cell));
        EXPECT_EQ(cell->Owner().GetComponent<Runtime::Outline>()->color,
                  (Runtime::Color{0, 0, 1, 1}));
    }
    EXPECT_FALSE(Outlined(apart));
    EXPECT_TRUE(Outlined(shown));
    EXPECT_EQ(shown.Owner().GetComponent<Runtime::Outline>()->color, (Runtime::Color{1, 0, 0, 1}));
    // The preview is shown at the slot but is not yet part of the grid.
    EXPECT_FALSE(Board().Grid().CellExists(0, 0));

    // Rotations 1 and 2 still turn a forest edge to (1, 0); rotation 3 turns them all away.
    for (int turn = 1; turn <= 3; ++turn) {
        // The edge facing (1, 0) is 2 minus the rotation, counted modulo 6: edges 2, 1 and 0 are
        // forest at rotations 0 to 2, and rotation 3 brings edge 5, which is farm.
        TapPreview();
        EXPECT_EQ(previewView->Outlines().size(), turn < 3 ? 5u : 0u);
    }
    for (CellBehaviour* cell : region) EXPECT_FALSE(Outlined(*cell));
    // The preview keeps its own outline even when it would join nothing.
    EXPECT_TRUE(Outlined(shown));
    // One sound for each of the three turns; raising the preview with the slot tap added none.
    ASSERT_EQ(sounds->played.size(), 3u);
    EXPECT_EQ(sounds->played[0].clip, "Rotate");
    EXPECT_EQ(sounds->played[0].volume, 0.5f);
    EXPECT_TRUE(sounds->played[0].randomize);

    // Rotations 4 and 5 keep away; 0 faces the region again. Then placed: the outlines go.
    for (int turn = 4; turn <= 6; ++turn) {
        // The sixth turn completes the circle: 6 modulo 6 is rotation 0, with edge 2 facing the
        // region.
        TapPreview();
        EXPECT_EQ(previewView->Outlines().size(), turn < 6 ? 0u : 5u);
    }
    Hold();
    EXPECT_TRUE(previewView->Outlines().empty());
    for (CellBehaviour* cell : region) EXPECT_FALSE(Outlined(*cell));
}

TEST_F(TurnViewsTest, TurningThePreviewMovesTheOutlinesFromOneRegionToAnother) {
    Template forest = Tile("Forest", All(s.forest));
    ordinary = {
        Tile("Forest corner", {&s.forest, &s.forest, &s.forest, &s.farm, &s.farm, &s.farm})};
    Start();
    // Two separate pairs with the slot at (0, 0) as the gap between them.
    std::vector<CellBehaviour*> east{&PlaceAt({1, 0}, forest), &PlaceAt({2, 0}, forest)};
    std::vector<CellBehaviour*> west{&PlaceAt({-1, 0}, forest), &PlaceAt({-2, 0}, forest)};
    place->RegenerateEmptyCells();
    auto expectOutlined = [&](const std::vector<CellBehaviour*>& on,
                              const std::vector<CellBehaviour*>& off) {
        // The count catches an outlined cell that is in neither list, which the loops below would
        // miss.
        EXPECT_EQ(previewView->Outlines().size(), on.size());
        for (CellBehaviour* cell : on) EXPECT_TRUE(Outlined(*cell));
        for (CellBehaviour* cell : off) EXPECT_FALSE(Outlined(*cell));
    };

    TapSlot({0, 0});  // rotations 0 to 2 turn a forest edge east only
    expectOutlined(east, west);
    // West is opposite east, so the edge facing it is 5 minus the rotation. That is farm edge 3 at
    // rotation 2 and forest edge 2 at rotation 3, when east gets farm edge 5.
    for (int turn = 1; turn <= 3; ++turn) TapPreview();  // rotation 3: west only
    expectOutlined(west, east);
    TapPreview();  // rotation 4: still west
    expectOutlined(west, east);
}

TEST_F(TurnViewsTest, ATilePlacedWhileThePreviewWaitsIsOutlinedAtTheNextTurn) {
    Template forest = Tile("Forest", All(s.forest));
    ordinary = {
        Tile("Forest corner", {&s.forest, &s.forest, &s.forest, &s.farm, &s.farm, &s.farm})};
    Start();
    std::vector<CellBehaviour*> east{&PlaceAt({1, 0}, forest), &PlaceAt({2, 0}, forest)};
    place->RegenerateEmptyCells();
    TapSlot({0, 0});  // rotation 0: the forest faces east only
    EXPECT_EQ(previewView->Outlines().size(), 2u);

    // The region grows while the preview stands; the next turn faces it the same way.
    east.push_back(&PlaceAt({3, 0}, forest));
    // The placement drops the outlines at once and does not rebuild them; the tap below does. At
    // rotation 1 edge 1 faces east, still forest, so the region comes back with its third tile.
    EXPECT_TRUE(previewView->Outlines().empty());
    TapPreview();
    EXPECT_EQ(previewView->Outlines().size(), 3u);
    for (CellBehaviour* cell : east) EXPECT_TRUE(Outlined(*cell));
}

TEST_F(TurnViewsTest, APlacementBurstsParticlesAndPlaysItsSound) {
    ordinary = {Tile("Farm", All(s.farm))};
    int bursts = 0;
    auto particles =
        std::make_shared<Runtime::ObjectTemplate>("Dust", [&](SceneObject&) { ++bursts; });
    Start([&] {
        placeView->placementParticles = particles;
        placeView->offset = {0, 0.25f, 0};
        placeView->volume = 0.7f;
    });
    PlaceFirstTile();
    PlaceAt({1, 0}, ordinary[0]);
    // One burst for the first tile and one for the tile at (1, 0).
    EXPECT_EQ(bursts, 2);
    ASSERT_EQ(sounds->played.size(), 2u);
    EXPECT_EQ(sounds->played[1].clip, "Place");
    EXPECT_FLOAT_EQ(sounds->played[1].volume, 0.7f);
    EXPECT_TRUE(sounds->played[1].randomize);

    SceneObject* dust = nullptr;
    // The loop does not stop at a match. Both placements name their copy "Dust(Clone)", so dust
    // ends as the later one in root order, expected at (1, 0).
    for (SceneObject* root : Runtime::World::Current().ActiveScene().Roots())
        if (root->Name() == "Dust(Clone)") dust = root;
    ASSERT_NE(dust, nullptr);
    // The expected point is the tile's centre raised by the offset given to the view in Start.
    const Runtime::Vector3 at = Board().CellToPixel(1, 0) + Runtime::Vector3(0, 0.25f, 0);
    EXPECT_NEAR(dust->Position().x, at.x, 1e-5f);
    EXPECT_NEAR(dust->Position().y, at.y, 1e-5f);
    // 270 degrees about x is the same turn as -90.
    EXPECT_NEAR(dust->EulerAngles().x, 270, 1e-3f);
}

TEST_F(TurnViewsTest, TheSlotListenerCallsBackOnPressAndOnReleaseOfThatPointer) {
    SceneObject& slot = Create("Slot");
    auto& listener = slot.AddComponent<MouseClickListener>();
    std::vector<std::string> calls;
    listener.onMouseDown.Add([&] { calls.push_back("down"); });
    listener.onMouseUp.Add([&] { calls.push_back("up"); });
    // The last number of each event is its pointer. The release of 0 has no press before it and is
    // ignored; the press of 1 gives "down"; the release of 2 is another pointer's; the first
    // release of 1 gives "up" and ends the press, so the second gives nothing.
    listener.OnPointerUp({{0, 0}, {0, 0}, 0});
    listener.OnPointerDown({{5, 5}, {0, 0}, 1});
    listener.OnPointerUp({{5, 5}, {0, 0}, 2});
    listener.OnPointerUp({{5, 5}, {0, 0}, 1});
    listener.OnPointerUp({{5, 5}, {0, 0}, 1});
    EXPECT_EQ(calls, (std::vector<std::string>{"down", "up"}));
}

}  // namespace
