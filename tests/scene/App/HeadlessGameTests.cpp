// Whole games in the authored game scene, played through the player's input path by the
// headless runner's game driver: the start, the end of each mode, the continue, pausing.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Core/EngineBehaviour.h"
#include "Definitions/GameMode.h"
#include "Entities/Cell/EmptyCellBehaviour.h"
#include "Entities/Grid/GridBehaviour.h"
#include "HeadlessGame.h"
#include "Runtime/Platform/Application.h"
#include "Runtime/Platform/PointerRouter.h"
#include "Runtime/Platform/Window.h"
#include "Runtime/Rendering/Camera.h"
#include "Runtime/Rendering/RenderSettings.h"
#include "Runtime/Resources/Resources.h"
#include "Runtime/Scene/FrameLoop.h"
#include "Runtime/Storage/StoragePaths.h"
#include "Runtime/UI/Text.h"
#include "Scenes/SceneBuilders.h"
#include "Services/GameModeService.h"
#include "Systems/CameraSystem/MobileCameraSystem.h"
#include "Systems/CameraSystem/WindowsCameraSystem.h"
#include "Systems/CellPlaceSystem/ICellPlaceSystem.h"
#include "Systems/CellPreviewSystem/CellPreviewSystem.h"
#include "Systems/CellPreviewSystem/ICellPreviewSystem.h"
#include "Systems/CellsProviderSystem/Blitz/BlitzCellsProvider.h"
#include "Systems/CellsProviderSystem/Classic/ClassicCellsProvider.h"
#include "Systems/CellsProviderSystem/Classic/ClassicCellsProviderView.h"
#include "Systems/CellsProviderSystem/Creative/CreativeCellsProvider.h"
#include "Systems/GameContinueSystem/GameContinueSystem.h"
#include "Systems/GameOverSystem/GameOverSystem.h"
#include "Systems/GridCreateSystem/GridCreateSystem.h"
#include "Systems/PauseSystem/IPauseSystem.h"
#include "support/HeadlessGameTest.h"

using namespace Runtime;
using App::HeadlessGame;
using Core::EngineBehaviour;

TEST_F(HeadlessGameTest, ANewGameStartsWithItsFirstTile) {
    HeadlessGame& play = Play("Classic");
    auto& place = Get<ICellPlaceSystem>();
    EXPECT_EQ(place.TotalCellsPlaced(), 1);
    EXPECT_FALSE(place.EmptyCells().empty());
    EXPECT_EQ(Get<ClassicCellsProvider>().CellsLeft(), 19) << "the first tile is counted";
    auto& counter = Get<ClassicCellsProviderView>();
    ASSERT_NE(counter.CellsCountLabel(), nullptr);
    EXPECT_EQ(counter.CellsCountLabel()->text, "19") << "and the counter shows it";
    EXPECT_EQ(play.Placements(), 1);
    ASSERT_FALSE(lines.empty());
    // Comparing rfind at position 0 with 0 tests the beginning of the line; what follows the
    // rotation is left open.
    EXPECT_EQ(lines.front().rfind("Placed #1 at (0, 0) rotation 0", 0), 0u) << lines.front();
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(HeadlessGameTest, AnEmptySaveFileIsKeptAsideAndANewGameStarts) {
    // The name comes from the mode's own resource, so the file made here is the one the game will
    // look for.
    const std::string name =
        Resources::Load<GameMode>("DataObjects/Game Modes/Classic")->SaveFileName();
    // Opening and closing the stream leaves a file of zero bytes. It has to exist before Play,
    // which is when the save is read.
    std::ofstream(folder.Path() / name).close();
    HeadlessGame& play = Play("Classic");
    EXPECT_EQ(Get<ICellPlaceSystem>().TotalCellsPlaced(), 1);
    EXPECT_EQ(Get<ClassicCellsProvider>().CellsLeft(), 19);
    EXPECT_EQ(play.Placements(), 1);
    // The unreadable file is renamed, not deleted or overwritten: the old name is gone, the
    // content lives on under the suffix, and exactly one error tells of it.
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / name));
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / (name + ".unreadable-1")));
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find(name + " cannot be read (the file is empty)"), std::string::npos)
        << log.Errors()[0];
}

