#include "Scenes/SceneBuilders.h"

#include "ContentAssets.h"
#include "Definitions/CellSpawnList.h"
#include "Definitions/CellsDefinitions.h"
#include "Runtime/Audio/AudioClip.h"
#include "Runtime/Core/Errors.h"
#include "Runtime/Rendering/Camera.h"
#include "Runtime/Resources/Resources.h"
#include "Runtime/Scene/ObjectTemplate.h"
#include "Runtime/Scene/World.h"
#include "Runtime/UI/Canvas.h"
#include "Runtime/UI/Image.h"
#include "Runtime/UI/InterfaceRect.h"
#include "Scenes/SceneSkeleton.h"
#include "Services/GameModeFacade.h"
#include "Services/GameModeService.h"
#include "Services/GameModeSpecific.h"
#include "Services/SettingsSaver.h"
#include "Systems/CellFactory/CellFactory.h"
#include "Systems/CellPlaceRulesSystem/CellPlaceRulesSystem.h"
#include "Systems/CellPlaceSystem/CellPlaceSystem.h"
#include "Systems/CellPlaceSystem/CellPlaceSystemView.h"
#include "Systems/CellPreviewSystem/CellPreviewSystem.h"
#include "Systems/CellPreviewSystem/CellPreviewViewSystem.h"
#include "Systems/CellPreviewSystem/PlacementIndicator.h"
#include "Systems/CellPreviewSystem/PreviewCellAnimator.h"
#include "Systems/CellsProviderSystem/Blitz/BlitzCellsProvider.h"
#include "Systems/CellsProviderSystem/Blitz/BlitzCellsProviderView.h"
#include "Systems/CellsProviderSystem/CellsCountIndicator.h"
#include "Systems/CellsProviderSystem/CellsProviderSystem.h"
#include "Systems/CellsProviderSystem/Classic/ClassicCellsProvider.h"
#include "Systems/CellsProviderSystem/Classic/ClassicCellsProviderView.h"
#include "Systems/CellsProviderSystem/Creative/CreativeCellsProvider.h"
#include "Systems/CellsProviderSystem/Creative/CreativeCellsProviderView.h"
#include "Systems/GameContinueSystem/BlitzRestoreController.h"
#include "Systems/GameContinueSystem/ClassicRestoreController.h"
#include "Systems/GameContinueSystem/GameContinueSystem.h"
#include "Systems/GameOverSystem/BlitzGameOver.h"
#include "Systems/GameOverSystem/ClassicGameOver.h"
#include "Systems/GameOverSystem/CreativeGameOver.h"
#include "Systems/GameOverSystem/GameOverSystem.h"
#include "Systems/GameStartSystem/GameStartSystem.h"
#include "Systems/GridCreateSystem/GridCreateSystem.h"
#include "Systems/LanguagesLoadSystem/LanguagesLoadSystem.h"
#include "Systems/PauseSystem/PauseSystem.h"
#include "Systems/PauseSystem/PauseSystemView.h"
#include "Systems/QuestRewardSystem/BlitzQuestRewardSystem.h"
#include "Systems/QuestRewardSystem/CellRewardSystem.h"
#include "Systems/QuestRewardSystem/ClassicQuestRewardSystem.h"
#include "Systems/QuestsSystem/ConnectionCalculator.h"
#include "Systems/QuestsSystem/QuestsSystem.h"
#include "Systems/ScoreSystem/DirectNeighborScoreCalculator.h"
#include "Systems/ScoreSystem/ScoreDisplay.h"
#include "Systems/ScoreSystem/ScoreSystem.h"
#include "Systems/ScoreSystem/ScoreTextSpawner.h"
#include "Systems/SettingsLoadSystem/SettingsLoadSystem.h"
#include "Systems/SoundsSystem/SoundsSystem.h"
#include "Templates/GameTemplates.h"
#include "Templates/ScoringTemplates.h"
#include "UI/GameModeColorProvider.h"
#include "Utils/ObjectsPool.h"

