// The object templates of the menu made in code: a mode's start button (a card in the
// mode's colour with its icon, name and description), a plain menu button, the dialog that
// offers to continue a saved game over its backdrop, and the loading screen. The scene sets
// a copy's mode, colour and localised strings right after instantiating it, while the
// scene's build still holds the life calls back. ContentAssets::Register registers them:
//   auto card = Runtime::ObjectTemplates::Find(Content::MenuTemplates::ModeButton);
#pragma once

namespace Content {

class MenuTemplates {
public:
    static constexpr const char* ModeButton = "Prefabs/UI/Mode Button";
    static constexpr const char* MenuButton = "Prefabs/UI/Menu Button";
    static constexpr const char* ExistingGameDialog = "Prefabs/UI/Existing Game Dialog";
    static constexpr const char* LoadingView = "Prefabs/UI/Loading View";

    static void Register();
};

}  // namespace Content
