#include "Scenes/SceneBuilders.h"

#include "ContentAssets.h"
#include "Runtime/Scene/World.h"
#include "Templates/GameTemplates.h"

namespace Content {

void RegisterScenes() {
    ContentAssets::Register();
    GameTemplates::Register();
    Runtime::World& world = Runtime::World::Current();
    world.RegisterScene(MenuSceneName, BuildMenuScene);
    world.RegisterScene(GameSceneName, BuildGameScene);
}

}  // namespace Content
