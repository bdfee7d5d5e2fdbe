/*
 * Clears or writes the current mode's save on pause and resume; the CanContinue check comes first,
 * so clearing happens even when this object is switched off.
 */
#include "Services/AutoSaver.h"

#include "Core/EngineBehaviour.h"
#include "Runtime/Scene/SceneObject.h"
#include "Services/GameSessionService.h"
#include "Systems/GameOverSystem/IGameOverSystem.h"

namespace Services {

void AutoSaver::OnApplicationPause(bool paused) {
    GameSessionService& sessions = GameSessionService::Instance();
    if (!Core::EngineBehaviour::Get<IGameOverSystem>().CanContinue()) {
        sessions.Clear();
        return;
    }
    if (Owner().ActiveSelf() && paused) sessions.Save();
}

}  // namespace Services
