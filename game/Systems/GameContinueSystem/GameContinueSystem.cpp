/*
 * Collects one restore controller per child at initialisation; a continue then runs them in child
 * order before the broadcast.
 */
#include "Systems/GameContinueSystem/GameContinueSystem.h"

#include "Core/Engine.h"
#include "Runtime/Scene/SceneObject.h"
#include "Systems/GameContinueSystem/IGameContinueListener.h"

void GameContinueSystem::Initialize() {
    // Without the clear, a second Initialize would list each controller twice and grant its bonus
    // twice.
    restoreControllers.clear();
    for (Runtime::SceneObject* child : Owner().Children())
        if (auto* controller = child->GetComponent<IRestoreController>())
            restoreControllers.push_back(controller);
}

void GameContinueSystem::RestoreGame() {
    for (IRestoreController* controller : restoreControllers) controller->RestoreGame();
    GetEngine().Broadcast<IGameContinueListener>(
        [](IGameContinueListener& listener) { listener.OnGameContinue(); });
    cellPlaceSystem->RegenerateEmptyCells();
}
