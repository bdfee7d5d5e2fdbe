// The panels of the authored game scene, pressed through the pointer routing as a player
// presses them: the pause button and the Escape key, the pause panel's resume and exit, the
// game-over panel with its numbers, its new game and its way to the menu, and the click of
// every button.
#include <algorithm>
#include <string>

#include "Entities/UI/GameOverPanel.h"
#include "Entities/UI/PausePanel.h"
#include "Runtime/Audio/AudioSource.h"
#include "Runtime/Platform/Application.h"
#include "Runtime/Platform/Input.h"
#include "Runtime/UI/Text.h"
#include "Services/GameModeService.h"
#include "Services/GameSessionService.h"
#include "Services/SettingsService.h"
#include "Sounds/SoundEffects.h"
#include "Systems/CellPlaceSystem/ICellPlaceSystem.h"
#include "Systems/CellsProviderSystem/Classic/ClassicCellsProvider.h"
#include "Systems/GameOverSystem/GameOverSystem.h"
#include "Systems/PauseSystem/IPauseSystem.h"
#include "Systems/ScoreSystem/IScoreSystem.h"
#include "Systems/SoundsSystem/SoundsSystem.h"
#include "support/HeadlessGameTest.h"

using Entities::UI::GameOverPanel;
using Entities::UI::PausePanel;
using Runtime::World;

namespace {

class GamePanelsTest : public HeadlessGameTest {
protected:
    GamePanelsTest() { Services::SettingsService::Instance().SetSoundsEnabled(true); }
    ~GamePanelsTest() override {
        // The menu loads the settings, which start with the tutorial on.
        auto& settings = Services::SettingsService::Instance();
        settings.SetSoundsEnabled(false);
        settings.SetTutorialEnabled(false);
        Runtime::Application::Pause(false);
    }

