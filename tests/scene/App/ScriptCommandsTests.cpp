// The script's commands that reach beyond one game: a click on a named interface element
// through the pointer, and waiting for a scene that a click or a button loads.
#include <string>
#include <vector>

#include "Entities/SceneSwitcher.h"
#include "HeadlessGame.h"
#include "Runtime/Platform/PointerRouter.h"
#include "Runtime/UI/Button.h"
#include "Runtime/UI/Canvas.h"
#include "Runtime/UI/InterfaceRect.h"
#include "Runtime/UI/PointerTarget.h"
#include "Systems/CellPlaceSystem/ICellPlaceSystem.h"
#include "support/HeadlessGameTest.h"
#include "support/SceneTest.h"

using namespace Runtime;
using App::GameCommandError;
using App::HeadlessGame;

namespace {

class ClickTest : public SceneTest {
protected:
    ClickTest() {
        PointerRouter::Reset();
        SceneObject& node = Create("Canvas");
        node.AddComponent<Canvas>();
        auto& rect = node.AddComponent<InterfaceRect>();
        rect.anchorMin = {0, 0};
        rect.anchorMax = {1, 1};
        rect.size = {0, 0};
        canvas = &node;
    }

    // A 200 x 100 element with its centre at the screen point.
    SceneObject& Element(const std::string& name, Vector2 centre) {
        SceneObject& node = Create(name, canvas);
        auto& rect = node.AddComponent<InterfaceRect>();
        rect.anchorMin = rect.anchorMax = {0, 0};
        rect.size = {200, 100};
        rect.anchoredPosition = centre;
        return node;
    }
    Button& AddButton(SceneObject& node, const std::string& note) {
        auto& button = node.AddComponent<Button>();
        button.onClick.Add([this, note] { clicks.push_back(note); });
        return button;
    }
    std::string ClickError(const std::string& name) {
        try {
            game.Click(name);
        } catch (const GameCommandError& error) {
            return error.what();
        }
        return "";
    }

    SceneObject* canvas = nullptr;
    std::vector<std::string> clicks;
    std::vector<std::string> lines;
    HeadlessGame game{[this](const std::string& line) { lines.push_back(line); }, 1};
};

}  // namespace

TEST_F(ClickTest, TheFirstElementOfThatNameOnScreenIsClickedThroughThePointer) {
    // The first "Play" lies under a curtain that takes the pointer; the second is free.
    AddButton(Element("Play", {200, 200}), "covered");
    Element("Curtain", {200, 200}).AddComponent<PointerTarget>();
    AddButton(Element("Play", {600, 200}), "free");
    game.Click("Play");
    EXPECT_EQ(clicks, std::vector<std::string>{"free"});
    EXPECT_EQ(lines, std::vector<std::string>{"Clicked Play"});

    // A pointer target is clicked like a button: its own click notice, through the router.
    SceneObject& backdrop = Element("Backdrop", {1000, 500});
    backdrop.AddComponent<PointerTarget>();
    AddButton(backdrop, "backdrop");
    game.Click("Backdrop");
    EXPECT_EQ(clicks.back(), "backdrop");
}

TEST_F(ClickTest, NothingOfThatNameOnScreenIsACommandError) {
    AddButton(Element("Hidden", {200, 200}), "hidden").Owner().SetActive(false);
    AddButton(Element("Greyed", {600, 200}), "greyed").interactable = false;
    AddButton(Element("Covered", {1000, 200}), "covered");
    Element("Curtain", {1000, 200}).AddComponent<PointerTarget>();
    AddButton(Element("Away", {5000, 200}), "away");

    const std::string none = "No button or pointer target of that name is switched on";
    EXPECT_EQ(ClickError("Missing"), none);
    EXPECT_EQ(ClickError("Hidden"), none);
    EXPECT_EQ(ClickError("Greyed"), none);
    EXPECT_NE(ClickError("Covered").find("would reach Curtain"), std::string::npos);
    EXPECT_NE(ClickError("Away").find("would reach nothing"), std::string::npos);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(HeadlessGameTest, WaitSceneTakesUpTheGameOfASceneLoadedAnew) {
    HeadlessGame& play = Play("Blitz");
    play.Autoplay(2);
    ASSERT_EQ(play.Placements(), 3);

    // Nothing loads: the scene at hand is not loaded anew.
    EXPECT_THROW(play.WaitScene(Content::GameSceneName, 0.5f), GameCommandError);

    Create("Switcher").AddComponent<SceneSwitcher>().LoadGameScene();
    play.WaitScene(Content::GameSceneName, 10);
    EXPECT_TRUE(Has("Loaded GameScene: Blitz"));
    EXPECT_TRUE(play.InGame());
    EXPECT_EQ(play.Placements(), 1) << "a new game, counted afresh";
    EXPECT_EQ(Get<ICellPlaceSystem>().TotalCellsPlaced(), 1);

    // In the menu there is no game to play.
    World::Current().LoadScene(Content::MenuSceneName);
    EXPECT_FALSE(play.InGame());
    try {
        play.Autoplay(1);
        ADD_FAILURE() << "a game command without a game";
    } catch (const GameCommandError& error) {
        EXPECT_STREQ(error.what(), "There is no game in MenuScene");
    }
    EXPECT_FALSE(play.IsOver());
}