// The browser runs on phones and desktops: the authored scene keeps the touch camera exactly
// when the platform reports a touch screen, and the keys-and-wheel camera otherwise.
TEST_F(HeadlessGameTest, TheCameraFollowsTheTouchScreenOnTheWeb) {
    // Reports the web platform in both rounds and varies the touch screen alone, so a difference
    // in cameras can come from nothing else.
    struct BrowserWindow : Runtime::Window {
        explicit BrowserWindow(bool touch) : touch(touch) {}
        Runtime::PlatformKind Kind() const override { return Runtime::PlatformKind::Web; }
        bool HasTouchScreen() const override { return touch; }
        bool touch;
    };
    for (bool touch : {true, false}) {
        SCOPED_TRACE(touch ? "touch screen" : "mouse");
        // The window is installed before Play because the scene picks its camera while the game
        // starts.
        Runtime::Application::SetWindow(std::make_unique<BrowserWindow>(touch));
        Play("Classic");
        MobileCameraSystem* mobile = nullptr;
        WindowsCameraSystem* desktop = nullptr;
        EXPECT_EQ(EngineBehaviour::TryGet(mobile), touch);
        EXPECT_EQ(EngineBehaviour::TryGet(desktop), !touch);
        // The game is dropped before the window it ran with, and before the next round starts
        // another.
        game.reset();
        Runtime::Application::SetWindow(nullptr);
    }
}

TEST_F(HeadlessGameTest, OnlyTheCurrentModesObjectsTakePart) {
    Play("Classic");
    const GameModePtr classic = Services::GameModeService::Instance().CurrentGameMode();
    int painted = 0;
    for (Runtime::Text* text : World::Current().FindComponents<Runtime::Text>()) {
        // Other texts in the scene are passed over. The count afterwards makes sure the loop
        // really met one Score label, since with none the colour check would pass without testing
        // anything.
        if (text->Owner().Name() != "Score") continue;
        EXPECT_EQ(text->color, classic->PrimaryColor()) << "the score wears the mode's colour";
        ++painted;
    }
    EXPECT_EQ(painted, 1);
    BlitzCellsProvider* blitz = nullptr;
    CreativeCellsProvider* creative = nullptr;
    EXPECT_FALSE(EngineBehaviour::TryGet(blitz));
    EXPECT_FALSE(EngineBehaviour::TryGet(creative));
    // One restore controller remains, so a continue acts on the current mode's stock and not on
    // that of another mode.
    EXPECT_EQ(Get<GameContinueSystem>().RestoreControllers().size(), 1u);
    EXPECT_EQ(World::Current().FindComponents<BlitzCellsProvider>().size(), 0u);
}

TEST_F(HeadlessGameTest, TheDesktopCameraComesAfterTheBoardAndItsBoundsGrowWithIt) {
    HeadlessGame& play = Play("Classic");
    MobileCameraSystem* touch = nullptr;
    EXPECT_FALSE(EngineBehaviour::TryGet(touch)) << "no touch camera on this platform";
    const std::vector<Core::System*> systems = EngineBehaviour::Instance()->GetEngine().Systems();
    // Gives the index of a system in the engine's order. An absent system would give the size of
    // the list, but both systems asked for here come from Get.
    auto position = [&](Core::System* system) {
        return std::find(systems.begin(), systems.end(), system) - systems.begin();
    };
    auto& camera = Get<WindowsCameraSystem>();
    EXPECT_GT(position(&camera), position(&Get<GridCreateSystem>()));

    ASSERT_EQ(play.Autoplay(4), 4);
    // The bounds are read after the four placements and must reach at least three columns and five
    // rows beyond each tile. For a tile at (2, 0) that means minX at most 1.5 * (2 - 3) = -1.5 and
    // maxX at least 1.5 * (2 + 3) = 7.5.
    const Data::ExtremePoints& bounds = *camera.ExtremePoints();
    for (const auto& [point, cell] : Get<IGridCreateSystem>().Grid()->Grid()) {
        EXPECT_LE(bounds.minX, 1.5f * (point.x - 3));
        EXPECT_GE(bounds.maxX, 1.5f * (point.x + 3));
        EXPECT_LE(bounds.minZ, 1.7320508f * (point.y - 5));
        EXPECT_GE(bounds.maxZ, 1.7320508f * (point.y + 5));
    }
}

