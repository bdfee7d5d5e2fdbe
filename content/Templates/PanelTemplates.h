// The object templates of the game's panels made in code: the pause button, the pause panel
// (a dimmed backing, a card with the buttons "Resume" and "Exit") and the game-over panel
// (the score, the tiles placed, the buttons "Restart" and "Menu"). The panels start
// switched off; every button clicks.
// ContentAssets::Register registers them; the scene wires what they lead to:
//   auto& panel = FindTemplate(Content::PanelTemplates::GameOverPanel)->Instantiate(&canvas);
#pragma once

namespace Content {

class PanelTemplates {
public:
    static constexpr const char* PauseButton = "Prefabs/UI/Pause Button";
    static constexpr const char* PausePanel = "Prefabs/UI/Pause Panel";
    static constexpr const char* GameOverPanel = "Prefabs/UI/Game Over Panel";

    // Seconds of the panels' show and hide animations.
    static constexpr float ShowTime = 0.3f;
    static constexpr float HideTime = 0.2f;

    static void Register();
};

}  // namespace Content
