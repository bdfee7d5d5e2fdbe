/*
 * Shows or hides a slot by switching its marker node's active state; an unset marker is ignored.
 */
#include "Entities/Cell/EmptyCellBehaviour.h"

void EmptyCellBehaviour::HideModel() {
    if (meshRenderer) meshRenderer->SetActive(false);
}

void EmptyCellBehaviour::ShowModel() {
    if (meshRenderer) meshRenderer->SetActive(true);
}
