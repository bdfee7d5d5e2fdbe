#include "Scenes/SceneBuilders.h"

#include "Runtime/Camera.h"
#include "Runtime/World.h"
#include "Scenes/SceneSkeleton.h"
#include "Services/SettingsSaver.h"
#include "Systems/LanguagesLoadSystem/LanguagesLoadSystem.h"
#include "Systems/SettingsLoadSystem/SettingsLoadSystem.h"

namespace Content {

void RegisterScenes() {
    Runtime::World& world = Runtime::World::Current();
    world.RegisterScene(MenuSceneName, BuildMenuScene);
    world.RegisterScene(GameSceneName, BuildGameScene);
}

void BuildMenuScene(Runtime::Scene&) {
    SceneSkeleton skeleton;
    // The languages must be known before the settings pick the stored one.
    skeleton.AddSystem<Systems::LanguagesLoadSystem>("LanguagesLoadSystem");
    skeleton.AddSystem<Systems::SettingsLoadSystem>("SettingsLoadSystem");
    skeleton.Root().AddComponent<Services::SettingsSaver>();
    skeleton.AddEntityRoot("Canvas");
}

void BuildGameScene(Runtime::Scene&) {
    SceneSkeleton skeleton;
    Runtime::SceneObject& cameraObject = Runtime::SceneObject::Create("Main Camera");
    auto& camera = cameraObject.AddComponent<Runtime::Camera>();
    camera.farClip = 36;
    cameraObject.SetPosition({0, 12, -8});
    cameraObject.SetEulerAngles({55, 0, 0});
    skeleton.AddEntityRoot("Board");
    skeleton.AddEntityRoot("Canvas");
}

}  // namespace Content
