// Switches between the game's two scenes: LoadGameScene and LoadMenuScene load the scene
// asynchronously and show the progress on the view found on viewObject (if any). Wired to
// buttons, the pause panel's way back to the menu and the tutorial's restart.
//
//   auto& switcher = object.AddComponent<SceneSwitcher>();
//   switcher.viewObject = &loadingScreen;  switcher.onLoadingScene.Add([&] { session.Save(); });
#pragma once

#include <memory>
#include <string>

#include "Entities/ISceneSwitcherView.h"
#include "Runtime/Core/Callbacks.h"
#include "Runtime/Core/Routine.h"
#include "Runtime/Scene/Component.h"
#include "Runtime/Scene/Object.h"
#include "Runtime/Scene/SceneObject.h"
#include "Runtime/Scene/World.h"

class SceneSwitcher : public Runtime::Component {
public:
    std::string gameScene = "GameScene";
    std::string menuScene = "MenuScene";
    Runtime::Ref<Runtime::SceneObject> viewObject;  // optional
    Runtime::Callbacks<> onLoadingScene;            // invoked before the game scene loads

    void OnCreated() override;

    // Invokes onLoadingScene, then loads gameScene. An unregistered scene name is an
    // invalid-operation error.
    void LoadGameScene();
    // Loads menuScene; onLoadingScene is not invoked.
    void LoadMenuScene();
    // Whether a load was started: the scene is on its way out, and a second request (a
    // button clicked twice) is ignored.
    bool Loading() const { return loading; }

    // The view found on viewObject when the switcher was created, while it lives.
    ISceneSwitcherView* View() const { return viewComponent ? view : nullptr; }

private:
    void StartLoading(const std::string& sceneName);
    // Runs on the world's routines, not the switcher's: the switcher goes with the scene
    // that the load replaces, while the view is told until the end.
    static Runtime::Routine LoadingRoutine(std::shared_ptr<const Runtime::SceneLoad> load,
                                           Runtime::Ref<Runtime::Component> viewComponent,
                                           ISceneSwitcherView* view);

    ISceneSwitcherView* view = nullptr;
    Runtime::Ref<Runtime::Component> viewComponent;
    bool loading = false;
};
