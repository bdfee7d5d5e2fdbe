/*
 * Raises the supply's stock field directly, so no count event is raised here.
 */
#include "Systems/GameContinueSystem/ClassicRestoreController.h"

#include "Runtime/Core/Errors.h"

void ClassicRestoreController::RestoreGame() {
    ClassicCellsProvider* provider = cellsProvider.Get();
    if (!provider) throw Runtime::EmptyReferenceError(ToString() + " has no Classic supply");
    provider->cellsLeft += bonusCells;
}