TEST_F(HeadlessGameTest, TheAuthoredZoomReachesItsLimitsTogetherWithClipAndFogEveryGame) {
    // The second round repeats the checks after the first has left the camera zoomed, so a fog
    // distance carried over from one game to the next would fail at once.
    for (int game = 0; game < 2; ++game) {
        SCOPED_TRACE(game);
        Play("Classic");
        auto& camera = Get<WindowsCameraSystem>();
        const Camera& eye = *Camera::Main();
        EXPECT_EQ(camera.CameraDistance(), 15);
        EXPECT_EQ(RenderSettings::FogStartDistance(), 22) << "not the last game's zoom";
        // Zooming in by 10 brings the fog start from 22 to 12, with the fog end 3 beyond it. The
        // later -20 goes to the other limit, 32 and 35.
        camera.ZoomCamera(10);
        EXPECT_EQ(camera.CameraDistance(), camera.zoomIn);
        EXPECT_EQ(eye.farClip, camera.minClip);
        EXPECT_EQ(RenderSettings::FogStartDistance(), 12);
        EXPECT_EQ(RenderSettings::FogEndDistance(), 15);
        camera.ZoomCamera(-20);
        EXPECT_EQ(camera.CameraDistance(), camera.zoomOut);
        EXPECT_EQ(eye.farClip, camera.maxClip);
        EXPECT_EQ(RenderSettings::FogStartDistance(), 32);
        EXPECT_EQ(RenderSettings::FogEndDistance(), 35);
        camera.ZoomCamera(7);  // left zoomed for the next game
    }
    // The render settings are static and outlive the world, so they are put back for the tests
    // that follow.
    RenderSettings::Reset();
}

TEST_F(HeadlessGameTest, APhoneKeepsTheTouchCameraInstead) {
    // The kind is set before Play, since the cameras are chosen as the scene starts.
    platform.SetKind(PlatformKind::Android);
    Play("Classic");
    MobileCameraSystem* touch = nullptr;
    WindowsCameraSystem* desktop = nullptr;
    EXPECT_TRUE(EngineBehaviour::TryGet(touch));
    EXPECT_FALSE(EngineBehaviour::TryGet(desktop));
}

TEST_F(HeadlessGameTest, ATapOnASlotOutOfViewPansTheCameraToItFirst) {
    HeadlessGame& play = Play("Creative");
    auto& camera = Get<ICameraInputSystem>();
    camera.ZoomCamera(10);          // close up
    camera.MoveCamera({0, 0, -9});  // and away to the south edge of the bounds
    // Kept to show later that the camera moved north: its z must grow by more than 1.
    const Vector3 before = Camera::Main()->Owner().Position();
    // Looks for the active slot with the largest z, the one farthest from where the camera has
    // just been sent. Inactive slots are passed over because a tap could not land on them.
    EmptyCellBehaviour* north = nullptr;
    for (EmptyCellBehaviour* slot : Get<ICellPlaceSystem>().EmptyCells())
        if (slot->Owner().ActiveInHierarchy() &&
            (!north || slot->Owner().Position().z > north->Owner().Position().z))
            north = slot;
    ASSERT_NE(north, nullptr);
    // Without this check the test could pass with the slot already in reach, and no pan would have
    // been needed.
    ASSERT_NE(
        PointerRouter::HitTest(App::PointerDriver::ScreenPositionOf(north->Owner().Position())),
        &north->Owner())
        << "out of view";
    const Data::Point point = north->Point();
    play.TapSlot(point.x, point.y);
    ASSERT_TRUE(Get<ICellPreviewSystem>().HasPreview());
    // The preview must stand on the chosen slot, not on one that happened to lie under the first
    // screen position.
    EXPECT_EQ(Get<ICellPreviewSystem>().PreviewCell()->Point(), point);
    EXPECT_GT(Camera::Main()->Owner().Position().z, before.z + 1);
}

