// The small interface pieces of the menu: the loading screen, the confirmation dialog, the
// clickable backdrop and the button that starts a game or offers to continue the saved one.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Entities/UI/Backdrop.h"
#include "Entities/UI/ConfirmDialog.h"
#include "Entities/UI/LoadingView.h"
#include "Entities/UI/StartGameButton.h"
#include "Runtime/Platform/PointerRouter.h"
#include "Runtime/Resources/Resources.h"
#include "Runtime/Storage/StoragePaths.h"
#include "Runtime/UI/Animator.h"
#include "Runtime/UI/Button.h"
#include "Runtime/UI/Canvas.h"
#include "Runtime/UI/Image.h"
#include "Runtime/UI/InterfaceRect.h"
#include "Runtime/UI/Text.h"
#include "Scenes/SceneBuilders.h"
#include "Services/GameSessionService.h"
#include "support/SceneTest.h"
#include "support/TemporaryDirectory.h"

using namespace Runtime;
using namespace Entities::UI;

class MenuEntitiesTest : public SceneTest {};

TEST_F(MenuEntitiesTest, TheLoadingScreenShowsTheWholePercentLoaded) {
    SceneObject& screen = Create("Loading");
    auto& text = Create("Label", &screen).AddComponent<Text>();
    auto& bar = Create("Bar", &screen).AddComponent<Image>();
    LoadingView* view = nullptr;
    {
        // The label and image are assigned while `hold` is alive, so the view has them by the time
        // the block ends. The checks right after it run without a frame step in between.
        auto hold = World::Current().HoldLifeCalls();
        view = &screen.AddComponent<LoadingView>();
        view->label = &text;
        view->progressImage = &bar;
    }
    EXPECT_EQ(text.text, "Loading... 0");
    // A fatal check, because the next line dereferences the material.
    ASSERT_TRUE(bar.material);
    EXPECT_EQ(bar.material->GetFloat("_Progress"), 0);

    const struct {
        float progress;
        const char* shown;
    } cases[] = {{0.5f, "Loading... 50"}, {0.999f, "Loading... 99"}, {1, "Loading... 100"}};
    for (const auto& c : cases) {
        view->SetProgress(c.progress);
        EXPECT_EQ(text.text, c.shown) << c.progress;
        EXPECT_FLOAT_EQ(bar.material->GetFloat("_Progress"), c.progress);
    }
    // No new SetProgress call follows, so the view has to remember the last progress, 1, to fill
    // the new format with 100.
    view->SetFormat("Wird geladen... {0}");
    EXPECT_EQ(text.text, "Wird geladen... 100") << "a new format shows at once";

    // Starts from a switched-off screen, so that OnStart has to be what turns it on.
    screen.SetActive(false);
    view->OnStart();
    EXPECT_TRUE(screen.ActiveSelf());
    view->OnEnd();
    EXPECT_FALSE(screen.ActiveSelf());
}

TEST_F(MenuEntitiesTest, ADialogWiresTheButtonsItHasAndAnimatesShowAndHide) {
    SceneObject& node = Create("Dialog");
    auto& close = Create("Close", &node).AddComponent<Button>();
    auto& submit = Create("Submit", &node).AddComponent<Button>();
    ConfirmDialog* dialog = nullptr;
    Animator* animator = nullptr;
    std::vector<std::string> raised;
    {
        auto hold = World::Current().HoldLifeCalls();
        animator = &node.AddComponent<Animator>();
        // Show and Hide lead to different states, so CurrentState() reveals which of the two the
        // dialog asked the animator for.
        animator->AddState("Hidden");
        animator->AddState("Shown");
        animator->AddState("Hiding");
        animator->AddTransition("", "Show", "Shown");
        animator->AddTransition("", "Hide", "Hiding");
        dialog = &node.AddComponent<ConfirmDialog>();
        dialog->animator = animator;
        dialog->closeButton = &close;
        // Leaving cancelButton unset checks that the dialog wires the other two without needing
        // all three. The cancel listener is still added below, so a wrongly wired button would
        // show up in `raised`.
        dialog->submitButton = &submit;  // no cancel button
        dialog->onClose.Add([&] { raised.push_back("close"); });
        dialog->onCancel.Add([&] { raised.push_back("cancel"); });
        dialog->onSubmit.Add([&] { raised.push_back("submit"); });
    }
    EXPECT_TRUE(close.Click());
    EXPECT_TRUE(submit.Click());
    EXPECT_EQ(raised, (std::vector<std::string>{"close", "submit"}));

    // Show has to switch the object on by itself before the animation can be seen.
    node.SetActive(false);
    dialog->Show();
    EXPECT_TRUE(node.ActiveSelf());
    EXPECT_EQ(animator->CurrentState(), "Shown");
    dialog->Hide();
    EXPECT_EQ(animator->CurrentState(), "Hiding");
    EXPECT_TRUE(node.ActiveSelf()) << "the hide animation switches the dialog off at its end";
    // Called by hand here, in place of the end of the hide animation.
    dialog->Deactivate();
    EXPECT_FALSE(node.ActiveSelf());

    // Without an animator there is no end of an animation to wait for.
    dialog->animator = nullptr;
    dialog->Show();
    dialog->Hide();
    EXPECT_FALSE(node.ActiveSelf());
}

