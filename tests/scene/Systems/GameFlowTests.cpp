// The frame of a game around the turn loop: the end with its one-frame delay and its
// offer to continue once, the continue, pausing, and the objects of other modes.
#include <cmath>
#include <string>
#include <vector>

#include "Core/EngineBehaviour.h"
#include "Core/System.h"
#include "Data/GameData.h"
#include "Entities/UI/GameModeColorProvider.h"
#include "Runtime/Core/Errors.h"
#include "Runtime/UI/Image.h"
#include "Runtime/UI/Text.h"
#include "Services/GameModeFacade.h"
#include "Services/GameModeService.h"
#include "Services/GameModeSpecific.h"
#include "Systems/CellPlaceSystem/ICellPlaceSystem.h"
#include "Systems/GameContinueSystem/GameContinueSystem.h"
#include "Systems/GameOverSystem/GameOverRule.h"
#include "Systems/GameOverSystem/GameOverSystem.h"
#include "Systems/GameOverSystem/IEndGameListener.h"
#include "Systems/PauseSystem/PauseSystem.h"
#include "Systems/PauseSystem/PauseSystemView.h"
#include "UI/IPanel.h"
#include "support/EngineSystems.h"
#include "support/SceneTest.h"

using namespace Runtime;
using Services::GameModeService;

namespace {

// One shared list for all the fakes, so that a test can check the order of calls across objects.
// It is null outside a test, and Note then does nothing; a fake torn down after the fixture's
// destructor can still call it.
std::vector<std::string>* journal = nullptr;
void Note(const std::string& text) {
    if (journal) journal->push_back(text);
}

// Stands in for the placement system: records the end of the game and the rebuilt slots.
class FakePlaceSystem : public Core::System, public ICellPlaceSystem, public IEndGameListener {
public:
    std::int32_t TotalCellsPlaced() const override { return 0; }
    const std::unordered_set<EmptyCellBehaviour*>& EmptyCells() const override { return empty; }
    void PlaceCellAt(CellBehaviour&, std::int32_t, std::int32_t, std::int32_t) override {}
    void RegenerateEmptyCells() override { Note("slots rebuilt"); }
    void DestroyEmptyCells() override {}
    Runtime::SceneObject& MakeEmptyCell(std::int32_t, std::int32_t) override {
        throw Runtime::InvalidOperationError("This placement makes no free slots");
    }
    Event<CellBehaviour*>& OnCellPlaced() override { return placed; }
    // The prefix tells the two listeners apart, which lets a test check the order in which they
    // hear of the end.
    void OnEndGame() override { Note("end: slots gone"); }

private:
    std::unordered_set<EmptyCellBehaviour*> empty;
    Event<CellBehaviour*> placed;
};

class FakePreviewSystem : public Core::System,
                          public IEndGameListener,
                          public IGameContinueListener {
public:
    void OnEndGame() override { Note("end: preview gone"); }
    void OnGameContinue() override { Note("continue listener"); }
};

class FakeRestore : public Component, public IRestoreController {
public:
    // The name goes into the journal, so a test can see which of several controllers was asked.
    explicit FakeRestore(std::string name = "bonus") : name(std::move(name)) {}
    void RestoreGame() override { Note("restore " + name); }
    std::int32_t RestoreAmount() const override { return 15; }
    std::string RestoreIcon() const override { return "icon"; }
    std::string name;
};

class FakePauseView : public AbstractPauseView {
public:
    void Show() override { Note("pause view shown"); }
    void Hide() override { Note("pause view hidden"); }
};

class FakePanel : public Component, public UI::IPanel {
public:
    void Show() override { Note("game-over panel shown"); }
    // Writes nothing, so a hidden panel leaves no trace in the compared notes.
    void Hide() override {}
};

// A stock that a placement uses up and a quest reward refills, reported after the turn.
class FakeStock : public Component {
public:
    // The tile and the reward are settled before the single report: 1 - 1 + 3 raises 3, and no
    // listener sees the 0 in between.
    void Place(std::int32_t reward = 0) {
        cellsLeft -= 1;
        cellsLeft += reward;
        onCellsCountChange.Raise(cellsLeft);
    }
    std::int32_t cellsLeft = 1;
    Event<std::int32_t> onCellsCountChange;
};

// A countdown that reports its whole seconds when they change.
class FakeClock : public Component {
public:
    void Update() override {
        if (!running) return;
        timeLeft -= Time::DeltaTime();
        // Stops without a report. The 0 has normally gone out before, in the frame where the time
        // fell below one second.
        if (timeLeft <= 0) {
            running = false;
            return;
        }
        const float whole = std::floor(timeLeft);
        // The new value is stored before the listeners run. From 1.4 a frame of 0.5 leaves 0.9,
        // which rounds down to 0, differs from 1 and is raised.
        if (whole != reported) onTimeoutChange.Raise(reported = whole);
    }
    float timeLeft = 1.4f;
    // Matches 1.4 rounded down, so the first report comes when the second changes and not merely
    // because the clock started.
    float reported = 1;
    bool running = true;
    Event<float> onTimeoutChange;
};

// A rule names just the provider to watch and the event that reports its count; the reaction to a
// report of 0 comes from the base template. The two rules differ in the type of the reported
// value.
class StockRule : public GameOverRule<FakeStock, std::int32_t> {
public:
    Ref<FakeStock> stock;

protected:
    FakeStock* WatchedProvider() const override { return stock.Get(); }
    Event<std::int32_t>& Reports(FakeStock& p) override { return p.onCellsCountChange; }
};

class ClockRule : public GameOverRule<FakeClock, float> {
public:
    Ref<FakeClock> clock;

protected:
    FakeClock* WatchedProvider() const override { return clock.Get(); }
    Event<float>& Reports(FakeClock& p) override { return p.onTimeoutChange; }
};

// Its note shows whether the engine registered the object as a system, which is how objects of
// another mode are caught.
class Tracker : public Core::System {
public:
    void OnAdded() override { Note("registered " + Owner().Name()); }
};

std::shared_ptr<GameMode> MakeMode(const std::string& name, bool viewAd) {
    auto mode = std::make_shared<GameMode>();
    mode->SetName(name);
    mode->saveFileName = name + ".dat";
    // Decides whether the first end of a game in this mode offers a continue or goes straight to
    // game over.
    mode->viewAdToContinue = viewAd;
    return mode;
}

}  // namespace

