/*
 * Both requests meet in StartLoading, which lets one load through and hands its progress reports
 * to a routine.
 */
#include "Entities/SceneSwitcher.h"

void SceneSwitcher::OnCreated() {
    if (!viewObject) return;
    view = viewObject->GetComponent<ISceneSwitcherView>();
    viewComponent = dynamic_cast<Runtime::Component*>(view);
}

void SceneSwitcher::LoadGameScene() {
    // Checked here as well as in StartLoading, so that a repeated click does not raise
    // onLoadingScene again.
    if (loading) return;
    onLoadingScene.Invoke();
    StartLoading(gameScene);
}

void SceneSwitcher::LoadMenuScene() { StartLoading(menuScene); }

void SceneSwitcher::StartLoading(const std::string& sceneName) {
    if (loading) return;
    auto load = Runtime::World::Current().LoadSceneAsync(sceneName);
    // Set only after the load was accepted: if the call throws, the switcher can still be used.
    loading = true;
    Runtime::World::Current().Routines().Start(LoadingRoutine(load, viewComponent, view));
}

Runtime::Routine SceneSwitcher::LoadingRoutine(std::shared_ptr<const Runtime::SceneLoad> load,
                                               Runtime::Ref<Runtime::Component> viewComponent,
                                               ISceneSwitcherView* view) {
    // The view is tested through its component before every call, since it may be destroyed
    // between frames.
    if (viewComponent) view->OnStart();
    while (!load->IsDone()) {
        if (viewComponent) view->SetProgress(load->Progress());
        co_await Runtime::NextFrame();
    }
    if (viewComponent) view->OnEnd();
}