    // The components of kind T in the scene's interface, switched on or off.
    template <typename T>
    std::vector<T*> Interface() {
        std::vector<T*> found;
        for (const auto& root : *Core::EngineBehaviour::Instance()->Entities())
            for (T* component : root->template GetComponentsInChildren<T>(true))
                found.push_back(component);
        return found;
    }
    template <typename T>
    T& Only() {
        auto found = Interface<T>();
        EXPECT_EQ(found.size(), 1u);
        return *found.at(0);
    }
    // A player's click through the pointer routing, on the element of that name.
    void Press(const std::string& name) { game->Click(name); }
    void PressEscape() {
        Runtime::Input::SetKey(Runtime::Key::Escape, true);
        game->Frames(1);
        Runtime::Input::SetKey(Runtime::Key::Escape, false);
        game->Frames(1);
    }
    // Plays a Classic game to its end: the first end offers the continue, the second shows
    // the game-over panel.
    void PlayToTheEnd() {
        game->Autoplay(500);
        ASSERT_TRUE(game->WaitOver(2));
        game->Continue();
        game->Autoplay(500);
        ASSERT_TRUE(game->WaitOver(2));
        game->Frames(30);  // the panel's show animation
    }
    bool Saved() const {
        return Services::GameSessionService::Instance().HasGameSession(
            *Services::GameModeService::Instance().CurrentGameMode());
    }
    std::string ActiveScene() const { return World::Current().ActiveScene().Name(); }
};

TEST_F(GamePanelsTest, ThePauseButtonAndEscapeOpenThePanelAndEscapeOrResumeCloseIt) {
    Play("Classic");
    auto& pause = Get<IPauseSystem>();
    auto& panel = Only<PausePanel>();
    ASSERT_FALSE(panel.Owner().ActiveSelf()) << "the panel waits switched off";

    Press("Pause Button");
    EXPECT_TRUE(pause.Paused());
    EXPECT_EQ(Runtime::Time::TimeScale(), 0);
    EXPECT_TRUE(panel.Owner().ActiveSelf());

    PressEscape();
    EXPECT_FALSE(pause.Paused());
    EXPECT_EQ(Runtime::Time::TimeScale(), 1);
    EXPECT_FALSE(panel.Owner().ActiveSelf());

    PressEscape();
    EXPECT_TRUE(panel.Owner().ActiveSelf());
    Press("Resume");
    EXPECT_FALSE(pause.Paused());
    EXPECT_FALSE(panel.Owner().ActiveSelf());
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(GamePanelsTest, ThePausePanelsExitSavesTheGameAndLoadsTheMenu) {
    Play("Classic").Autoplay(2);
    Press("Pause Button");
    ASSERT_FALSE(Saved());
    Press("Exit");
    EXPECT_TRUE(Saved());
    game->Frames(3);
    EXPECT_EQ(ActiveScene(), Content::MenuSceneName);
    EXPECT_EQ(Runtime::Time::TimeScale(), 1) << "the menu runs whatever the game was left in";
}

TEST_F(GamePanelsTest, TheGameOverPanelShowsTheScoreAndTilesAndAPauseBringsItBack) {
    Play("Classic");
    game->Background();
    Runtime::Application::Pause(false);
    ASSERT_TRUE(Saved());
    PlayToTheEnd();
    auto& panel = Only<GameOverPanel>();
    ASSERT_TRUE(panel.Owner().ActiveSelf());
    game->Background();
    EXPECT_FALSE(Saved()) << "a game that can no longer go on is not kept";
    EXPECT_EQ(panel.scoreLabel->text, std::to_string(Get<IScoreSystem>().Score()));
    EXPECT_EQ(panel.cellsCountLabel->text,
              std::to_string(Get<ICellPlaceSystem>().TotalCellsPlaced()));
    EXPECT_NE(panel.scoreLabel->text, "0");
    std::vector<std::string> shown;
    for (auto* text : panel.Owner().GetComponentsInChildren<Runtime::Text>())
        shown.push_back(text->text);
    for (const char* caption : {"Game over", "Score", "Tiles placed", "Play again", "Menu"})
        EXPECT_NE(std::find(shown.begin(), shown.end(), caption), shown.end()) << caption;

    // Hidden, the panel shrinks away and switches off; a pause after the end brings it back
    // without stopping time or opening the pause panel.
    panel.Hide();
    game->Frames(30);
    ASSERT_FALSE(panel.Owner().ActiveSelf());
    Press("Pause Button");
    EXPECT_TRUE(panel.Owner().ActiveSelf());
    EXPECT_EQ(Runtime::Time::TimeScale(), 1);
    EXPECT_FALSE(Get<IPauseSystem>().Paused());
    EXPECT_FALSE(Only<PausePanel>().Owner().ActiveSelf());
}

TEST_F(GamePanelsTest, PlayAgainDeletesTheEndedGameAndStartsAFreshOneOfTheSameMode) {
    Play("Classic");
    const std::int32_t freshStock = Get<ClassicCellsProvider>().CellsLeft();
    game->Autoplay(2);
    game->Background();
    ASSERT_TRUE(Saved()) << "a game that may go on is kept in the background";
    Runtime::Application::Pause(false);
    PlayToTheEnd();

    Core::EngineBehaviour* ended = Core::EngineBehaviour::Instance();
    Press("Restart");
    EXPECT_FALSE(Saved()) << "gone before the new game's board looks for it";
    for (int i = 0; i < 10 && Core::EngineBehaviour::Instance() == ended; ++i) Step();
    ASSERT_NE(Core::EngineBehaviour::Instance(), ended) << "the game scene is loaded again";
    log.Clear();
    Step(90);  // past the first tile of a new game
    EXPECT_EQ(Get<ICellPlaceSystem>().TotalCellsPlaced(), 1) << "only the new game's first tile";
    EXPECT_EQ(Get<ClassicCellsProvider>().CellsLeft(), freshStock);
    EXPECT_TRUE(Get<GameOverSystem>().CanContinue());
    EXPECT_FALSE(Get<GameOverSystem>().IsGameOver());
    EXPECT_EQ(Services::GameModeService::Instance().CurrentGameMode()->Name(), "Classic");
}

TEST_F(GamePanelsTest, TheGameOverPanelsMenuButtonDeletesTheGameAndLoadsTheMenu) {
    Play("Classic");
    PlayToTheEnd();
    Services::GameSessionService::Instance().Save();  // as if left in the background earlier
    Press("Menu");
    EXPECT_FALSE(Saved());
    game->Frames(3);
    EXPECT_EQ(ActiveScene(), Content::MenuSceneName);
}

TEST_F(GamePanelsTest, EveryButtonClicksOncePerClick) {
    const auto clicks = [this] {
        const auto& plays = Get<SoundsSystem>().Source().PlayHistory();
        return std::count_if(plays.begin(), plays.end(), [](const Runtime::AudioPlay& play) {
            return play.clip == Sounds::SoundEffects::ButtonClick();
        });
    };
    Play("Classic");
    Get<SoundsSystem>().Source().ClearPlayHistory();
    Press("Pause Button");
    EXPECT_EQ(clicks(), 1);
    Press("Resume");
    EXPECT_EQ(clicks(), 2);

    Play("Creative");
    Get<SoundsSystem>().Source().ClearPlayHistory();
    game->Skip();
    EXPECT_EQ(clicks(), 1) << "the skip button";
}

}  // namespace
