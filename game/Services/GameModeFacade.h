// The menu's handle on the current game mode: its mode buttons write CurrentGameMode.
// When created it preselects its authored `gameMode` unless a mode is already current,
// so the first facade of the process chooses the mode and later ones keep it.
#pragma once

#include "Runtime/Scene/Component.h"
#include "Services/IGameModeService.h"

namespace Services {

class GameModeFacade : public Runtime::Component {
public:
    GameModePtr CurrentGameMode() const;
    void SetCurrentGameMode(GameModePtr gameMode);

    void OnCreated() override;

    // Authored: the mode to preselect.
    GameModePtr gameMode;

private:
    IGameModeService& Service() const;
    IGameModeService* service = nullptr;
};

}  // namespace Services
