// The pause panel's way out of a game, in a small scene whose progress systems and saved
// games write down what they are asked: the game is saved, its achievements and then its
// statistics are collected, and only then the menu loads. A scene without the progress
// systems still saves and leaves.
#include <memory>
#include <string>
#include <vector>

#include "Core/EngineBehaviour.h"
#include "Core/System.h"
#include "Entities/SceneSwitcher.h"
#include "Entities/UI/PausePanel.h"
#include "Runtime/UI/Button.h"
#include "Services/IGameSessionService.h"
#include "Systems/AchievementSystem/IAchievementSystem.h"
#include "Systems/GameOverSystem/GameOverSystem.h"
#include "Systems/PauseSystem/PauseSystem.h"
#include "Systems/PauseSystem/PauseSystemView.h"
#include "Systems/StatisticSystem/IStatisticSystem.h"
#include "support/EngineSystems.h"
#include "support/SceneTest.h"

using namespace Runtime;
using Entities::UI::PausePanel;

namespace {

// Points at the running fixture's notes, which lets the fakes and the capture-free listeners write
// to one list in the order things happen. Note() does not check for null, so it may be called only
// while a PausePanelTest exists.
std::vector<std::string>* journal = nullptr;
void Note(const std::string& text) { journal->push_back(text); }

// Of the calls it has to implement, only CollectData leaves a note; the listeners do nothing, so
// placing tiles would not disturb the expected list.
class FakeAchievements : public Core::System,
                         public Systems::AchievementSystem::IAchievementSystem {
public:
    void UniqueCellListener(CellBehaviour*) override {}
    void CellsTypeListener(CellBehaviour*) override {}
    void QuestListener(Quest*) override {}
    void BuildListener(CellBehaviour*) override {}
    void CollectData() override { Note("achievements collected"); }
};

class FakeStatistics : public Core::System, public Systems::StatisticSystem::IStatisticSystem {
public:
    void CellsPlacedListener(CellBehaviour*) override {}
    void CollectData() override { Note("statistics collected"); }
};

class FakeSessions : public Services::IGameSessionService {
public:
    bool HasGameSession(const GameMode&) const override { return false; }
    // The overload that takes a mode writes a different text, so a panel that called it instead of
    // the plain Save() would fail the comparison.
    void Save(const GameMode&) override { Note("saved a named mode"); }
    // Recording the active scene shows that the save happens while the game's scene is still the
    // current one: the expected text names "Untitled", not the menu.
    void Save() override { Note("game saved in " + World::Current().ActiveScene().Name()); }
    std::shared_ptr<const Data::GameData> Load(const GameMode&) override { return nullptr; }
    void Clear(const GameMode&) override {}
    void Clear() override { Note("cleared"); }
};

class PausePanelTest : public SceneTest {
protected:
    PausePanelTest() { journal = &notes; }
    ~PausePanelTest() override { journal = nullptr; }

    // Sets up the pause system, its view and the panel, and stores `pause` and `panel` for the
    // test. Without progress the two fake systems are left out altogether, so the panel has to
    // cope with not finding them.
    PausePanel& Build(bool withProgress) {
        World::Current().RegisterScene("MenuScene", [](Scene&) { Note("menu loaded"); });
        {
            // Everything below is created and linked while life calls are held, so no component
            // starts with half of its fields set.
            auto hold = World::Current().HoldLifeCalls();
            SceneObject& systems = EngineSystems();
            Create("GameOverSystem", &systems).AddComponent<GameOverSystem>();
            pause = &Create("PauseSystem", &systems).AddComponent<PauseSystem>();
            auto& view = Create("PauseSystemView", &systems).AddComponent<PauseSystemView>();
            if (withProgress) {
                Create("AchievementSystem", &systems).AddComponent<FakeAchievements>();
                Create("StatisticSystem", &systems).AddComponent<FakeStatistics>();
            }
            SceneObject& node = Create("PausePanel");
            panel = &node.AddComponent<PausePanel>();
            panel->resumeButton = &Create("Resume", &node).AddComponent<Button>();
            panel->exitButton = &Create("Exit", &node).AddComponent<Button>();
            panel->sceneSwitcher = &Create("SceneSwitcher").AddComponent<SceneSwitcher>();
            panel->sessions = &sessions;
            panel->onShow.Add([] { Note("shown"); });
            panel->onHide.Add([] { Note("hidden"); });
            view.pauseView = panel;
            // The panel starts switched off, as in a running game, and pausing is what brings it
            // up.
            node.SetActive(false);
        }
        Step(2);
        return *panel;
    }

    std::vector<std::string> notes;
    FakeSessions sessions;
    PauseSystem* pause = nullptr;
    PausePanel* panel = nullptr;
};

TEST_F(PausePanelTest, ExitSavesThenCollectsAchievementsThenStatisticsThenLoadsTheMenu) {
    struct Case {
        bool withProgress;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {true,
         {"shown", "game saved in Untitled", "achievements collected", "statistics collected",
          "menu loaded"}},
        {false, {"shown", "game saved in Untitled", "menu loaded"}},
    };
    for (const Case& c : cases) {
        // The world is emptied first and the notes after it, so nothing from the previous case is
        // left in the list. Build then registers the menu scene again and replaces the old `pause`
        // and `panel` pointers.
        World::Reset();
        notes.clear();
        PausePanel& shown = Build(c.withProgress);
        pause->Pause();
        Step();
        shown.exitButton->Click();
        // The scene change needs frames to happen, so the check waits for a few before reading the
        // notes.
        Step(3);
        EXPECT_EQ(notes, c.expected) << "with progress systems: " << c.withProgress;
        EXPECT_TRUE(log.Errors().empty());
    }
}

TEST_F(PausePanelTest, ShowSwitchesOnBeforeOnShowAndResumeHidesThePanel) {
    Build(true);
    // Added after Build's own listeners, so each "on" or "off" follows the "shown" or "hidden" it
    // belongs to. It records whether the object was already switched when the event was raised.
    panel->onShow.Add([this] { Note(panel->Owner().ActiveSelf() ? "on" : "off"); });
    panel->onHide.Add([this] { Note(panel->Owner().ActiveSelf() ? "on" : "off"); });
    pause->Pause();
    Step();
    // No frame step follows: hiding the panel and ending the pause both have to be done by the
    // time Click returns.
    panel->resumeButton->Click();
    EXPECT_EQ(notes, (std::vector<std::string>{"shown", "on", "hidden", "off"}));
    EXPECT_FALSE(pause->Paused());
}

}  // namespace
