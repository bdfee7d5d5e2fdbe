#include "Scenes/SceneBuilders.h"

#include "ContentAssets.h"
#include "Definitions/CellsDefinitions.h"
#include "Runtime/Camera.h"
#include "Runtime/Errors.h"
#include "Runtime/ObjectTemplate.h"
#include "Runtime/Resources/Resources.h"
#include "Runtime/World.h"
#include "Scenes/SceneSkeleton.h"
#include "Services/GameModeFacade.h"
#include "Services/GameModeService.h"
#include "Services/GameModeSpecific.h"
#include "Services/SettingsSaver.h"
#include "Systems/CellFactory/CellFactory.h"
#include "Systems/CellPlaceRulesSystem/CellPlaceRulesSystem.h"
#include "Systems/GameContinueSystem/GameContinueSystem.h"
#include "Systems/GameOverSystem/GameOverSystem.h"
#include "Systems/GridCreateSystem/GridCreateSystem.h"
#include "Systems/LanguagesLoadSystem/LanguagesLoadSystem.h"
#include "Systems/PauseSystem/PauseSystem.h"
#include "Systems/PauseSystem/PauseSystemView.h"
#include "Systems/SettingsLoadSystem/SettingsLoadSystem.h"

namespace Content {
namespace {

GameModePtr LoadGameMode(const std::string& name) {
    const std::string path = std::string(GameMode::Folder) + name;
    GameModePtr mode = Runtime::Resources::Load<GameMode>(path);
    if (!mode) throw Runtime::InvalidOperationError("The asset " + path + " is missing");
    return mode;
}

// The game modes as the game scene knows them.
struct GameModes {
    GameModePtr classic = LoadGameMode("Classic");
    GameModePtr blitz = LoadGameMode("Blitz");
    GameModePtr creative = LoadGameMode("Creative");
};

// A child of `parent` that only the given mode keeps.
[[maybe_unused]] Runtime::SceneObject& ModeSpecific(Runtime::SceneObject& parent,
                                                    const std::string& name,
                                                    const GameModePtr& mode) {
    Runtime::SceneObject& node = Runtime::SceneObject::Create(name, &parent);
    node.AddComponent<Services::GameModeSpecific>().gameMode = mode;
    return node;
}

}  // namespace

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
    const GameModes modes;
    // The game relies on a current mode; the menu sets it. A game scene started on its
    // own plays Classic. Created first, so that the mode is set before the objects of the
    // other modes look at it.
    Runtime::SceneObject::Create("GameMode").AddComponent<Services::GameModeFacade>().gameMode =
        modes.classic;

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

    // The frame of a game: its end, the continue, pausing. The pause view looks the
    // game-over system up when it is registered, so it comes later.
    skeleton.AddSystem<GameOverSystem>("GameOverSystem");
    skeleton.AddSystem<GameContinueSystem>("GameContinueSystem");
    skeleton.AddSystem<PauseSystem>("PauseSystem");
    skeleton.AddSystem<PauseSystemView>("PauseSystemView");

    skeleton.AddEntityRoot("Board");
    skeleton.AddEntityRoot("Canvas");
}

}  // namespace Content