TEST_F(HeadlessGameTest, ThePreviewTakesScreenPressesThroughTheRouting) {
    HeadlessGame& play = Play("Classic");
    const std::vector<EmptyCellBehaviour*> slots(Get<ICellPlaceSystem>().EmptyCells().begin(),
                                                 Get<ICellPlaceSystem>().EmptyCells().end());
    ASSERT_FALSE(slots.empty());
    play.TapSlot(slots.front()->Point().x, slots.front()->Point().y);
    play.Frames(30);  // the preview has dropped onto the board
    auto& preview = Get<ICellPreviewSystem>();
    ASSERT_TRUE(preview.HasPreview());
    int turns = 0;
    // Counts the turns through the preview's own event, so a press that is routed elsewhere leaves
    // the count as it was.
    preview.OnPreviewRotate().Subscribe([&](CellBehaviour*) { ++turns; });
    const Vector2 at =
        App::PointerDriver::ScreenPositionOf(preview.PreviewCell()->Owner().Position());
    // This driver sends raw presses and drags, which allows a press that moves part way; the game
    // driver's commands used elsewhere are whole gestures.
    App::PointerDriver pointer;

    pointer.Press(at);  // a short tap turns it
    play.Frames(6);
    pointer.Release();
    play.Frames(1);
    EXPECT_EQ(turns, 1);

    pointer.Press(at);  // moved 11 pixels while pressed: cancelled, so held on it places nothing
    play.Frames(2);
    pointer.Drag({11, 0});
    // The pointer stays down long enough for a hold to complete, so the absence of a placement is
    // due to the drag.
    play.Frames(75);
    pointer.Release();
    play.Frames(1);
    EXPECT_EQ(turns, 1);
    // The one placement is the tile the game starts with.
    EXPECT_EQ(play.Placements(), 1);
}

TEST_F(HeadlessGameTest, ClassicEndsOnTheLastTileUnlessARewardRefillsTheStock) {
    HeadlessGame& play = Play("Classic");
    auto& classic = Get<ClassicCellsProvider>();
    auto& gameOver = Get<GameOverSystem>();

    // The last tile, placed with a quest reward of 3 tiles: the report is 3.
    classic.cellsLeft = 1;
    // The refill happens inside the placement, before the count is reported: 1 - 1 + 3 = 3. The
    // game over rule therefore does not see a 0.
    auto reward = Get<ICellPlaceSystem>().OnCellPlaced().Subscribe(
        [&](CellBehaviour*) { classic.AddCells(3); });
    ASSERT_EQ(play.Autoplay(1), 1);
    // Without this the next placement would be refilled as well and the game would not end.
    Get<ICellPlaceSystem>().OnCellPlaced().Unsubscribe(reward);
    play.Frames(2);
    EXPECT_EQ(classic.CellsLeft(), 3);
    // The end has two stages, ending and then over, and neither may have begun.
    EXPECT_FALSE(gameOver.IsEnding() || gameOver.IsGameOver());

    // The last tile without a reward ends the game, one frame after the report.
    classic.cellsLeft = 1;
    ASSERT_EQ(play.Autoplay(1), 1);
    // Either stage is accepted right after the placement; the next frame makes it final.
    EXPECT_TRUE(gameOver.IsEnding() || gameOver.IsGameOver());
    play.Frames(1);
    EXPECT_TRUE(gameOver.IsGameOver());
    EXPECT_TRUE(Get<ICellPlaceSystem>().EmptyCells().empty()) << "the slots go with the end";
    EXPECT_FALSE(Get<ICellPreviewSystem>().HasPreview());
    EXPECT_EQ(log.Count("Game over!"), 1);
    EXPECT_TRUE(play.ContinueOffered());
}

TEST_F(HeadlessGameTest, TheEndIsAnnouncedOneFrameAfterTheRuleFires) {
    Play("Classic");
    auto& gameOver = Get<GameOverSystem>();
    auto& classic = Get<ClassicCellsProvider>();
    classic.cellsLeft = 0;
    // Setting the field alone tells nobody. This call sends the report that the game over rule
    // reacts to, without placing a tile.
    classic.NotifyCellsCountChange();  // the report of 0
    EXPECT_TRUE(gameOver.IsEnding());
    EXPECT_FALSE(Get<ICellPlaceSystem>().EmptyCells().empty()) << "not in the same frame";
    // A single frame separates the two stages: before it the slots are still there, after it they
    // are gone and the end is logged.
    Step();
    EXPECT_TRUE(Get<ICellPlaceSystem>().EmptyCells().empty());
    EXPECT_TRUE(gameOver.IsGameOver());
    EXPECT_TRUE(log.Contains("Game over!"));
}

