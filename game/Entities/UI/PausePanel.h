// The panel shown while the game is paused: Show() switches it on and raises onShow, Hide()
// switches it off and raises onHide. Its resume button resumes the game; its exit button
// saves the running game, collects the achievements and the statistics of the game, in
// that order, then loads the menu through the scene switcher.
//   panel.resumeButton = &resume;  panel.exitButton = &exit;  panel.sceneSwitcher = &switcher;
#pragma once

#include "Entities/SceneSwitcher.h"
#include "Runtime/Core/Callbacks.h"
#include "Runtime/Scene/Object.h"
#include "Runtime/UI/Button.h"
#include "Services/IGameSessionService.h"
#include "Systems/PauseSystem/AbstractPauseView.h"

class IPauseSystem;
namespace Systems::AchievementSystem {
class IAchievementSystem;
}
namespace Systems::StatisticSystem {
class IStatisticSystem;
}

namespace Entities::UI {

class PausePanel : public AbstractPauseView {
public:
    // Wires the buttons.
    void OnCreated() override;
    // Takes the pause, achievement and statistics systems from the engine (a scene without
    // the two progress systems collects nothing) and the saved-game service unless one is set.
    void OnStarted() override;

    void Show() override;
    void Hide() override;

    void Resume();
    void Exit();

    // Authored.
    Runtime::Ref<Runtime::Button> resumeButton;
    Runtime::Ref<Runtime::Button> exitButton;
    Runtime::Ref<SceneSwitcher> sceneSwitcher;
    Runtime::Callbacks<> onShow;
    Runtime::Callbacks<> onHide;
    // The saved games; the process-wide service unless set.
    Services::IGameSessionService* sessions = nullptr;

private:
    IPauseSystem* pauseSystem = nullptr;
    Systems::AchievementSystem::IAchievementSystem* achievementSystem = nullptr;
    Systems::StatisticSystem::IStatisticSystem* statisticSystem = nullptr;
};

}  // namespace Entities::UI
