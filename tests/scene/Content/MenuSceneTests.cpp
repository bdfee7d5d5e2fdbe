// The authored menu scene played through the pointer: each mode's card starts a game of
// that mode, a saved game brings the offer to continue it or start again, and quit ends
// the application.
#include <filesystem>
#include <fstream>
#include <string>

#include "Definitions/GameMode.h"
#include "Entities/UI/ConfirmDialog.h"
#include "Entities/UI/LoadingView.h"
#include "HeadlessGame.h"
#include "Runtime/Platform/Application.h"
#include "Runtime/Platform/Input.h"
#include "Runtime/Resources/Resources.h"
#include "Runtime/Scene/World.h"
#include "Runtime/UI/Text.h"
#include "Services/GameModeService.h"
#include "Services/GameSessionService.h"
#include "Services/SettingsArguments.h"
#include "Services/SettingsService.h"
#include "Systems/CellPlaceSystem/ICellPlaceSystem.h"
#include "Systems/ScoreSystem/IScoreSystem.h"
#include "support/HeadlessGameTest.h"

using namespace Runtime;
using App::HeadlessGame;

namespace {

class MenuSceneTest : public HeadlessGameTest {
protected:
    MenuSceneTest() {
        // Nothing is saved while the tutorial runs; these games must be. The menu loads the
        // settings from the preferences, so the switch goes there.
        Services::SettingsArguments settings;
        settings.dataDirectory = folder.Path();
        settings.noTutorial = true;
        settings.Apply();
        Services::SettingsService::Instance().SetTutorialEnabled(false);
    }

    HeadlessGame& Menu() {
        World::Current().LoadScene(Content::MenuSceneName);
        if (!game)
            game = std::make_unique<HeadlessGame>(
                [this](const std::string& line) { lines.push_back(line); }, 7);
        game->Start();
        return *game;
    }
    GameModePtr Mode(const std::string& name) const {
        return Resources::Load<GameMode>(std::string(GameMode::Folder) + name);
    }
    GameModePtr Current() const { return Services::GameModeService::Instance().CurrentGameMode(); }
    bool DialogShown() const {
        for (auto* dialog : World::Current().FindComponents<Entities::UI::ConfirmDialog>())
            if (dialog->Owner().ActiveInHierarchy()) return true;
        return false;
    }
};

}  // namespace

TEST_F(MenuSceneTest, EachModesCardStartsANewGameOfThatMode) {
    for (const char* mode : {"Blitz", "Creative", "Classic"}) {
        HeadlessGame& menu = Menu();
        EXPECT_FALSE(menu.InGame());
        menu.Click(mode);
        EXPECT_FALSE(DialogShown()) << mode << " has no saved game";
        // The loading screen stands over the menu while the game scene loads.
        const auto views = World::Current().FindComponents<Entities::UI::LoadingView>();
        ASSERT_EQ(views.size(), 1u) << "switched on";
        EXPECT_EQ(views.front()->label->text.rfind("Loading... ", 0), 0u);
        menu.WaitScene(Content::GameSceneName, 5);
        ASSERT_TRUE(menu.InGame()) << mode;
        EXPECT_TRUE(GameMode::Same(Current(), Mode(mode))) << mode;
        EXPECT_EQ(Get<ICellPlaceSystem>().TotalCellsPlaced(), 1) << "a new game of " << mode;
    }
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

TEST_F(MenuSceneTest, ASavedGameIsContinuedOrStartedAgainFromTheOffer) {
    // A Classic game of six tiles, left through the pause panel's exit.
    Play("Classic", 3).Autoplay(5);
    const std::uint32_t score = Get<IScoreSystem>().Score();
    game->Leave();
    const auto file = Services::GameSessionService::SaveFileOf(*Mode("Classic"));
    ASSERT_TRUE(std::filesystem::exists(file));

    // Offered, closed: nothing happens.
    HeadlessGame& menu = Menu();
    menu.Click("Classic");
    EXPECT_TRUE(DialogShown());
    menu.Click("Close");
    menu.Frames(30);
    EXPECT_FALSE(DialogShown());
    EXPECT_EQ(World::Current().ActiveScene().Name(), Content::MenuSceneName);
    // Escape closes it as the close button does.
    menu.Click("Classic");
    EXPECT_TRUE(DialogShown());
    Input::SetKey(Key::Escape, true);
    menu.Frames(1);
    Input::SetKey(Key::Escape, false);
    menu.Frames(30);
    EXPECT_FALSE(DialogShown());
    EXPECT_EQ(World::Current().ActiveScene().Name(), Content::MenuSceneName);

    // Continued: the same board.
    menu.Click("Classic");
    menu.Frames(20);
    menu.Click("Continue");
    menu.WaitScene(Content::GameSceneName, 5);
    EXPECT_TRUE(Has("Resumed: 6 tiles, score " + std::to_string(score) + ","));
    EXPECT_EQ(Get<ICellPlaceSystem>().TotalCellsPlaced(), 6);
    EXPECT_TRUE(std::filesystem::exists(file)) << "loading keeps the saved game";

    // Started again: the old save goes, a new game begins.
    Menu().Click("Classic");
    menu.Frames(20);
    menu.Click("New Game");
    EXPECT_FALSE(std::filesystem::exists(file));
    menu.WaitScene(Content::GameSceneName, 5);
    EXPECT_EQ(Get<ICellPlaceSystem>().TotalCellsPlaced(), 1);

    // Another mode's card is not offered Classic's save.
    std::ofstream(file) << "";
    Menu().Click("Creative");
    EXPECT_FALSE(DialogShown());
}

TEST_F(MenuSceneTest, QuitEndsTheApplication) {
    Menu().Click("Quit");
    EXPECT_TRUE(Application::IsQuitting());
    EXPECT_TRUE(Has("Clicked Quit"));
}