TEST_F(HeadlessGameTest, AContinuedClassicGameGetsFifteenTilesAndEndsForGoodNextTime) {
    HeadlessGame& play = Play("Classic");
    auto& classic = Get<ClassicCellsProvider>();
    // With one tile left, the next placement ends the game and brings the first offer to continue.
    classic.cellsLeft = 1;
    play.Autoplay(1);
    play.Frames(1);
    ASSERT_TRUE(play.ContinueOffered());

    play.Continue();
    EXPECT_EQ(classic.CellsLeft(), 15);
    EXPECT_FALSE(Get<ICellPlaceSystem>().EmptyCells().empty()) << "the slots come back";
    // The one continue is now used up, which is why the second end below shows the panel instead
    // of another offer.
    EXPECT_FALSE(Get<GameOverSystem>().CanContinue());

    ASSERT_EQ(play.Autoplay(1), 1);
    // The line of the last placement carries the new stock: 15 - 1 = 14.
    EXPECT_NE(lines.back().find("tiles left 14"), std::string::npos) << lines.back();

    classic.cellsLeft = 1;
    play.Autoplay(1);
    play.Frames(1);
    EXPECT_TRUE(play.IsOver());
    EXPECT_FALSE(play.ContinueOffered()) << "the second end shows the panel";
    EXPECT_TRUE(Has("Game-over panel: score"));
    // A continue with no offer open is refused with an exception rather than ignored.
    EXPECT_THROW(play.Continue(), App::GameCommandError);
}

TEST_F(HeadlessGameTest, BlitzEndsOnTheClocksReportOfZero) {
    HeadlessGame& play = Play("Blitz");
    auto& blitz = Get<BlitzCellsProvider>();
    auto& gameOver = Get<GameOverSystem>();
    // Leave between one and two seconds on the clock.
    blitz.AddTime(-static_cast<std::int32_t>(std::ceil(blitz.TimeLeft())) + 2);
    // Subtracting the rounded-up time and adding 2 leaves more than 1 and at most 2 seconds. With
    // 89.4 s left, -90 + 2 = -88 is added and 1.4 s remain; a whole number of seconds leaves
    // exactly 2.
    ASSERT_GT(blitz.TimeLeft(), 1.0f);
    ASSERT_LE(blitz.TimeLeft(), 2.0f);

    // The end must not begin while a full second is left, so the rule is checked before each frame
    // until the clock drops below 1.
    while (blitz.TimeLeft() >= 1.0f) {
        EXPECT_FALSE(gameOver.IsEnding());
        play.Frames(1);
    }
    // The first frame with less than a second left reported 0.
    EXPECT_GT(blitz.TimeLeft(), 0.9f);
    // The clock reports whole seconds, so the report of 0 comes with almost a second still left,
    // and the end begins on that report.
    EXPECT_TRUE(gameOver.IsEnding());
    play.Frames(1);
    EXPECT_TRUE(gameOver.IsGameOver());
    EXPECT_EQ(log.Count("Game over!"), 1);
}

// A frame of five seconds (the window stalled) with little more than a second left: game
// time takes half a second of it, the clock reports 0 and the game ends.
TEST_F(HeadlessGameTest, AStallOfSecondsStillEndsABlitzGame) {
    HeadlessGame& play = Play("Blitz");
    auto& blitz = Get<BlitzCellsProvider>();
    blitz.AddTime(-static_cast<std::int32_t>(std::ceil(blitz.TimeLeft())) + 2);
    while (blitz.TimeLeft() > 1.2f) play.Frames(1);
    // The loop stops between 1.0 and 1.2 s, so the end has not been reported yet and the stall
    // itself has to bring it.
    ASSERT_GT(blitz.TimeLeft(), 1.0f);
    // The frame loop is stepped directly because the driver's frames have a fixed length. Half a
    // second of game time leaves between 0.5 and 0.7 s, which reports as 0.
    FrameLoop::Step(5.0f);
    play.Frames(3);
    EXPECT_TRUE(play.IsOver());
    EXPECT_EQ(log.Count("Game over!"), 1);
}

