// The saved games for authored bindings (the menu's resume and delete buttons, the pause
// panel's exit): a component that passes every call straight to the GameSessionService,
// taken when it is created and again whenever it is switched on.
//   facade.gameModes = {classic, blitz, creative};
//   exitButton.onClick.Add([&facade] { facade.Save(); });
#pragma once

#include <vector>

#include "Runtime/Scene/Component.h"
#include "Services/IGameSessionService.h"

namespace Services {

class GameSessionService;

class GameSessionFacade : public Runtime::Component, public IGameSessionService {
public:
    void OnCreated() override;
    void OnEnabled() override;

    bool HasGameSession(const GameMode& gameMode) const override;
    void Save(const GameMode& gameMode) override;
    void Save() override;
    std::shared_ptr<const Data::GameData> Load(const GameMode& gameMode) override;
    void Clear(const GameMode& gameMode) override;
    void Clear() override;

    const std::vector<GameModePtr>& GameModes() const { return gameModes; }

    // Authored: the modes the bound buttons name.
    std::vector<GameModePtr> gameModes;

private:
    IGameSessionService& Service() const;

    GameSessionService* service = nullptr;
};

}  // namespace Services
