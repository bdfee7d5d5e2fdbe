// The game as a player starts it, in a real window (run under Xvfb): from the menu's mode
// cards, through the pointer, to the end of a Classic game; and a game left and taken up
// again from the menu's offer to continue it. Screenshots are checked where the cards,
// the board and the panels stand.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "CommandLine.h"
#include "Core/EngineBehaviour.h"
#include "Definitions/CellType.h"
#include "Definitions/GameMode.h"
#include "Entities/Cell/CellBehaviour.h"
#include "Entities/Grid/GridBehaviour.h"
#include "Entities/PendingCells/PendingCellsBehaviour.h"
#include "Entities/Quest/QuestIndicator.h"
#include "Entities/UI/GameOverPanel.h"
#include "Runtime/Platform/Application.h"
#include "Runtime/Rendering/Camera.h"
#include "Runtime/Rendering/RenderSettings.h"
#include "Runtime/Resources/Resources.h"
#include "Runtime/Scene/World.h"
#include "Runtime/UI/InterfaceRect.h"
#include "Systems/GameOverSystem/GameOverSystem.h"
#include "Systems/GridCreateSystem/IGridCreateSystem.h"
#include "Templates/InterfacePalette.h"
#include "Utils/GameDataLoader.h"
#include "Utils/SceneNodeExtensions.h"
#include "WindowRunner.h"
#include "support/TemporaryDirectory.h"
#include "window/Picture.h"

namespace {

using Runtime::Vector3;

Vector3 Rgb(const Runtime::Color& color) { return Vector3(color.r, color.g, color.b) * 255.0f; }

// A pixel test: within `apart` of `color`.
auto Like(const Vector3& color, float apart) {
    return [color, apart](const Vector3& pixel) { return glm::distance(pixel, color) < apart; };
}

Vector3 ModeColor(const std::string& mode) {
    return Rgb(
        Runtime::Resources::Load<GameMode>(std::string(GameMode::Folder) + mode)->PrimaryColor());
}

// Where the menu lays out its cards in the 1280x720 window (bottom-left origin): a row of
// three, 380 pixels apart, 55 below the middle. A point in each card's upper left part,
// clear of its icon and its text.
Vector3 CardPatch(int index) { return Vector3(640 + 380 * (index - 1) - 130, 360 - 55 + 100, 0); }

// The board as tiles at points: type and rotation.
using Board = std::map<std::tuple<int, int>, std::tuple<std::string, int>>;

Board CurrentBoard() {
    Board board;
    const GridBehaviour* grid = Core::EngineBehaviour::Get<IGridCreateSystem>().Grid();
    for (const auto& [point, cell] : grid->Grid())
        if (cell) board[{point.x, point.y}] = {cell->CellType()->Name(), cell->CellRotation()};
    return board;
}

class MenuWindowTest : public testing::Test {
protected:
    ~MenuWindowTest() override { Restart(); }

    // Starts in the menu, as a player does, and plays the script there.
    int Play(const std::string& script, bool leave = false) {
        const auto file = folder.Path() / "menu.script";
        std::ofstream(file) << script;
        App::Options options;
        options.seed = 3;
        options.script = file.string();
        options.scene = "MenuScene";
        options.leave = leave;
        options.settings.dataDirectory = folder.Path() / "data";
        options.settings.noTutorial = true;
        return App::RunWindow(options);
    }
    // What a second start of the game begins with: a fresh world, the same player's files.
    static void Restart() {
        Runtime::World::Reset();
        Runtime::Application::ResetQuit();
    }
    std::string Shot(const std::string& name) const { return (folder.Path() / name).string(); }

