/*
 * Drives a SceneSwitcher through a world with two registered scenes and checks the order of events
 * by a shared journal of strings. The scene builders, the onLoadingScene handler and the loading
 * screen all append to that journal, so one vector comparison covers the whole sequence. The tests
 * request a load, let frames pass with Step, and then read the journal or the active scene. The
 * last one needs no frame, because there the request itself has to throw.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "Entities/SceneSwitcher.h"
#include "Runtime/Core/Errors.h"
#include "Runtime/Core/TextForm.h"
#include "support/SceneTest.h"

using namespace Runtime;

namespace {

class LoadingScreen : public Component, public ISceneSwitcherView {
public:
    explicit LoadingScreen(std::vector<std::string>* journal) : journal(journal) {}
    void SetProgress(float value) override { journal->push_back("progress " + ToText(value)); }
    void OnStart() override { journal->push_back("start"); }
    // Recording the active scene here proves the order: "end in GameScene" can only appear once
    // the new scene has already become active.
    void OnEnd() override { journal->push_back("end in " + World::Current().ActiveScene().Name()); }

private:
    std::vector<std::string>* journal;
};

}  // namespace

class SceneSwitcherTest : public SceneTest {
protected:
    SceneSwitcherTest() {
        // The builders run long after this loop, so they capture name by value; it points to a
        // string literal, which stays valid.
        for (const char* name : {"GameScene", "MenuScene"})
            World::Current().RegisterScene(
                name, [this, name](Scene&) { journal.push_back(std::string("built ") + name); });
        // The loading screen outlives the scene that holds the switcher.
        SceneObject& screen = Create("LoadingScreen");
        screen.AddComponent<LoadingScreen>(&journal);
        screen.MarkSurvivesSceneChanges();

        // Life calls wait until the constructor ends, so the switcher starts with its view and its
        // handler already set.
        auto hold = World::Current().HoldLifeCalls();
        switcher = &Create("Switcher").AddComponent<SceneSwitcher>();
        switcher->viewObject = &screen;
        switcher->onLoadingScene.Add(
            [this] { journal.push_back("loading from " + World::Current().ActiveScene().Name()); });
    }

    std::vector<std::string> journal;
    SceneSwitcher* switcher = nullptr;
};

TEST_F(SceneSwitcherTest, GameSceneInvokesOnLoadingSceneFirstAndTheViewFollowsTheLoad) {
    switcher->LoadGameScene();
    Step(3);
    // "loading from Untitled" shows that the handler runs while the old scene is still active,
    // before the view starts.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"loading from Untitled", "start", "progress 0",
                                        "progress 0.5", "built GameScene", "end in GameScene"}));
    // The load must leave no routine running once the new scene is up.
    EXPECT_EQ(World::Current().Routines().Count(), 0u);
}

TEST_F(SceneSwitcherTest, MenuSceneLeavesOnLoadingSceneUntouched) {
    switcher->LoadMenuScene();
    Step(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"start", "progress 0", "progress 0.5",
                                                 "built MenuScene", "end in MenuScene"}));
}

TEST_F(SceneSwitcherTest, WithoutAViewTheSceneStillLoads) {
    // This switcher gets no viewObject, so the load has to run without a progress display and
    // without logging an error.
    SceneSwitcher& plain = Create("Plain").AddComponent<SceneSwitcher>();
    EXPECT_EQ(plain.View(), nullptr);
    plain.LoadMenuScene();
    Step(3);
    EXPECT_EQ(World::Current().ActiveScene().Name(), "MenuScene");
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(SceneSwitcherTest, ASecondRequestWhileOneLoadsIsIgnored) {
    switcher->LoadGameScene();
    switcher->LoadGameScene();  // a button clicked twice
    switcher->LoadMenuScene();
    // One step more than a single load needs, so a request that was queued instead of dropped
    // would have time to show.
    Step(4);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "built GameScene"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "loading from Untitled"), 1);
    EXPECT_EQ(World::Current().ActiveScene().Name(), "GameScene");
}

TEST_F(SceneSwitcherTest, UnregisteredSceneFailsAtOnce) {
    switcher->gameScene = "Missing";
    EXPECT_THROW(switcher->LoadGameScene(), InvalidOperationError);
}
