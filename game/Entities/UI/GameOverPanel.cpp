/*
 * Passes button clicks on to the authored callbacks and copies the score and tile count into the
 * labels at the moment of showing. OnStart must run before Show for the labels to be filled, since
 * both system pointers are null until then.
 */
#include "Entities/UI/GameOverPanel.h"

#include "Core/Engine.h"
#include "Runtime/Core/TextForm.h"
#include "Runtime/Scene/SceneObject.h"
#include "Systems/CellPlaceSystem/ICellPlaceSystem.h"
#include "Systems/ScoreSystem/IScoreSystem.h"

namespace Entities::UI {

void GameOverPanel::OnCreated() {
    // The handlers hold this reference and test it, so a click after the panel is gone does
    // nothing.
    const Runtime::Ref<GameOverPanel> self(this);
    if (exitButton)
        exitButton->onClick.Add([self] {
            if (self) self->onExit.Invoke();
        });
    if (restartButton)
        restartButton->onClick.Add([self] {
            if (self) self->onRestart.Invoke();
        });
}

void GameOverPanel::OnStart() {
    scoreSystem = &GetEngine().Get<IScoreSystem>();
    cellPlaceSystem = &GetEngine().Get<ICellPlaceSystem>();
}

void GameOverPanel::Show() {
    Owner().SetActive(true);
    if (animator) animator->SetTrigger("Show");
    if (scoreLabel && scoreSystem) scoreLabel->text = Runtime::Format("{0}", scoreSystem->Score());
    if (cellsCountLabel && cellPlaceSystem)
        cellsCountLabel->text = Runtime::Format("{0}", cellPlaceSystem->TotalCellsPlaced());
}

void GameOverPanel::Hide() {
    // The object stays active here, so the animation can still play.
    if (animator) animator->SetTrigger("Hide");
}

void GameOverPanel::Deactivate() { Owner().SetActive(false); }

}  // namespace Entities::UI
