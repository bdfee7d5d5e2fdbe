#include "Scenes/SceneBuilders.h"

#include "ContentAssets.h"
#include "Definitions/CellsDefinitions.h"
#include "Runtime/Camera.h"
#include "Runtime/Errors.h"
#include "Runtime/ObjectTemplate.h"
#include "Runtime/Resources/Resources.h"
#include "Runtime/World.h"
#include "Scenes/SceneSkeleton.h"
#include "Services/SettingsSaver.h"
#include "Systems/CellFactory/CellFactory.h"
#include "Systems/CellPlaceRulesSystem/CellPlaceRulesSystem.h"
#include "Systems/GridCreateSystem/GridCreateSystem.h"
#include "Systems/LanguagesLoadSystem/LanguagesLoadSystem.h"
#include "Systems/SettingsLoadSystem/SettingsLoadSystem.h"

namespace Content {

void RegisterScenes() {
    ContentAssets::Register();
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

    // The board: the tile factory, the board's creator, then the rules over its board.
    auto& cellFactory = skeleton.AddSystem<CellFactory>("CellFactory");
    const auto definitions =
        Runtime::Resources::Load<CellsDefinitions>("DataObjects/Cells Definitions");
    if (!definitions)
        throw Runtime::InvalidOperationError("The asset DataObjects/Cells Definitions is missing");
    cellFactory.emptyCellTemplate = definitions->EmptyCell();
    skeleton.AddSystem<GridCreateSystem>("GridCreateSystem").gridTemplate =
        Runtime::ObjectTemplates::Find("Prefabs/Grid");
    skeleton.AddSystem<CellPlaceRulesSystem>("CellPlaceRulesSystem");
    skeleton.AddEntityRoot("Board");
    skeleton.AddEntityRoot("Canvas");
}

}  // namespace Content
