// The menu scene: languages, then settings, and the canvas of the menu.
#include "Scenes/SceneBuilders.h"
#include "Scenes/SceneSkeleton.h"
#include "Services/SettingsSaver.h"
#include "Systems/LanguagesLoadSystem/LanguagesLoadSystem.h"
#include "Systems/SettingsLoadSystem/SettingsLoadSystem.h"

namespace Content {

void BuildMenuScene(Runtime::Scene&) {
    SceneSkeleton skeleton;
    // The languages must be known before the settings pick the stored one.
    skeleton.AddSystem<Systems::LanguagesLoadSystem>("LanguagesLoadSystem");
    skeleton.AddSystem<Systems::SettingsLoadSystem>("SettingsLoadSystem");
    skeleton.Root().AddComponent<Services::SettingsSaver>();
    skeleton.AddEntityRoot("Canvas");
}

}  // namespace Content