class GameFlowTest : public SceneTest {
protected:
    // The mode members are initialised before this body runs, so classic is ready. The mode has to
    // be current before Build, because mode-specific objects are kept or removed by it.
    GameFlowTest() {
        journal = &notes;
        GameModeService::Instance().SetCurrentGameMode(classic);
    }
    // The service and the journal pointer outlive the test. Clearing them keeps a mode or a dead
    // list from reaching the next one.
    ~GameFlowTest() override {
        journal = nullptr;
        GameModeService::Instance().SetCurrentGameMode(nullptr);
    }

    // The systems of a small game scene in authored order, started.
    void Build() {
        // Fields such as gameMode are assigned after AddComponent, so life calls have to wait;
        // otherwise an object would be judged by its mode before it had one.
        auto hold = World::Current().HoldLifeCalls();
        SceneObject& systems = EngineSystems();
        // Placement is added before preview, and the end of the game is expected to reach them in
        // that order.
        place = &Create("CellPlaceSystem", &systems).AddComponent<FakePlaceSystem>();
        preview = &Create("CellPreviewSystem", &systems).AddComponent<FakePreviewSystem>();
        gameOver = &Create("GameOverSystem", &systems).AddComponent<GameOverSystem>();
        // Each ending calls one of these two lists, so the last note tells which end was shown.
        gameOver->onGameOver.Add([] { Note("onGameOver"); });
        gameOver->onViewAd.Add([] { Note("onViewAd"); });
        pause = &Create("PauseSystem", &systems).AddComponent<PauseSystem>();
        view = &Create("PauseSystemView", &systems).AddComponent<PauseSystemView>();
        view->pauseView = &Create("PausePanel").AddComponent<FakePauseView>();
        view->gameOverView = &Create("GameOverPanel").AddComponent<FakePanel>();
        SceneObject& continueNode = Create("GameContinueSystem", &systems);
        continueSystem = &continueNode.AddComponent<GameContinueSystem>();
        // Each entry becomes a child with its own mode. A test that wants other entries has to
        // change the list before Build.
        for (auto& [name, mode] : controllers) {
            SceneObject& child = Create(name, &continueNode);
            child.AddComponent<Services::GameModeSpecific>().gameMode = mode;
            child.AddComponent<FakeRestore>(name);
            child.AddComponent<FakeRestore>(name + " again");  // only the first counts
        }
        if (withRules) {
            stock = &Create("Stock").AddComponent<FakeStock>();
            clock = &Create("Clock").AddComponent<FakeClock>();
            // The clock is held still so that it cannot end a game in a test about the stock; the
            // clock test starts it itself.
            clock->running = false;
            Create("StockRule", &systems).AddComponent<StockRule>().stock = stock;
            Create("ClockRule", &systems).AddComponent<ClockRule>().clock = clock;
        }
        for (auto& [name, mode] : modeSystems) {
            SceneObject& node = Create(name, &systems);
            node.AddComponent<Services::GameModeSpecific>().gameMode = mode;
            node.AddComponent<Tracker>();
        }
    }
    void Start() {
        Build();
        Step();
        // Drops whatever start-up wrote, so the tests compare just the notes of their own actions.
        notes.clear();
    }

