// The panel at the end of a game: Show() switches it on, fires the animator's "Show" and
// fills the score and the tiles placed; Hide() fires "Hide", whose end calls Deactivate().
// The exit and restart buttons raise the authored onExit and onRestart.
//   panel.onRestart.Add([&] { session.Clear(); switcher.LoadGameScene(); });
#pragma once

#include "Core/Entity.h"
#include "Runtime/Core/Callbacks.h"
#include "Runtime/Scene/Object.h"
#include "Runtime/UI/Animator.h"
#include "Runtime/UI/Button.h"
#include "Runtime/UI/Text.h"
#include "UI/IPanel.h"

class IScoreSystem;
class ICellPlaceSystem;

namespace Entities::UI {

class GameOverPanel : public Core::Entity, public ::UI::IPanel {
public:
    // Wires the buttons to the authored events.
    void OnCreated() override;
    // Takes the score and the placement systems from the engine.
    void OnStart() override;

    void Show() override;
    void Hide() override;
    void Deactivate();

    // Authored.
    Runtime::Ref<Runtime::Animator> animator;
    Runtime::Ref<Runtime::Button> exitButton;
    Runtime::Ref<Runtime::Button> restartButton;
    Runtime::Ref<Runtime::Text> scoreLabel;
    Runtime::Ref<Runtime::Text> cellsCountLabel;
    Runtime::Callbacks<> onExit;
    Runtime::Callbacks<> onRestart;

private:
    IScoreSystem* scoreSystem = nullptr;
    ICellPlaceSystem* cellPlaceSystem = nullptr;
};

}  // namespace Entities::UI
