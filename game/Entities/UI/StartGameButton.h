// A button that starts a game of its mode: when created it adds TryStartGame to the click
// of the Button on its node. TryStartGame raises onExistingGame when the mode has a saved
// game (its save file exists, whatever it holds), else onNewGame.
//   auto& start = node.AddComponent<Entities::UI::StartGameButton>();
//   start.gameMode = classic;  start.onNewGame.Add([&] { switcher.LoadGameScene(); });
#pragma once

#include "Definitions/GameMode.h"
#include "Runtime/Core/Callbacks.h"
#include "Runtime/Scene/Component.h"

namespace Entities::UI {

class StartGameButton : public Runtime::Component {
public:
    void OnCreated() override;

    void TryStartGame();

    // Authored.
    GameModePtr gameMode;
    Runtime::Callbacks<> onExistingGame;
    Runtime::Callbacks<> onNewGame;
};

}  // namespace Entities::UI