    std::shared_ptr<GameMode> classic = MakeMode("Classic", true);
    std::shared_ptr<GameMode> blitz = MakeMode("Blitz", true);
    std::shared_ptr<GameMode> creative = MakeMode("Creative", false);
    // Creative has no entry, which gives one test a mode without any controller.
    std::vector<std::pair<std::string, GameModePtr>> controllers{{"Classic bonus", classic},
                                                                 {"Blitz bonus", blitz}};
    std::vector<std::pair<std::string, GameModePtr>> modeSystems;

    bool withRules = false;
    FakeStock* stock = nullptr;
    FakeClock* clock = nullptr;

    std::vector<std::string> notes;
    FakePlaceSystem* place = nullptr;
    FakePreviewSystem* preview = nullptr;
    GameOverSystem* gameOver = nullptr;
    PauseSystem* pause = nullptr;
    PauseSystemView* view = nullptr;
    GameContinueSystem* continueSystem = nullptr;
};

using Notes = std::vector<std::string>;

TEST_F(GameFlowTest, TheEndComesOneFrameAfterTheRuleFired) {
    Start();
    EXPECT_TRUE(gameOver->CanContinue());
    // This only begins the ending. Listeners, the log line and the flag follow in the next frame,
    // which gives the current one time to finish.
    gameOver->EndGame();
    EXPECT_TRUE(notes.empty());
    EXPECT_FALSE(gameOver->IsGameOver());

    Step();
    // Both listeners hear of the end before the offer is shown.
    EXPECT_EQ(notes, (Notes{"end: slots gone", "end: preview gone", "onViewAd"}));
    EXPECT_TRUE(gameOver->IsGameOver());
    // Showing the offer uses it up, even before the player takes it.
    EXPECT_FALSE(gameOver->CanContinue());
    EXPECT_EQ(log.Count("Game over!"), 1);
}

TEST_F(GameFlowTest, TheLastTileEndsTheGameUnlessAQuestRefillsTheStock) {
    withRules = true;
    Start();
    // The rule sees a single report of 3, so no ending begins; two more frames confirm that none
    // was merely delayed.
    stock->Place(3);  // the last tile completes a quest with a reward of 3
    Step(2);
    EXPECT_FALSE(gameOver->IsEnding());
    EXPECT_EQ(stock->cellsLeft, 3);

    stock->cellsLeft = 1;
    // 1 - 1 reports 0, and the rule starts the ending within this call, before any frame runs.
    stock->Place();  // the last tile, no quest
    EXPECT_TRUE(gameOver->IsEnding());
    Step();
    EXPECT_TRUE(gameOver->IsGameOver());
    EXPECT_EQ(log.Count("Game over!"), 1);
}

TEST_F(GameFlowTest, TheClockEndsTheGameOnItsReportOfZero) {
    withRules = true;
    Start();
    clock->running = true;
    Step(1, 0.5f);  // 1.4 s -> 0.9 s: the report of 0
    EXPECT_NEAR(clock->timeLeft, 0.9f, 1e-5f);
    // The rule fires inside the clock's own update, so this frame ends with the game ending but
    // not yet over.
    EXPECT_TRUE(gameOver->IsEnding());
    EXPECT_FALSE(gameOver->IsGameOver());
    Step();
    EXPECT_TRUE(gameOver->IsGameOver());
    EXPECT_EQ(notes.back(), "onViewAd");
}

