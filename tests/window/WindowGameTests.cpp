// The game in a real window (run under Xvfb): a scripted Classic game through the window
// runner, with screenshots taken by the script and at its end, checked where the board's
// tiles, the free slots, the preview and the strip of upcoming tiles stand on screen, and
// where only the sky is; and the game-over panel at the end of a game, over a veiled board.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "CommandLine.h"
#include "Core/EngineBehaviour.h"
#include "Definitions/CellSection.h"
#include "Entities/Cell/CellBehaviour.h"
#include "Entities/Cell/EmptyCellBehaviour.h"
#include "Entities/PendingCells/PendingCellsBehaviour.h"
#include "Entities/Quest/Quest.h"
#include "Entities/Quest/QuestIndicator.h"
#include "Entities/UI/GameOverPanel.h"
#include "HeadlessRunner.h"
#include "Runtime/Platform/Application.h"
#include "Runtime/Rendering/Camera.h"
#include "Runtime/Rendering/RenderSettings.h"
#include "Runtime/Scene/World.h"
#include "Runtime/UI/InterfaceRect.h"
#include "Runtime/UI/Text.h"
#include "Systems/CellPlaceSystem/ICellPlaceSystem.h"
#include "Systems/CellPreviewSystem/ICellPreviewSystem.h"
#include "Systems/CellsProviderSystem/Blitz/BlitzCellsProvider.h"
#include "Systems/CellsProviderSystem/CellsProviderSystem.h"
#include "Systems/CellsProviderSystem/ICellsProvider.h"
#include "Systems/ScoreSystem/IScoreSystem.h"
#include "Templates/InterfacePalette.h"
#include "WindowRunner.h"
#include "support/TemporaryDirectory.h"
#include "window/Picture.h"

namespace {

using Runtime::Vector3;

Vector3 Sky() {
    const Runtime::Color fog = Runtime::RenderSettings::FogColor();
    return Vector3(fog.r, fog.g, fog.b) * 255.0f;
}

Vector3 OnScreen(const Runtime::SceneObject& object) {
    return Runtime::Camera::Main()->WorldToScreenPoint(object.Position());
}

class WindowGameTest : public testing::Test {
protected:
    ~WindowGameTest() override {
        Runtime::World::Reset();
        Runtime::Application::ResetQuit();
    }

    App::Options Options(const std::string& script) {
        const auto file = folder.Path() / "game.script";
        std::ofstream(file) << script;
        App::Options options;
        options.mode = "classic";
        options.seed = 3;
        options.script = file.string();
        options.screenshot = (folder.Path() / "end.png").string();
        options.settings.dataDirectory = folder.Path() / "data";
        options.settings.noTutorial = true;
        return options;
    }
    int Play(const std::string& script) { return App::RunWindow(Options(script)); }

    // A script's automatic placements after the first tile (with none, the first tile's wait).
    static std::string Autoplay(int placements) {
        return placements > 0 ? "autoplay " + std::to_string(placements) + "\n" : "frames 90\n";
    }

    // The number of automatic placements after which the game of the window's seed offers a
    // quest tile, and the free slot nearest the middle then, as a headless game of that seed
    // finds them (the window plays it alike); nothing when no quest tile comes within `most`
    // placements.
    std::optional<std::pair<int, Data::Point>> FirstQuestHead(int most) {
        for (int placements = 0; placements <= most; ++placements) {
            App::Options options = Options(Autoplay(placements));
            options.headless = true;
            options.screenshot.reset();
            std::filesystem::remove_all(*options.settings.dataDirectory);
            if (App::RunHeadless(options) != 0) return std::nullopt;
            Runtime::Application::ResetQuit();
            const auto& quests =
                Runtime::World::Current().FindComponents<CellsProviderSystem>().at(0)->questCells;
            const auto head = Core::EngineBehaviour::Get<ICellsProvider>().PeekCell();
            if (std::find(quests.begin(), quests.end(), head) == quests.end()) continue;
            std::optional<Data::Point> nearest;
            // Nearest first, then by x and y, so that the choice does not follow the set's order.
            const auto key = [](const Data::Point& p) {
                return std::make_tuple(p.x * p.x + p.y * p.y, p.x, p.y);
            };
            for (EmptyCellBehaviour* slot :
                 Core::EngineBehaviour::Get<ICellPlaceSystem>().EmptyCells())
                if (!nearest || key(slot->Point()) < key(*nearest)) nearest = slot->Point();
            if (nearest) return std::make_pair(placements, *nearest);
        }
        return std::nullopt;
    }

