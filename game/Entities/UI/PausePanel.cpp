/*
 * Turns the two buttons into calls on the pause system, the saved games and the scene switcher.
 * OnStarted fetches these services, except the switcher, which is authored; until then the
 * pointers it fills are null and the steps that need them are skipped.
 */
#include "Entities/UI/PausePanel.h"

#include "Core/EngineBehaviour.h"
#include "Runtime/Scene/SceneObject.h"
#include "Services/GameSessionService.h"
#include "Systems/AchievementSystem/IAchievementSystem.h"
#include "Systems/PauseSystem/IPauseSystem.h"
#include "Systems/StatisticSystem/IStatisticSystem.h"

namespace Entities::UI {

void PausePanel::OnCreated() {
    const Runtime::Ref<PausePanel> self(this);
    if (resumeButton)
        resumeButton->onClick.Add([self] {
            if (self) self->Resume();
        });
    if (exitButton)
        exitButton->onClick.Add([self] {
            if (self) self->Exit();
        });
}

void PausePanel::OnStarted() {
    pauseSystem = &Core::EngineBehaviour::Get<IPauseSystem>();
    Core::EngineBehaviour::TryGet(achievementSystem);
    Core::EngineBehaviour::TryGet(statisticSystem);
    if (!sessions) sessions = &Services::GameSessionService::Instance();
}

void PausePanel::Show() {
    // Callbacks of onShow run after the switch, so they find the panel already active.
    Owner().SetActive(true);
    onShow.Invoke();
}

void PausePanel::Hide() {
    Owner().SetActive(false);
    onHide.Invoke();
}

void PausePanel::Resume() {
    // This does not hide the panel itself; it only asks the pause system to resume.
    if (pauseSystem) pauseSystem->Resume();
}

void PausePanel::Exit() {
    if (sessions) sessions->Save();
    if (achievementSystem) achievementSystem->CollectData();
    if (statisticSystem) statisticSystem->CollectData();
    if (sceneSwitcher) sceneSwitcher->LoadMenuScene();
}

}  // namespace Entities::UI
