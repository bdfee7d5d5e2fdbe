/*
 * Destroys the owner when the modes differ; that call stays last because this component goes with
 * its object.
 */
#include "Services/GameModeSpecific.h"

#include "Runtime/Scene/SceneObject.h"
#include "Services/GameModeService.h"

namespace Services {

void GameModeSpecific::OnCreated() {
    if (!GameMode::Same(gameMode, GameModeService::Instance().CurrentGameMode()))
        Runtime::SceneObject::DestroyImmediate(&Owner());
}

}  // namespace Services