    TemporaryDirectory folder;
};

TEST_F(WindowGameTest, ScriptedTurnsShowTheBoardTheFreeSlotsAndThePreview) {
    const std::string mid = (folder.Path() / "mid.png").string();
    ASSERT_EQ(Play("tap 0 1\nhold\nframes 60\nscreenshot " + mid + "\ntap 1 -1\nframes 60\n"), 0);

    const Picture first(mid), last(folder.Path() / "end.png");
    ASSERT_TRUE(first.Loaded());
    ASSERT_TRUE(last.Loaded());
    EXPECT_EQ(last.Width(), 1280);
    EXPECT_EQ(last.Height(), 720);

    // The sky behind the board has the fog's colour.
    EXPECT_LT(glm::distance(last.At(4, 4), Sky()), 3.0f);
    EXPECT_LT(glm::distance(last.At(last.Width() - 5, last.Height() - 5), Sky()), 3.0f);

    // Both placed tiles are drawn, in both screenshots.
    int tiles = 0;
    for (CellBehaviour* cell : Runtime::World::Current().FindComponents<CellBehaviour>()) {
        if (cell->Owner().Name().find("Template") != std::string::npos) continue;
        if (cell->Point() != Data::Point(0, 0) && cell->Point() != Data::Point(0, 1)) continue;
        if (!cell->Owner().IsStatic()) continue;
        ++tiles;
        EXPECT_GT(first.ShareUnlike(OnScreen(cell->Owner()), 6, Sky()), 0.9f) << cell->Point().x;
        EXPECT_GT(last.ShareUnlike(OnScreen(cell->Owner()), 6, Sky()), 0.9f) << cell->Point().x;
    }
    EXPECT_EQ(tiles, 2);

    // The preview stands on the tapped slot.
    auto& preview = Core::EngineBehaviour::Get<ICellPreviewSystem>();
    ASSERT_TRUE(preview.HasPreview());
    const Vector3 previewAt = OnScreen(preview.PreviewCell()->Owner());
    EXPECT_GT(last.ShareUnlike(previewAt, 6, Sky()), 0.9f);
    EXPECT_LT(first.ShareUnlike(previewAt, 6, Sky()), 0.5f) << "no preview before the tap";

    // Every other free slot shows its marker, a pale ring around its point, over the sky
    // (paler than the sky, where the tiles are darker).
    const auto pale = [](const Vector3& pixel) { return pixel.r > Sky().r + 15; };
    int slots = 0;
    for (EmptyCellBehaviour* slot : Core::EngineBehaviour::Get<ICellPlaceSystem>().EmptyCells()) {
        if (!slot->Owner().ActiveInHierarchy()) continue;
        ++slots;
        EXPECT_GT(last.Share(OnScreen(slot->Owner()), 20, pale), 0.03f)
            << slot->Point().x << ", " << slot->Point().y;
    }
    EXPECT_GT(slots, 0);
}

// The strip of upcoming tiles stands in the bottom left corner through the game: its models
// are drawn there mid-game and at the end, whatever the camera did between, and one model
// stands for each tile of the queue.
TEST_F(WindowGameTest, ThePendingStripStaysInItsCornerAndShowsTheQueue) {
    const std::string mid = (folder.Path() / "mid.png").string();
    ASSERT_EQ(Play("autoplay 2\nframes 30\nscreenshot " + mid + "\nautoplay 3\nframes 70\n"), 0);
    const Picture first(mid), last(folder.Path() / "end.png");
    ASSERT_TRUE(first.Loaded());
    ASSERT_TRUE(last.Loaded());

    auto strips = Runtime::World::Current().FindComponents<PendingCellsBehaviour>();
    ASSERT_EQ(strips.size(), 1u);
    const std::vector<Runtime::SceneObject*> models = strips[0]->Owner().Children();
    EXPECT_EQ(models.size(), Core::EngineBehaviour::Get<ICellsProvider>().GetPendingCells().size());
    ASSERT_FALSE(models.empty());
    for (Runtime::SceneObject* model : models) {
        const Vector3 at = OnScreen(*model);
        EXPECT_LT(at.x, last.Width() * 0.25f);
        EXPECT_LT(at.y, last.Height() * 0.25f);
        EXPECT_GT(at.x, 0.0f);
        EXPECT_GT(at.y, 0.0f);
        EXPECT_GT(first.ShareUnlike(at, 8, Sky()), 0.8f) << at.x << ", " << at.y;
        EXPECT_GT(last.ShareUnlike(at, 8, Sky()), 0.8f) << at.x << ", " << at.y;
    }
    // Beside the strip, towards the middle of the screen's bottom, only the sky.
    const Vector3 beside = OnScreen(*models.front()) + Vector3(last.Width() * 0.2f, 0, 0);
    EXPECT_LT(last.ShareUnlike(beside, 8, Sky()), 0.05f);
}

TEST_F(WindowGameTest, AScreenshotThatCannotBeWrittenStopsTheScript) {
    EXPECT_EQ(Play("screenshot " + (folder.Path() / "missing" / "shot.png").string() + "\n"), 1);
}

// A Blitz game left with a few seconds on its clock is resumed in the window, runs out, and
// is continued through the offer's watch button and the video: the clock starts again at
// the mode's full time.
TEST_F(WindowGameTest, AnEndedBlitzGameContinuesThroughTheOfferAndTheVideo) {
    App::Options first;
    first.mode = "blitz";
    first.seed = 5;
    first.headless = true;
    first.script = (folder.Path() / "first.script").string();
    first.settings.noTutorial = true;
    const auto playHeadless = [&](const std::string& script) {
        std::ofstream(*first.script) << script;
        ASSERT_EQ(App::RunHeadless(first), 0);
    };
    // The mode's full time, as the game scene authors it (the game stays loaded after a run).
    first.settings.dataDirectory = folder.Path() / "probe";
    playHeadless("frames 1\n");
    const float fullTime = Core::EngineBehaviour::Get<BlitzCellsProvider>().Timeout();
    Runtime::World::Reset();
    Runtime::Application::ResetQuit();
    // A game sent to the background with about 4 s left (its first second passes before the
    // script starts).
    first.settings.dataDirectory = folder.Path() / "data";
    first.background = true;
    playHeadless("frames " + std::to_string(static_cast<int>(fullTime - 5) * 60) + "\n");
    Runtime::World::Reset();
    Runtime::Application::ResetQuit();

    const auto shot = [&](const char* name) { return (folder.Path() / name).string(); };
    const auto file = folder.Path() / "continue.script";
    std::ofstream(file) << "wait-over 10\nframes 30\nscreenshot " << shot("offer.png")
                        << "\ncontinue 2\nscreenshot " << shot("video.png")
                        << "\ncontinue\nscreenshot " << shot("after.png") << "\n";
    App::Options options = first;
    options.headless = false;
    options.background = false;
    options.script = file.string();
    ASSERT_EQ(App::RunWindow(options), 0);

    auto& clock = Core::EngineBehaviour::Get<BlitzCellsProvider>();
    EXPECT_NEAR(clock.TimeLeft(), fullTime, 0.05f);

    const Picture offer(shot("offer.png")), video(shot("video.png")), after(shot("after.png"));
    ASSERT_TRUE(offer.Loaded() && video.Loaded() && after.Loaded());
    // The offer's cream card in the middle of the dimmed board.
    const Vector3 cream(255, 245, 225);
    EXPECT_LT(offer.ShareUnlike({420, 360, 0}, 8, cream), 0.05f);
    // The video fills the window: its sky above, its meadow of tiles below.
    const Vector3 videoSky(184, 217, 235);
    EXPECT_LT(video.ShareUnlike({1150, 460, 0}, 10, videoSky, 12), 0.05f);
    EXPECT_GT(video.ShareUnlike({640, 60, 0}, 30, videoSky, 12), 0.3f);
    // Back on the board, the clock's mask fills its face again (it was empty at the end).
    const Vector3 clockFace{100 - 25, 720 - 90 - 25, 0};
    const auto filled = [](const Vector3& p) { return std::max(p.r, p.g) > p.b + 70; };
    EXPECT_GT(after.Share(clockFace, 6, filled), 0.8f);
    EXPECT_LT(offer.Share(clockFace, 6, filled), 0.2f);
    EXPECT_LT(glm::distance(after.At(1270, 700), Sky()), 3.0f) << "no video or offer is left";
}

TEST_F(WindowGameTest, APreviewedQuestTileShowsItsMarkerOverIt) {
    const auto questHead = FirstQuestHead(12);
    ASSERT_TRUE(questHead) << "no quest tile within 12 placements";
    const auto [placements, slot] = *questHead;
    Runtime::World::Reset();
    std::filesystem::remove_all(folder.Path() / "data");
    ASSERT_EQ(Play(Autoplay(placements) + "tap " + std::to_string(slot.x) + " " +
                   std::to_string(slot.y) + "\nframes 60\n"),
              0);
    const Picture shot(folder.Path() / "end.png");
    ASSERT_TRUE(shot.Loaded());

    auto& preview = Core::EngineBehaviour::Get<ICellPreviewSystem>();
    ASSERT_TRUE(preview.HasPreview());
    const Quest& quest = *preview.PreviewCell()->Owner().GetComponent<Quest>();
    ASSERT_TRUE(quest.IsQuestActive());
    const auto markers = Runtime::World::Current().FindComponents<QuestIndicator>();
    ASSERT_EQ(markers.size(), 1u);
    const QuestIndicator& marker = *markers[0];

    // The marker's card stands over the previewed tile, cream where it shows neither its icon
    // nor its number.
    const Runtime::ScreenRect card = marker.Owner().GetComponent<Runtime::InterfaceRect>()->Rect();
    const Vector3 tile = OnScreen(preview.PreviewCell()->Owner());
    EXPECT_NEAR(card.x + card.width / 2, tile.x, 2.0f);
    EXPECT_GT(card.y, tile.y);
    EXPECT_GT(card.width, 30.0f);
    const Runtime::Color cream = Content::InterfacePalette::Cream;
    const Vector3 creamPixel = Vector3(cream.r, cream.g, cream.b) * 255.0f;
    const auto like = [&](const Vector3& color, float apart) {
        return
            [&color, apart](const Vector3& pixel) { return glm::distance(pixel, color) < apart; };
    };
    const auto at = [&](float across, float up) {
        return Vector3(card.x + card.width * across, card.y + card.height * up, 0);
    };
    EXPECT_GT(shot.Share(at(0.5f, 0.85f), 3, like(creamPixel, 40)), 0.8f);
    // The section's icon, in the section's colour, on the card's left half...
    const glm::vec4 tint = quest.QuestDescriptor()->CellSection()->IconColor();
    const Vector3 iconPixel = Vector3(tint.r, tint.g, tint.b) * 255.0f;
    EXPECT_GT(shot.Share(at(0.28f, 0.6f), 8, like(iconPixel, 60)), 0.05f);
    // ... and the dark number on its right half.
    const Runtime::Color ink = Content::InterfacePalette::Ink;
    const Vector3 inkPixel = Vector3(ink.r, ink.g, ink.b) * 255.0f;
    EXPECT_GT(shot.Share(at(0.7f, 0.6f), 8, like(inkPixel, 80)), 0.03f);
    EXPECT_EQ(marker.label->text, std::to_string(marker.CellsLeft.Value()));
}

}  // namespace

