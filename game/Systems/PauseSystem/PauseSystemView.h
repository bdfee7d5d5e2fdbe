// Shows what a pause brings up: the pause panel, or the game-over panel when the game is
// already over; hides the pause panel on resume. Both views are optional. It looks up
// the game-over system when registered, so that system must be registered before it.
#pragma once

#include "Core/System.h"
#include "Runtime/Scene/Object.h"
#include "Systems/GameOverSystem/IGameOverSystem.h"
#include "Systems/PauseSystem/AbstractPauseView.h"
#include "Systems/PauseSystem/IPauseSystemListener.h"
#include "UI/IPanel.h"

class PauseSystemView : public Core::System, public IPauseSystemListener {
public:
    void OnAdded() override;
    void OnPaused() override;
    void OnResumed() override;

    // Authored. The game-over view is a component that implements UI::IPanel.
    Runtime::Ref<AbstractPauseView> pauseView;
    Runtime::Ref<Runtime::Component> gameOverView;

private:
    IGameOverSystem* gameOverSystem = nullptr;
};
