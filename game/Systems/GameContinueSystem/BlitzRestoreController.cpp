/*
 * Hands the bonus to the supply's AddTime, which changes the clock without reporting it.
 */
#include "Systems/GameContinueSystem/BlitzRestoreController.h"

#include "Runtime/Core/Errors.h"

void BlitzRestoreController::RestoreGame() {
    BlitzCellsProvider* provider = cellsProvider.Get();
    if (!provider) throw Runtime::EmptyReferenceError(ToString() + " has no Blitz supply");
    provider->AddTime(bonusTime);
}
