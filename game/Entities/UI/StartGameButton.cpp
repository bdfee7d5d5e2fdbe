/*
 * Turns a click into one of two authored callbacks and leaves the actual loading to them.
 */
#include "Entities/UI/StartGameButton.h"

#include "Runtime/Core/Log.h"
#include "Runtime/UI/Button.h"
#include "Services/GameSessionService.h"

namespace Entities::UI {

void StartGameButton::OnCreated() {
    if (auto* button = Owner().GetComponent<Runtime::Button>())
        button->onClick.Add([self = Runtime::Ref<StartGameButton>(this)] {
            if (self) self->TryStartGame();
        });
}

void StartGameButton::TryStartGame() {
    if (!gameMode) {
        Runtime::Log::Error("{0} has no game mode to start", *this);
        return;
    }
    // Asked at each click, so a save made since the button was created counts.
    if (Services::GameSessionService::Instance().HasGameSession(*gameMode))
        onExistingGame.Invoke();
    else
        onNewGame.Invoke();
}

}  // namespace Entities::UI