TEST_F(MenuEntitiesTest, TheBackdropClicksOnlyWhileActiveAndEnabled) {
    // The router is reached through static calls, so its state is reset to keep earlier tests from
    // affecting this one.
    PointerRouter::Reset();
    SceneObject& canvas = Create("Canvas");
    canvas.AddComponent<Canvas>();
    auto& full = canvas.AddComponent<InterfaceRect>();
    // Anchors from 0 to 1 with no size of their own stretch a rectangle over its parent. Canvas
    // and backdrop both do this, so the point {100, 100} used below falls on the backdrop.
    full.anchorMin = {0, 0};
    full.anchorMax = {1, 1};
    full.size = {0, 0};
    SceneObject& node = Create("Backdrop", &canvas);
    auto& rect = node.AddComponent<InterfaceRect>();
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.size = {0, 0};
    auto& backdrop = node.AddComponent<Backdrop>();
    int clicks = 0;
    backdrop.onClick.Add([&] { ++clicks; });

    // Press and release each get a frame of their own; set within one frame, the button would only
    // be seen as released and no click would come about.
    const auto click = [&] {
        Input::SetMousePosition({100, 100});
        Input::SetMouseButton(0, true);
        Step();
        Input::SetMouseButton(0, false);
        Step();
    };
    click();
    EXPECT_EQ(clicks, 1) << "a click through the pointer";
    backdrop.SetEnabled(false);
    click();
    // Calling the handler directly goes around the router, so this tests the backdrop's own check
    // and not just whether the pointer finds it.
    backdrop.OnPointerClick(PointerEvent{});
    EXPECT_EQ(clicks, 1) << "switched off";
    // Enabled again, so that the inactive object is the one thing left to stop the click.
    backdrop.SetEnabled(true);
    node.SetActive(false);
    click();
    backdrop.OnPointerClick(PointerEvent{});
    EXPECT_EQ(clicks, 1) << "its object switched off";
}

class StartGameButtonTest : public MenuEntitiesTest {
protected:
    // `folder` is a member and therefore exists before this body runs. The data directory must be
    // set before a test asks for a save file's path, or it would point outside the temporary
    // folder.
    StartGameButtonTest() {
        StoragePaths::SetDataDirectory(folder.Path());
        Content::RegisterScenes();
    }
    // This body runs before `folder` is destroyed, so the storage path stops pointing at the
    // folder while it still exists.
    ~StartGameButtonTest() override { StoragePaths::SetDataDirectory({}); }

    TemporaryDirectory folder;
};

TEST_F(StartGameButtonTest, AnExistingSaveFileWhateverItHoldsTakesTheExistingGamePath) {
    const auto blitz = Resources::Load<GameMode>("DataObjects/Game Modes/Blitz");
    const auto classic = Resources::Load<GameMode>("DataObjects/Game Modes/Classic");
    // Both modes are dereferenced below, so the test stops here if either failed to load.
    ASSERT_TRUE(blitz && classic);
    SceneObject& node = Create("Start Blitz");
    auto& button = node.AddComponent<Button>();
    std::vector<std::string> paths;
    {
        auto hold = World::Current().HoldLifeCalls();
        auto& start = node.AddComponent<StartGameButton>();
        start.gameMode = blitz;
        start.onExistingGame.Add([&] { paths.push_back("existing"); });
        start.onNewGame.Add([&] { paths.push_back("new"); });
    }
    const auto file = Services::GameSessionService::SaveFileOf(*blitz);
    const struct {
        const char* what;
        const char* content;  // null: no file
        const char* path;
    } cases[] = {
        {"no save file", nullptr, "new"},
        {"an empty file", "", "existing"},
        {"a file that is no saved game", "not a saved game", "existing"},
    };
    for (const auto& c : cases) {
        // Clears what the previous case wrote. Removing a file that isn't there is no error, which
        // covers the first case.
        std::filesystem::remove(file);
        // The test is on the pointer, not the text: "" is not null, so that case creates an empty
        // file. The temporary stream closes at the end of the statement, so the content is on disk
        // before the click.
        if (c.content) std::ofstream(file) << c.content;
        // Another mode's saved game does not count.
        std::ofstream(Services::GameSessionService::SaveFileOf(*classic)) << "x";
        paths.clear();
        ASSERT_TRUE(button.Click());
        // Compares the whole list, so raising both events, or one of them twice, fails as well.
        EXPECT_EQ(paths, std::vector<std::string>{c.path}) << c.what;
    }
}
