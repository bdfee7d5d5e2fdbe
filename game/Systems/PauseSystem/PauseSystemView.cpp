/*
 * Picks the panel to show when PauseSystem broadcasts, based on the game-over state at that
 * moment.
 */
#include "Systems/PauseSystem/PauseSystemView.h"

#include "Core/Engine.h"

void PauseSystemView::OnAdded() { gameOverSystem = &GetEngine().Get<IGameOverSystem>(); }

void PauseSystemView::OnPaused() {
    // Null if the view is unset or is no IPanel; the pause view is then shown instead.
    auto* panel = dynamic_cast<UI::IPanel*>(gameOverView.Get());
    if (gameOverSystem && gameOverSystem->IsGameOver() && panel) {
        panel->Show();
        return;
    }
    if (pauseView) pauseView->Show();
}

void PauseSystemView::OnResumed() {
    if (pauseView) pauseView->Hide();
}
