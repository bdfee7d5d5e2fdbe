// Marks a scene object as belonging to one game mode. When created, it destroys its own
// object at once unless that mode is the current one, so systems and entities on objects
// of other modes never take part in the scene's start-up.
//   Runtime::SceneObject& blitzOnly = ...;
//   blitzOnly.AddComponent<Services::GameModeSpecific>().gameMode = blitz;
#pragma once

#include "Runtime/Scene/Component.h"
#include "Services/IHasGameMode.h"

namespace Services {

class GameModeSpecific : public Runtime::Component, public IHasGameMode {
public:
    GameModePtr GameMode() const override { return gameMode; }

    void OnCreated() override;

    // Authored.
    GameModePtr gameMode;
};

}  // namespace Services