    TemporaryDirectory folder;
};

TEST_F(MenuWindowTest, AClassicGameFromTheMenuToItsEnd) {
    // The first part: from the menu's card into a new game, fifteen tiles in (a quest is
    // open then), where the game is left.
    ASSERT_EQ(Play("frames 10\nscreenshot " + Shot("menu.png") +
                       "\nclick Classic\nwait-scene GameScene\nautoplay 14\nframes 90\n"
                       "screenshot " +
                       Shot("mid.png") + "\n",
                   true),
              0);

    // The menu: each mode's card in its colour.
    const Picture menu(Shot("menu.png"));
    ASSERT_TRUE(menu.Loaded());
    const char* modes[] = {"Classic", "Blitz", "Creative"};
    for (int i = 0; i < 3; ++i) {
        const Vector3 color = ModeColor(modes[i]);
        EXPECT_GT(menu.Share(CardPatch(i), 8, Like(color, 40)), 0.9f) << modes[i];
    }

    // Mid-game (once the floating score texts are gone): the tiles are drawn, and an open
    // quest's marker stands above its tile, cream where it shows neither icon nor number.
    const Picture mid(Shot("mid.png"));
    ASSERT_TRUE(mid.Loaded());
    const Vector3 sky = Rgb(Runtime::RenderSettings::FogColor());
    int drawn = 0;
    for (const auto& [point, cell] :
         Core::EngineBehaviour::Get<IGridCreateSystem>().Grid()->Grid()) {
        if (!cell) continue;
        ++drawn;
        const Vector3 at = Runtime::Camera::Main()->WorldToScreenPoint(cell->Owner().Position());
        EXPECT_GT(mid.ShareUnlike(at, 3, sky), 0.6f) << point.x << ", " << point.y;
    }
    EXPECT_EQ(drawn, 15);
    const auto markers = Runtime::World::Current().FindComponents<QuestIndicator>();
    ASSERT_FALSE(markers.empty()) << "no quest open fifteen tiles in";
    const Runtime::ScreenRect card =
        markers.front()->Owner().GetComponent<Runtime::InterfaceRect>()->Rect();
    EXPECT_GT(mid.Share(Vector3(card.x + card.width * 0.5f, card.y + card.height * 0.85f, 0), 2,
                        Like(Rgb(Content::InterfacePalette::Cream), 40)),
              0.6f);

    // The pending strip shows the queue's models in the lower left corner.
    const auto strips = Runtime::World::Current().FindComponents<PendingCellsBehaviour>();
    ASSERT_EQ(strips.size(), 1u);
    const std::vector<Runtime::SceneObject*> models = strips.front()->Owner().Children();
    ASSERT_FALSE(models.empty());
    for (Runtime::SceneObject* model : models) {
        const Vector3 at = Runtime::Camera::Main()->WorldToScreenPoint(model->Position());
        EXPECT_LT(at.x, 1280 * 0.25f);
        EXPECT_LT(at.y, 720 * 0.25f);
        EXPECT_GT(mid.ShareUnlike(at, 8, sky), 0.8f) << at.x << ", " << at.y;
    }

    // The rest: taken up again from the menu's offer and played to its end, once continued.
    Restart();
    ASSERT_EQ(Play("click Classic\nframes 20\nclick Continue\nwait-scene GameScene\n"
                   "autoplay 500\ncontinue\nautoplay 500\nframes 60\nscreenshot " +
                   Shot("end.png") + "\n"),
              0);
    EXPECT_TRUE(Core::EngineBehaviour::Get<GameOverSystem>().IsGameOver());
    const Picture end(Shot("end.png"));
    ASSERT_TRUE(end.Loaded());
    // The game-over panel stands over the board, its new game in green.
    const auto panels = Runtime::World::Current().FindComponents<Entities::UI::GameOverPanel>();
    ASSERT_EQ(panels.size(), 1u) << "shown";
    Runtime::SceneObject* restart =
        Utils::SceneNodeExtensions::FindDeepChild(panels.front()->Owner(), "Restart");
    ASSERT_NE(restart, nullptr);
    const Runtime::ScreenRect button = restart->GetComponent<Runtime::InterfaceRect>()->Rect();
    EXPECT_GT(end.Share(Vector3(button.x + 12, button.y + button.height * 0.5f, 0), 4,
                        Like(Rgb(Content::InterfacePalette::Grass), 40)),
              0.8f);
}

TEST_F(MenuWindowTest, AGameLeftThroughThePauseMenuIsOfferedAgainAndContinuesOnTheSameBoard) {
    ASSERT_EQ(
        Play("click Classic\nwait-scene GameScene\nautoplay 6\nclick Pause Button\n"
             "frames 10\nclick Exit\nwait-scene MenuScene\nclick Classic\nframes 30\n"
             "screenshot " +
             Shot("offer.png") + "\nclick Continue\nwait-scene GameScene\nframes 60\nscreenshot " +
             Shot("resumed.png") + "\n"),
        0);

    // The pause panel's exit saved the game of seven tiles; the continued game shows the
    // same tiles at the same points, turned the same way.
    const auto saved = Utils::GameDataLoader().Load(
        Runtime::Resources::Load<GameMode>(std::string(GameMode::Folder) + "Classic")
            ->SaveFileName());
    ASSERT_TRUE(saved);
    Board left;
    ASSERT_TRUE(saved->gridData);
    const auto& grid = *saved->gridData;
    for (std::size_t i = 0; i < grid.cells.size(); ++i) {
        const std::string& type = grid.cells[i].cellType.value_or("");
        left[{grid.points[i].x, grid.points[i].y}] = {type.substr(type.rfind('/') + 1),
                                                      grid.cells[i].rotation};
    }
    EXPECT_EQ(left.size(), 7u);
    EXPECT_EQ(CurrentBoard(), left);

    // The offer stands in the middle of the dimmed menu: a cream card.
    const Picture offer(Shot("offer.png"));
    ASSERT_TRUE(offer.Loaded());
    const Vector3 cream(255, 245, 224);
    EXPECT_GT(offer.Share(Vector3(640, 360 + 100, 0), 10,
                          [&](const Vector3& pixel) { return glm::distance(pixel, cream) < 25; }),
              0.9f);
    // The resumed board is drawn.
    const Picture resumed(Shot("resumed.png"));
    ASSERT_TRUE(resumed.Loaded());
    const Vector3 sky = Rgb(Runtime::RenderSettings::FogColor());
    for (const auto& [point, cell] :
         Core::EngineBehaviour::Get<IGridCreateSystem>().Grid()->Grid()) {
        if (!cell) continue;
        const Vector3 at = Runtime::Camera::Main()->WorldToScreenPoint(cell->Owner().Position());
        EXPECT_GT(resumed.ShareUnlike(at, 3, sky), 0.6f) << point.x << ", " << point.y;
    }
}

}  // namespace