TEST_F(GameFlowTest, WhichEndIsShown) {
    struct Case {
        const char* name;
        bool viewAd;
        bool savedCanContinue;
        const char* shown;
    };
    const Case cases[] = {
        {"mode with a continue", true, true, "onViewAd"},
        {"resumed game that was continued before", true, false, "onGameOver"},
        {"mode without a continue", false, true, "onGameOver"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the engine of the previous case, since each Start builds a complete set of
        // systems.
        World::Reset();
        GameModeService::Instance().SetCurrentGameMode(MakeMode("Mode", c.viewAd));
        Start();
        Data::GameData saved;
        saved.canContinue = c.savedCanContinue;
        // Loaded after start-up so that the saved flag replaces the fresh one. A continue takes
        // both the flag and the mode: the last case has the flag but a mode that offers none.
        gameOver->OnLoaded(saved);
        gameOver->EndGame();
        Step();
        EXPECT_EQ(notes.back(), c.shown);
    }
}

TEST_F(GameFlowTest, AGameIsContinuedOnceAndThenEndsWithThePanel) {
    Start();
    gameOver->EndGame();
    Step();
    notes.clear();

    continueSystem->RestoreGame();
    // The bonus is given first, then the listeners are told, and the slots are rebuilt last.
    EXPECT_EQ(notes, (Notes{"restore Classic bonus", "continue listener", "slots rebuilt"}));
    EXPECT_FALSE(gameOver->IsGameOver());
    // The game runs again, but the offer stays used, so the next end goes to the panel.
    EXPECT_FALSE(gameOver->CanContinue());

    notes.clear();
    gameOver->EndGame();
    Step();
    EXPECT_EQ(notes.back(), "onGameOver");
    EXPECT_EQ(log.Count("Game over!"), 2);

    Data::GameData saved;
    // Set to true beforehand so that the false below can only have been written by OnSaving.
    saved.canContinue = true;
    gameOver->OnSaving(saved);
    EXPECT_FALSE(saved.canContinue);
}

TEST_F(GameFlowTest, ASecondEndWhileOneIsUnderWayIsIgnored) {
    Start();
    gameOver->EndGame();
    // The ending from the first call is still waiting for its frame. Three frames leave room for a
    // second one to show up, and the log still counts one.
    gameOver->EndGame();
    Step(3);
    EXPECT_EQ(log.Count("Game over!"), 1);
    EXPECT_EQ(notes, (Notes{"end: slots gone", "end: preview gone", "onViewAd"}));
}

TEST_F(GameFlowTest, OnlyTheCurrentModesRestoreControllerIsFound) {
    for (auto [mode, expected] :
         {std::pair{classic, "restore Classic bonus"}, std::pair{blitz, "restore Blitz bonus"}}) {
        SCOPED_TRACE(mode->Name());
        World::Reset();
        GameModeService::Instance().SetCurrentGameMode(mode);
        Start();
        // Four controllers were authored, two on each child. The other mode's child is gone, and
        // the second one on the remaining child does not count.
        ASSERT_EQ(continueSystem->RestoreControllers().size(), 1u);
        continueSystem->RestoreGame();
        // The restore note has to be the first, ahead of the listener's.
        EXPECT_EQ(notes.front(), expected);
    }
}

TEST_F(GameFlowTest, AModeWithoutRestoreControllerStillContinues) {
    GameModeService::Instance().SetCurrentGameMode(creative);
    // Both authored children belong to other modes, so none is left; continuing skips the bonus
    // and still does the other two steps.
    Start();
    EXPECT_TRUE(continueSystem->RestoreControllers().empty());
    continueSystem->RestoreGame();
    EXPECT_EQ(notes, (Notes{"continue listener", "slots rebuilt"}));
}

TEST_F(GameFlowTest, ObjectsOfOtherModesAreGoneBeforeStartUp) {
    modeSystems = {{"Classic only", classic}, {"Blitz only", blitz}};
    Build();
    // Checked without a single frame: the other mode's object goes when Build releases the hold,
    // which is before the engine can register it.
    EXPECT_EQ(World::Current().FindComponents<Tracker>().size(), 1u);
    Step();
    EXPECT_NE(std::find(notes.begin(), notes.end(), "registered Classic only"), notes.end());
    EXPECT_EQ(std::find(notes.begin(), notes.end(), "registered Blitz only"), notes.end());
}

TEST_F(GameFlowTest, PausingStopsGameTimeAndShowsThePauseView) {
    Start();
    bool waited = false;
    // A routine on an ordinary component outside the systems, so the test shows that pausing stops
    // game time for everyone and not just for systems.
    struct Waiter : Component {
        bool* done = nullptr;
        Routine Wait() {
            co_await WaitSeconds(0.5f);
            *done = true;
        }
    };
    auto& waiter = Create("Waiter").AddComponent<Waiter>();
    waiter.done = &waited;
    // Started before the pause, so that the wait is already under way when time stops.
    waiter.StartRoutine(waiter.Wait());

    pause->Pause();
    EXPECT_TRUE(pause->Paused());
    EXPECT_EQ(Time::TimeScale(), 0);
    EXPECT_EQ(notes, (Notes{"pause view shown"}));
    // Far more frames than half a second needs at normal speed.
    Step(120);
    EXPECT_FALSE(waited) << "a timed wait goes on while paused";

    pause->Resume();
    EXPECT_FALSE(pause->Paused());
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_EQ(notes.back(), "pause view hidden");
    // Just over half a second of frames: the paused ones added nothing to the wait, and it is not
    // restarted either.
    Step(31);
    EXPECT_TRUE(waited);
}

TEST_F(GameFlowTest, PausingAfterTheEndShowsTheGameOverPanel) {
    Start();
    gameOver->EndGame();
    Step();
    notes.clear();
    // After the end this request shows the panel and nothing else: the pause flag stays false and
    // time keeps its speed.
    pause->Pause();
    EXPECT_FALSE(pause->Paused());
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_EQ(notes, (Notes{"game-over panel shown"}));

    // Without a panel authored, the pause view is shown instead.
    view->gameOverView = nullptr;
    notes.clear();
    pause->Pause();
    EXPECT_EQ(notes, (Notes{"pause view shown"}));
}

TEST_F(GameFlowTest, AContinuedGamePausesLikeARunningOne) {
    Start();
    gameOver->EndGame();
    Step();
    // Clears the game-over state, which is what the choice between the pause view and the panel
    // depends on.
    continueSystem->RestoreGame();
    notes.clear();
    pause->Pause();
    EXPECT_TRUE(pause->Paused());
    EXPECT_EQ(Time::TimeScale(), 0);
    EXPECT_EQ(notes, (Notes{"pause view shown"}));
}

TEST_F(GameFlowTest, LeavingTheSceneWhilePausedRestoresTime) {
    Start();
    pause->Pause();
    ASSERT_EQ(Time::TimeScale(), 0);
    // The time scale is global and outlives the scene. Without being set back on teardown, the
    // next scene would start frozen.
    World::Reset();
    EXPECT_EQ(Time::TimeScale(), 1);
}

TEST_F(GameFlowTest, WithoutViewsPausingOnlyStopsTime) {
    Start();
    // Both views are optional: with neither assigned, pausing and resuming must get by without
    // calling one.
    view->pauseView = nullptr;
    view->gameOverView = nullptr;
    pause->Pause();
    pause->Resume();
    EXPECT_TRUE(notes.empty());
}

TEST_F(GameFlowTest, TheFirstFacadeChoosesTheMode) {
    // Removes the mode set by the fixture, since a facade puts in its own only when none is
    // current.
    GameModeService::Instance().SetCurrentGameMode(nullptr);
    {
        auto hold = World::Current().HoldLifeCalls();  // as a scene builder authors it
        Create("Menu").AddComponent<Services::GameModeFacade>().gameMode = blitz;
    }
    // The facade acts when the hold ends, with its gameMode already assigned, and no frame is
    // needed.
    EXPECT_EQ(GameModeService::Instance().CurrentGameMode(), blitz);

    Services::GameModeFacade* later = nullptr;
    {
        auto hold = World::Current().HoldLifeCalls();
        later = &Create("Menu again").AddComponent<Services::GameModeFacade>();
        later->gameMode = creative;
    }
    EXPECT_EQ(later->CurrentGameMode(), blitz) << "a later facade keeps the current mode";
    // An explicit call does replace the current mode, unlike the mode authored on a later facade.
    later->SetCurrentGameMode(creative);
    EXPECT_EQ(GameModeService::Instance().CurrentGameMode(), creative);
}

TEST_F(GameFlowTest, InterfaceTakesTheModesColour) {
    classic->primaryColor = {0.9f, 0.6f, 0.2f, 1};
    SceneObject& both = Create("Both");
    auto& image = both.AddComponent<Image>();
    auto& bothText = both.AddComponent<Text>();
    SceneObject& label = Create("Label");
    auto& text = label.AddComponent<Text>();
    SceneObject& plain = Create("Plain");
    SceneObject& gone = Create("Gone");

    auto& provider = Create("Colours").AddComponent<Entities::UI::GameModeColorProvider>();
    // The list mixes an object with image and text, a null, one about to be destroyed, one with
    // text alone and one with neither. The entries that cannot be painted must not keep the label
    // after them from getting its colour.
    provider.targets = {&both, nullptr, &gone, &label, &plain};
    // Destroyed after it was listed, so the provider meets a target that has died when it paints
    // during the next frame.
    SceneObject::DestroyImmediate(&gone);
    Step();
    EXPECT_EQ(image.color, classic->primaryColor);
    EXPECT_EQ(bothText.color, Color::White()) << "the image is painted, not the text";
    EXPECT_EQ(text.color, classic->primaryColor);
}