TEST_F(HeadlessGameTest, AContinuedBlitzGameRestartsTheFullClock) {
    HeadlessGame& play = Play("Blitz");
    auto& blitz = Get<BlitzCellsProvider>();
    // The limit is the full clock plus ten seconds, so a game that fails to end stops the test
    // here instead of running on.
    ASSERT_TRUE(play.WaitOver(blitz.Timeout() + 10));
    ASSERT_TRUE(play.ContinueOffered());

    play.Continue();
    // The bonus of 30 s is replaced by the full clock; one frame has run since.
    EXPECT_NEAR(blitz.TimeLeft(), blitz.Timeout() - HeadlessGame::FrameTime, 1e-3f);
    EXPECT_TRUE(blitz.IsActive());
    EXPECT_FALSE(Get<ICellPlaceSystem>().EmptyCells().empty());
}

TEST_F(HeadlessGameTest, PausingFreezesTheClockAndTheHold) {
    HeadlessGame& play = Play("Blitz");
    auto& blitz = Get<BlitzCellsProvider>();
    auto& place = Get<ICellPlaceSystem>();
    // The point is copied out, because the set of slots can change once the tap has been handled.
    const Data::Point slot = (*place.EmptyCells().begin())->Point();
    play.TapSlot(slot.x, slot.y);
    ASSERT_TRUE(Get<ICellPreviewSystem>().HasPreview());

    play.Pause();
    EXPECT_TRUE(Get<IPauseSystem>().Paused());
    // The clock is compared for exact equality later, since a paused clock must not lose even a
    // single frame.
    const float frozen = blitz.TimeLeft();
    const int placedBefore = place.TotalCellsPlaced();
    // The hold lasts as long while paused as it would need to place a tile, and more, so the
    // unchanged count and the waiting preview show that its progress stands still too.
    play.Hold(3.0f);  // three seconds of frames, holding all along
    EXPECT_EQ(blitz.TimeLeft(), frozen);
    EXPECT_EQ(place.TotalCellsPlaced(), placedBefore);
    EXPECT_TRUE(Get<ICellPreviewSystem>().HasPreview());

    play.Resume();
    // The same preview is held again after the pause and now places its tile, which shows that
    // pausing did not break it.
    play.Hold();
    EXPECT_EQ(place.TotalCellsPlaced(), placedBefore + 1);
    EXPECT_LT(blitz.TimeLeft(), frozen);
}

TEST_F(HeadlessGameTest, CreativeEndsWhenItsPlacementsRunOutAndOffersNoContinue) {
    HeadlessGame& play = Play("Creative");
    auto& creative = Get<CreativeCellsProvider>();
    // Two placements remain. The field is set directly so that the game need not be played down to
    // them.
    creative.cellsCount = 2;
    int picked = 0;
    // Counts the tiles taken from the head of the stock, which lets the test tell a skip from a
    // placement.
    creative.OnPickedTopCell().Subscribe([&](ICellsProvider::Template) { ++picked; });
    play.Skip();  // the skip button: the head goes, no placement is used
    EXPECT_EQ(picked, 1);
    EXPECT_EQ(creative.CellsCount(), 2);
    // Asks for more placements than the two that remain; the game has to end before the five are
    // done.
    play.Autoplay(5);
    play.Frames(1);
    EXPECT_TRUE(play.IsOver());
    EXPECT_FALSE(play.ContinueOffered());
    EXPECT_TRUE(Has("Game-over panel: score"));
}