namespace Content {
namespace {

using Runtime::SceneObject;

template <typename T>
std::shared_ptr<T> LoadAsset(const std::string& path) {
    std::shared_ptr<T> asset = Runtime::Resources::Load<T>(path);
    if (!asset) throw Runtime::InvalidOperationError("The asset " + path + " is missing");
    return asset;
}

std::shared_ptr<const Runtime::ObjectTemplate> FindTemplate(const std::string& path) {
    auto found = Runtime::ObjectTemplates::Find(path);
    if (!found) throw Runtime::InvalidOperationError("The template " + path + " is missing");
    return found;
}

// The game modes as the game scene knows them.
struct GameModes {
    GameModePtr classic = LoadAsset<GameMode>(std::string(GameMode::Folder) + "Classic");
    GameModePtr blitz = LoadAsset<GameMode>(std::string(GameMode::Folder) + "Blitz");
    GameModePtr creative = LoadAsset<GameMode>(std::string(GameMode::Folder) + "Creative");
};

// A child of `parent` that only the given mode keeps.
SceneObject& ModeSpecific(SceneObject& parent, const std::string& name, const GameModePtr& mode) {
    SceneObject& node = SceneObject::Create(name, &parent);
    node.AddComponent<Services::GameModeSpecific>().gameMode = mode;
    return node;
}

SceneObject& InterfaceNode(const std::string& name, SceneObject& parent, Runtime::Vector2 anchor,
                           Runtime::Vector2 position) {
    SceneObject& node = SceneObject::Create(name, &parent);
    auto& rect = node.AddComponent<Runtime::InterfaceRect>();
    rect.anchorMin = rect.anchorMax = anchor;
    rect.anchoredPosition = position;
    return node;
}

// Most free slots a game shows at once: the ring around a large Creative landscape with
// its placement radius of 2.
constexpr int FreeSlotPoolSize = 256;
// Reward popups that may be under way at once (one per quest completed by a placement).
constexpr int RewardPopupPoolSize = 4;

}  // namespace

void RegisterScenes() {
    ContentAssets::Register();
    GameTemplates::Register();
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
    SceneObject::Create("GameMode").AddComponent<Services::GameModeFacade>().gameMode =
        modes.classic;

    const auto definitions = LoadAsset<CellsDefinitions>("DataObjects/Cells Definitions");
    const auto spawnList =
        LoadAsset<CellSpawnList>(std::string(CellSpawnList::Folder) + "Standard");

    SceneSkeleton skeleton;
    SceneObject& systems = skeleton.Systems();

    SceneObject& cameraObject = SceneObject::Create("Main Camera");
    auto& camera = cameraObject.AddComponent<Runtime::Camera>();
    camera.farClip = 36;
    cameraObject.SetPosition({0, 12, -8});
    cameraObject.SetEulerAngles({55, 0, 0});

    SceneObject& board = skeleton.AddEntityRoot("Board");
    SceneObject& canvas = skeleton.AddEntityRoot("Canvas");
    canvas.AddComponent<Runtime::Canvas>();
    auto& canvasRect = canvas.AddComponent<Runtime::InterfaceRect>();
    canvasRect.anchorMin = {0, 0};
    canvasRect.anchorMax = {1, 1};
    canvasRect.size = {0, 0};
    SceneObject& counterPlace = InterfaceNode("Cells Count", canvas, {0, 1}, {120, -60});
    counterPlace.AddComponent<CellsCountIndicator>();
    SceneObject& clockPlace = InterfaceNode("Timeout", canvas, {0.5f, 1}, {0, -80});
    SceneObject& skipPlace = InterfaceNode("Skip Cell", canvas, {1, 0}, {-80, 80});
    SceneObject& cellsLeftPlace = InterfaceNode("Cells Left", canvas, {0, 1}, {120, -60});
    SceneObject& ringNode = InterfaceNode("Placement Indicator", canvas, {0.5f, 0.5f}, {0, 0});
    auto& ringImage = ringNode.AddComponent<Runtime::Image>();
    ringImage.picture = "Icons/Ring";
    auto& ring = ringNode.AddComponent<PlacementIndicator>();
    ring.indicator = &ringImage;
    ringNode.SetActive(false);

    // Sounds first: many systems play through it.
    skeleton.AddSystem<SoundsSystem>("SoundsSystem");

    // The pools: the free slots, kept under the board, and the reward popups.
    SceneObject& slotsRoot = SceneObject::Create("Free Slots", &board);
    SceneObject& popupsRoot = SceneObject::Create("Reward Popups");
    const auto rewardPopup = std::make_shared<Utils::PoolableObject>(
        "Reward Popup", FindTemplate(ScoringTemplates::RewardPopup));
    skeleton.AddSystem<Utils::ObjectsPool>("ObjectsPool").pools = {
        {FreeSlotPoolSize, &slotsRoot, definitions->PoolableEmptyCell()},
        {RewardPopupPoolSize, &popupsRoot, rewardPopup}};

    // The tile supply: the shared queue and one provider per mode; only the current
    // mode's provider (with its view) remains. All of them stand before the placement.
    auto& supply = SceneObject::Create("Cells Provider").AddComponent<CellsProviderSystem>();
    supply.cellSpawnRules = spawnList->CellSpawnRules();
    supply.questCells = spawnList->QuestCells();

    SceneObject& classicNode = ModeSpecific(systems, "ClassicCellsProvider", modes.classic);
    auto& classicProvider = classicNode.AddComponent<ClassicCellsProvider>();
    classicProvider.cellsProviderSystem = &supply;
    auto& classicView = classicNode.AddComponent<ClassicCellsProviderView>();
    classicView.cellsCountViewRoot = &counterPlace;
    classicView.cellsCountViewTemplate = FindTemplate(GameTemplates::CellsCounter);

    SceneObject& blitzNode = ModeSpecific(systems, "BlitzCellsProvider", modes.blitz);
    auto& blitzProvider = blitzNode.AddComponent<BlitzCellsProvider>();
    blitzProvider.cellsProviderSystem = &supply;
    auto& blitzView = blitzNode.AddComponent<BlitzCellsProviderView>();
    blitzView.timeoutViewRoot = &clockPlace;
    blitzView.timeoutViewTemplate = FindTemplate(GameTemplates::TimeoutView);

    SceneObject& creativeNode = ModeSpecific(systems, "CreativeCellsProvider", modes.creative);
    auto& creativeProvider = creativeNode.AddComponent<CreativeCellsProvider>();
    creativeProvider.cellsProviderSystem = &supply;
    auto& creativeView = creativeNode.AddComponent<CreativeCellsProviderView>();
    creativeView.skipCellButtonTemplate = FindTemplate(GameTemplates::SkipCellButton);
    creativeView.skipCellButtonRoot = &skipPlace;
    creativeView.cellsLeftLabelTemplate = FindTemplate(GameTemplates::CellsLeftLabel);
    creativeView.cellsLeftLabelRoot = &cellsLeftPlace;

    // The board: the tile factory, the board's creator, then the rules over its board.
    auto& cellFactory = skeleton.AddSystem<CellFactory>("CellFactory");
    cellFactory.emptyCellTemplate = definitions->EmptyCell();
    auto& gridCreate = skeleton.AddSystem<GridCreateSystem>("GridCreateSystem");
    gridCreate.gridTemplate = FindTemplate("Prefabs/Grid");
    gridCreate.gridContainer = &board;
    skeleton.AddSystem<CellPlaceRulesSystem>("CellPlaceRulesSystem");

    // The preview, before the placement that looks it up.
    auto& preview = skeleton.AddSystem<CellPreviewSystem>("CellPreviewSystem");
    preview.canvas = &canvasRect;
    preview.previewProgressIndicator = &ring;
    preview.previewCellAnimator =
        &SceneObject::Create("Preview Cell Animator").AddComponent<PreviewCellAnimator>();
    preview.previewControllerTemplate = FindTemplate(GameTemplates::PreviewController);

    // What a placement does, in the order its subscribers run: quests (the new tile's own,
    // completions with their rewards, failures), the score, the outlines, then the
    // placement's own particles and sound. All of them come after the board's creator,
    // so that the tiles of a resumed game earn and check nothing.
    auto& quests = skeleton.AddSystem<QuestsSystem>("QuestsSystem");
    quests.connectionCalculator = std::make_shared<ConnectionCalculator>();
    quests.questCompleteSound = std::make_shared<Runtime::AudioClip>("Quest Complete", 0.8f);
    quests.questFailSound = std::make_shared<Runtime::AudioClip>("Quest Fail", 0.6f);

    auto& score = skeleton.AddSystem<ScoreSystem>("ScoreSystem");
    score.scoreCalculator = std::make_shared<DirectNeighborScoreCalculator>();
    auto& scoreText = SceneObject::Create("Score Text Spawner").AddComponent<ScoreTextSpawner>();
    scoreText.Template = FindTemplate(ScoringTemplates::ScoreText);
    score.onScoreAdded.Add([spawner = Runtime::Ref<ScoreTextSpawner>(&scoreText)](
                               const AddScoreEvent::Payload& payload) {
        if (spawner) spawner->SpawnScoreText(payload);
    });
    SceneObject& scoreLabel = InterfaceNode("Score", canvas, {0.5f, 1}, {0, -40});
    scoreLabel.AddComponent<Runtime::Text>().fontSize = 56;
    scoreLabel.AddComponent<ScoreDisplay>().scoreSystem = &score;
    // The score and the placement ring wear the mode's colour.
    canvas.AddComponent<UI::GameModeColorProvider>().targets = {&scoreLabel, &ringNode};

    // The reward of a completed quest: the mode's bonus (Classic tiles, Blitz seconds)
    // and the popup whose items fly to the counter.
    ModeSpecific(systems, "ClassicQuestRewardSystem", modes.classic)
        .AddComponent<ClassicQuestRewardSystem>()
        .classicCellsProvider = &classicProvider;
    ModeSpecific(systems, "BlitzQuestRewardSystem", modes.blitz)
        .AddComponent<BlitzQuestRewardSystem>()
        .blitzCellsProvider = &blitzProvider;
    auto& cellRewards = skeleton.AddSystem<CellRewardSystem>("CellRewardSystem");
    cellRewards.rewardItem = LoadAsset<Reward>("DataObjects/Reward Items/Flying Tiles");
    cellRewards.targetUI = &counterPlace;
    cellRewards.poolableReward = rewardPopup;
    cellRewards.offset = {0, 1, 0};
    cellRewards.rewardSound = std::make_shared<Runtime::AudioClip>("Reward Chime", 0.2f);
    quests.questCompleted.Add(
        [rewards = Runtime::Ref<CellRewardSystem>(&cellRewards)](SceneObject& tile) {
            if (rewards) rewards->SpawnReward(tile);
        });

    auto& previewView = skeleton.AddSystem<CellPreviewViewSystem>("CellPreviewViewSystem");
    previewView.cellsProvider = &creativeProvider;
    previewView.cellRotateSound = std::make_shared<Runtime::AudioClip>("Cell Rotate", 0.2f);

    SceneObject& placeNode = SceneObject::Create("CellPlaceSystem", &systems);
    placeNode.AddComponent<CellPlaceSystem>().cellsDescriptor = definitions;
    placeNode.AddComponent<CellPlaceSystemView>().cellPlaceSound =
        std::make_shared<Runtime::AudioClip>("Cell Place", 0.3f);

    // The frame of a game: its start one second in, its end per mode, the continue with
    // the mode's bonus, pausing. The pause view looks the game-over system up when it is
    // registered, so it comes later.
    skeleton.AddSystem<GameStartSystem>("GameStartSystem");
    skeleton.AddSystem<GameOverSystem>("GameOverSystem");
    ModeSpecific(systems, "ClassicGameOver", modes.classic)
        .AddComponent<ClassicGameOver>()
        .classicCellsProvider = &classicProvider;
    ModeSpecific(systems, "BlitzGameOver", modes.blitz)
        .AddComponent<BlitzGameOver>()
        .blitzCellsProvider = &blitzProvider;
    ModeSpecific(systems, "CreativeGameOver", modes.creative)
        .AddComponent<CreativeGameOver>()
        .creativeCellsProvider = &creativeProvider;

    SceneObject& continueNode = SceneObject::Create("GameContinueSystem", &systems);
    continueNode.AddComponent<GameContinueSystem>();
    auto& classicBonus = ModeSpecific(continueNode, "Classic Restore", modes.classic)
                             .AddComponent<ClassicRestoreController>();
    classicBonus.cellsProvider = &classicProvider;
    classicBonus.icon = "Icons/Tile";
    auto& blitzBonus = ModeSpecific(continueNode, "Blitz Restore", modes.blitz)
                           .AddComponent<BlitzRestoreController>();
    blitzBonus.cellsProvider = &blitzProvider;
    blitzBonus.icon = "Icons/Clock";

    skeleton.AddSystem<PauseSystem>("PauseSystem");
    skeleton.AddSystem<PauseSystemView>("PauseSystemView");
}

}  // namespace Content
