/*
 * Registers the content assets first, then gives the current world one builder function for each
 * scene name.
 */
#include "Scenes/SceneBuilders.h"

#include "ContentAssets.h"
#include "Runtime/Scene/World.h"

namespace Content {

void RegisterScenes() {
    ContentAssets::Register();
    Runtime::World& world = Runtime::World::Current();
    world.RegisterScene(MenuSceneName, BuildMenuScene);
    world.RegisterScene(GameSceneName, BuildGameScene);
}

}  // namespace Content