TEST_F(HeadlessGameTest, CreativeOffersSlotsTwoStepsAway) {
    Play("Creative");
    bool twoAway = false;
    for (EmptyCellBehaviour* slot : Get<ICellPlaceSystem>().EmptyCells()) {
        const Data::Point p = slot->Point();
        // Steps between a point and the first tile on the hexagonal grid. (1, -1) gives (1 + 1 +
        // 0) / 2 = 1, while (1, 1) gives (1 + 1 + 2) / 2 = 2.
        const int distance = (std::abs(p.x) + std::abs(p.y) + std::abs(p.x + p.y)) / 2;
        EXPECT_LE(distance, 2);
        twoAway = twoAway || distance == 2;
    }
    // The loop sets the upper limit; this makes sure the limit is reached, so a game that offered
    // just the direct neighbours would fail.
    EXPECT_TRUE(twoAway);
}

// A straight line of tiles east of the first in Creative (radius 2) is ringed by more slots
// than the authored pool first holds; every legal point keeps its slot, the first ones
// too, and the checked game finds the slots equal to the rules after every placement.
TEST_F(HeadlessGameTest, ALongCreativeLineKeepsEverySlot) {
    HeadlessGame& play = Play("Creative");
    // Turned on before the first placement of the line, so the comparison with the rules covers
    // each step.
    play.CheckSlots(true);
    auto& place = Get<ICellPlaceSystem>();
    auto& preview = Get<CellPreviewSystem>();
    // A slot counts as offered when it sits at the point and is active; one that is present but
    // switched off does not.
    auto offered = [&](Data::Point point) {
        for (EmptyCellBehaviour* slot : place.EmptyCells())
            if (slot->Point() == point && slot->Owner().ActiveSelf()) return true;
        return false;
    };
    // This point lies two steps from the first tile and away from the line, so it stays free
    // throughout and serves as the old slot that must not be lost.
    ASSERT_TRUE(offered({0, -2}));
    std::size_t most = 0;
    for (int x = 1; x <= 75; ++x) {
        while (!offered({x, 0})) play.Skip();  // the head fits there sooner or later
        // Far along the line, straight to the preview rather than through screen taps.
        preview.PreviewCellAt(*place.EmptyCellAt({x, 0}));
        ASSERT_NE(preview.Controller(), nullptr);
        // Raising the event places the tile without the frames a real hold would take, which
        // matters over 75 placements.
        preview.Controller()->OnCellSpawn.Raise();  // the completed hold
        play.Frames(1);
        // The starting tile is counted too, so 75 placements in the line make 76.
        ASSERT_EQ(place.TotalCellsPlaced(), x + 1);
        most = std::max(most, place.EmptyCells().size());
        EXPECT_TRUE(offered({0, -2})) << "after " << x << " tiles east";
    }
    // A line of 76 tiles has 318 free points within two steps: 4 at its ends, 2 * 79 in the
    // nearest rows and 2 * 78 in the next. Passing 256 shows that the slots kept growing with the
    // line.
    EXPECT_GT(most, 256u);
}

TEST_F(HeadlessGameTest, CommandsThatDoNotApplyAreErrors) {
    HeadlessGame& play = Play("Classic");
    // No slot has been tapped, so there is no preview to turn or hold. Next come a point far from
    // the board, a continue while the game is still running, and a skip, which Classic does not
    // take.
    EXPECT_THROW(play.TapPreview(), App::GameCommandError);
    EXPECT_THROW(play.Hold(), App::GameCommandError);
    EXPECT_THROW(play.TapSlot(40, 40), App::GameCommandError);
    EXPECT_THROW(play.Continue(), App::GameCommandError);
    EXPECT_THROW(play.Skip(), App::GameCommandError);
}

TEST_F(HeadlessGameTest, TheSameSeedGivesTheSameGame) {
    // Each run starts from an empty log, a reset world and freshly registered scenes, so the seed
    // is what can make two runs differ. The lines are returned as a copy, because the next run
    // clears them.
    auto playOnce = [this](std::uint32_t seed) {
        lines.clear();
        World::Reset();
        Content::RegisterScenes();
        Play("Classic", seed).Autoplay(40);
        return lines;
    };
    const auto first = playOnce(11);
    // Guards the comparison below: two runs that logged next to nothing would be equal without
    // proving anything.
    EXPECT_GT(first.size(), 5u);
    EXPECT_EQ(playOnce(11), first);
    // A different seed must lead to a different game, which shows that the seed is really used.
    EXPECT_NE(playOnce(12), first);
}