TEST_F(WindowGameTest, TheGameOverPanelShowsItsCardAndScoreOverTheVeiledBoard) {
    // The first end offers the continue; the second brings the panel.
    ASSERT_EQ(Play("autoplay 200\ncontinue\nautoplay 200\nframes 40\n"), 0);
    const Picture end(folder.Path() / "end.png");
    ASSERT_TRUE(end.Loaded());

    auto panels = Runtime::World::Current().FindComponents<Entities::UI::GameOverPanel>();
    ASSERT_EQ(panels.size(), 1u) << "the panel is shown";
    const Entities::UI::GameOverPanel& panel = *panels.front();
    EXPECT_EQ(panel.scoreLabel->text,
              std::to_string(Core::EngineBehaviour::Get<IScoreSystem>().Score()));
    const auto middle = [](const Runtime::SceneObject& node) {
        const Runtime::ScreenRect r = node.GetComponent<Runtime::InterfaceRect>()->Rect();
        return Vector3(r.x + r.width / 2, r.y + r.height / 2, 0);
    };
    const Runtime::Color cream = Content::InterfacePalette::Cream;
    const Vector3 card = Vector3(cream.r, cream.g, cream.b) * 255.0f;

    // The card is opaque cream where nothing is written on it, between the numbers and the
    // buttons; the score stands on it in dark ink.
    const Vector3 cardMiddle = middle(panel.animator->Owner());
    EXPECT_LT(end.ShareUnlike(cardMiddle - Vector3(0, 70, 0), 12, card, 12), 0.02f);
    const auto ink = [](const Vector3& pixel) { return pixel.r < 140 && pixel.b < 100; };
    EXPECT_GT(end.Share(middle(panel.scoreLabel->Owner()), 24, ink), 0.1f);
    // The sky around the card is veiled: darker than the sky itself.
    EXPECT_GT(glm::distance(end.At(4, 4), Sky()), 40.0f);
}
