// The game scene: the board, the turn loop, score and quests, and the frame of a game, one
// function per group of systems, called in the order the start-up constraints need.
#include "Core/OperationSystemManager.h"
#include "Definitions/CellSpawnList.h"
#include "Definitions/CellType.h"
#include "Definitions/CellsDefinitions.h"
#include "Definitions/MusicPack.h"
#include "Definitions/StatisticGameMode.h"
#include "Entities/PendingCells/PendingCellsAnchor.h"
#include "Entities/PendingCells/PendingCellsBehaviour.h"
#include "Entities/PendingCells/PendingCellsView.h"
#include "Entities/PreviewCell/PlacementIndicator.h"
#include "Entities/SceneSwitcher.h"
#include "Entities/UI/GameModeColorProvider.h"
#include "Entities/UI/GameOverPanel.h"
#include "Entities/UI/PausePanel.h"
#include "Entities/UI/ViewAdDialog.h"
#include "Models/ModelMaterials.h"
#include "Runtime/Audio/AudioSource.h"
#include "Runtime/Rendering/Camera.h"
#include "Runtime/Rendering/Light.h"
#include "Runtime/Rendering/RenderSettings.h"
#include "Runtime/Scene/ObjectTemplate.h"
#include "Runtime/Storage/Preferences.h"
#include "Runtime/UI/Button.h"
#include "Runtime/UI/Image.h"
#include "Scenes/AchievementRows.h"
#include "Scenes/SceneAuthoring.h"
#include "Scenes/SceneBuilders.h"
#include "Scenes/SceneSkeleton.h"
#include "Services/AchievementFacade.h"
#include "Services/AutoSaver.h"
#include "Services/GameModeFacade.h"
#include "Services/GameModeService.h"
#include "Services/GameSessionFacade.h"
#include "Services/StatisticFacade.h"
#include "Services/StatisticService.h"
#include "Sounds/MusicPieces.h"
#include "Sounds/SoundEffects.h"
#include "Systems/AchievementSystem/AchievementSystem.h"
#include "Systems/AdvertisementSystem/AdvertisementSystem.h"
#include "Systems/AdvertisementSystem/RewardedAdSystem.h"
#include "Systems/CameraSystem/MobileCameraSystem.h"
#include "Systems/CameraSystem/MobileTouchInput.h"
#include "Systems/CameraSystem/WindowsButtonInput.h"
#include "Systems/CameraSystem/WindowsCameraSystem.h"
#include "Systems/CellFactory/CellFactory.h"
#include "Systems/CellPlaceRulesSystem/CellPlaceRulesSystem.h"
#include "Systems/CellPlaceSystem/CellPlaceSystem.h"
#include "Systems/CellPlaceSystem/CellPlaceSystemView.h"
#include "Systems/CellPreviewSystem/CellPreviewSystem.h"
#include "Systems/CellPreviewSystem/CellPreviewViewSystem.h"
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
#include "Systems/MusicSystem/MusicSystem.h"
#include "Systems/PauseSystem/PauseKeyInput.h"
#include "Systems/PauseSystem/PauseSystem.h"
#include "Systems/PauseSystem/PauseSystemView.h"
#include "Systems/PlayGamesSystem/LeaderboardController.h"
#include "Systems/PlayGamesSystem/PlayGamesSystem.h"
#include "Systems/QuestRewardSystem/BlitzQuestRewardSystem.h"
#include "Systems/QuestRewardSystem/CellRewardSystem.h"
#include "Systems/QuestRewardSystem/ClassicQuestRewardSystem.h"
#include "Systems/QuestsSystem/ConnectionCalculator.h"
#include "Systems/QuestsSystem/QuestsSystem.h"
#include "Systems/ScoreSystem/DirectNeighborScoreCalculator.h"
#include "Systems/ScoreSystem/ScoreDisplay.h"
#include "Systems/ScoreSystem/ScoreSystem.h"
#include "Systems/ScoreSystem/ScoreTextSpawner.h"
#include "Systems/SoundsSystem/SoundsSystem.h"
#include "Systems/StatisticSystem/StatisticSystem.h"
#include "Templates/AdTemplates.h"
#include "Templates/GameTemplates.h"
#include "Templates/InterfacePalette.h"
#include "Templates/MenuTemplates.h"
#include "Templates/PanelTemplates.h"
#include "Templates/ScoringTemplates.h"
#include "Templates/TemplateAuthoring.h"
#include "Utils/CameraDepth.h"
#include "Utils/ObjectsPool.h"
#include "VFX/ShadowVFX.h"

namespace Content {
namespace {

using Runtime::SceneObject;
using namespace SceneAuthoring;

// Free slots made at the start; the pool grows by as many again whenever every slot is
// shown, since the ring around a landscape has no bound (a Creative game with its radius of
// 2 shows several hundred).
constexpr int FreeSlotPoolSize = 256;
// Reward popups that may be under way at once (one per quest completed by a placement).
constexpr int RewardPopupPoolSize = 4;
// The ads facility's game identifiers are configuration: preferences, with these defaults.
constexpr const char* AdsAndroidStoreIdKey = "AdsAndroidStoreId";
constexpr const char* AdsIosStoreIdKey = "AdsIosStoreId";
constexpr const char* AdsTestModeKey = "AdsTestMode";
constexpr int DefaultAndroidStoreId = 5012847;
constexpr int DefaultIosStoreId = 5012846;
// The music's source volume: the pieces are mastered quietly already.
constexpr float MusicVolume = 0.8f;
// The balance of the modes (docs/balance.md measures it): Classic starts with a stock that
// lasts a while and draws a quest tile after every five ordinary ones, and a Blitz game runs
// for three minutes.
constexpr std::int32_t ClassicStock = 20;
constexpr std::int32_t OrdinaryTilesBetweenQuests = 5;
constexpr std::int32_t BlitzSeconds = 180;

// The game modes as the game scene knows them.
struct GameModes {
    GameModePtr classic = LoadAsset<GameMode>(std::string(GameMode::Folder) + "Classic");
    GameModePtr blitz = LoadAsset<GameMode>(std::string(GameMode::Folder) + "Blitz");
    GameModePtr creative = LoadAsset<GameMode>(std::string(GameMode::Folder) + "Creative");
};

SceneObject& AddCamera() {
    SceneObject& cameraObject = SceneObject::Create("Main Camera");
    auto& camera = cameraObject.AddComponent<Runtime::Camera>();
    // The start view's far clip and fog, in step with the camera system's start distance (15
    // of 5 to 25): zooming moves all of them by the same amount, to their limits together.
    // Set with every game scene, so a new game does not inherit the last game's zoom.
    camera.farClip = 26;
    Runtime::RenderSettings::SetFogDistances(22, 25);
    // The sky behind the board is the fog's colour, so the far edge fades into it.
    camera.backgroundColor = Runtime::RenderSettings::FogColor();
    cameraObject.SetPosition({0, 12, -8});
    cameraObject.SetEulerAngles({55, 0, 0});
    cameraObject.AddComponent<Utils::CameraDepth>();
    cameraObject.AddComponent<VFX::ShadowVFX>();

    // The warm key light, from the upper left of the view.
    SceneObject& sun = SceneObject::Create("Directional Light");
    sun.SetEulerAngles({50, 120, 0});
    auto& light = sun.AddComponent<Runtime::Light>();
    light.color = {1.0f, 0.92f, 0.78f, 1};
    light.intensity = 0.8f;
    return cameraObject;
}

// What the groups of the game scene share, filled group by group.
struct GameScene {
    GameModes modes;
    std::shared_ptr<CellsDefinitions> definitions =
        LoadAsset<CellsDefinitions>("DataObjects/Cells Definitions");
    std::shared_ptr<CellSpawnList> spawnList =
        LoadAsset<CellSpawnList>(std::string(CellSpawnList::Folder) + "Standard");
    SceneSkeleton skeleton;
    SceneObject& systems = skeleton.Systems();
    SceneObject& camera = AddCamera();
    SceneObject& board = skeleton.AddEntityRoot("Board");
    SceneObject& canvas = skeleton.AddEntityRoot("Canvas");

    // Interface places.
    Runtime::InterfaceRect* canvasRect = nullptr;
    SceneObject* counterPlace = nullptr;
    SceneObject* clockPlace = nullptr;
    SceneObject* skipPlace = nullptr;
    SceneObject* cellsLeftPlace = nullptr;
    SceneObject* ringNode = nullptr;
    PlacementIndicator* ring = nullptr;

    std::shared_ptr<Utils::PoolableObject> rewardPopup;
    ClassicCellsProvider* classicProvider = nullptr;
    BlitzCellsProvider* blitzProvider = nullptr;
    CreativeCellsProvider* creativeProvider = nullptr;
};

// The canvas and the places the systems' views fill.
void AddInterface(GameScene& scene) {
    SceneObject& canvas = scene.canvas;
    TemplateAuthoring::ScreenCanvas(canvas);
    scene.canvasRect = canvas.GetComponent<Runtime::InterfaceRect>();
    scene.counterPlace = &InterfaceNode("Cells Count", canvas, {0, 1}, {120, -60});
    scene.counterPlace->AddComponent<CellsCountIndicator>();
    scene.clockPlace = &InterfaceNode("Timeout", canvas, {0, 1}, {100, -90});
    scene.skipPlace = &InterfaceNode("Skip Cell", canvas, {1, 0}, {-80, 80});
    scene.cellsLeftPlace = &InterfaceNode("Cells Left", canvas, {0, 1}, {120, -60});
    SceneObject& ringNode = InterfaceNode("Placement Indicator", canvas, {0.5f, 0.5f}, {0, 0});
    auto& ringImage = ringNode.AddComponent<Runtime::Image>();
    ringImage.picture = "Icons/Ring";
    scene.ring = &ringNode.AddComponent<PlacementIndicator>();
    scene.ring->indicator = &ringImage;
    ringNode.SetActive(false);
    scene.ringNode = &ringNode;
}

// Sounds first: many systems play through it. The music plays under the effects.
void AddSounds(GameScene& scene) {
    scene.skeleton.AddSystem<SoundsSystem>("SoundsSystem");
    SceneObject& musicNode = SceneObject::Create("MusicSystem", &scene.systems);
    musicNode.AddComponent<Runtime::AudioSource>().SetVolume(MusicVolume);
    auto pack = std::make_shared<MusicPack>();
    pack->clips = Sounds::MusicPieces::All();
    musicNode.AddComponent<MusicSystem>().musicPack = std::move(pack);
}

// The pools: the free slots, kept under the board, and the reward popups.
void AddPools(GameScene& scene) {
    SceneObject& slotsRoot = SceneObject::Create("Free Slots", &scene.board);
    SceneObject& popupsRoot = SceneObject::Create("Reward Popups");
    scene.rewardPopup = std::make_shared<Utils::PoolableObject>(
        "Reward Popup", FindTemplate(ScoringTemplates::RewardPopup));
    scene.skeleton.AddSystem<Utils::ObjectsPool>("ObjectsPool").pools = {
        {FreeSlotPoolSize, &slotsRoot, scene.definitions->PoolableEmptyCell(), true},
        {RewardPopupPoolSize, &popupsRoot, scene.rewardPopup}};
}

// The tile supply: the shared queue and one provider per mode; only the current mode's
// provider (with its view) remains. They stand after the board's creator, which hands them
// a resumed game's stock or clock before they start (the view shows it at once), and
// before the preview and the placement, which look the provider up.
void AddSupply(GameScene& scene) {
    auto& supply = SceneObject::Create("Cells Provider").AddComponent<CellsProviderSystem>();
    supply.cellSpawnRules = scene.spawnList->CellSpawnRules();
    supply.questCells = scene.spawnList->QuestCells();
    supply.questsSpawnFrequency = OrdinaryTilesBetweenQuests;

    SceneObject& classicNode =
        ModeSpecific(scene.systems, "ClassicCellsProvider", scene.modes.classic);
    scene.classicProvider = &classicNode.AddComponent<ClassicCellsProvider>();
    scene.classicProvider->cellsProviderSystem = &supply;
    scene.classicProvider->cellsLeft = ClassicStock;
    auto& classicView = classicNode.AddComponent<ClassicCellsProviderView>();
    classicView.cellsCountViewRoot = scene.counterPlace;
    classicView.cellsCountViewTemplate = FindTemplate(GameTemplates::CellsCounter);

    SceneObject& blitzNode = ModeSpecific(scene.systems, "BlitzCellsProvider", scene.modes.blitz);
    scene.blitzProvider = &blitzNode.AddComponent<BlitzCellsProvider>();
    scene.blitzProvider->cellsProviderSystem = &supply;
    scene.blitzProvider->timeout = BlitzSeconds;
    auto& blitzView = blitzNode.AddComponent<BlitzCellsProviderView>();
    blitzView.timeoutViewRoot = scene.clockPlace;
    blitzView.timeoutViewTemplate = FindTemplate(GameTemplates::TimeoutView);

    SceneObject& creativeNode =
        ModeSpecific(scene.systems, "CreativeCellsProvider", scene.modes.creative);
    scene.creativeProvider = &creativeNode.AddComponent<CreativeCellsProvider>();
    scene.creativeProvider->cellsProviderSystem = &supply;
    auto& creativeView = creativeNode.AddComponent<CreativeCellsProviderView>();
    creativeView.skipCellButtonTemplate = FindTemplate(GameTemplates::SkipCellButton);
    creativeView.skipCellButtonRoot = scene.skipPlace;
    creativeView.cellsLeftLabelTemplate = FindTemplate(GameTemplates::CellsLeftLabel);
    creativeView.cellsLeftLabelRoot = scene.cellsLeftPlace;
}

// The strip of upcoming tiles, bottom left, clear of the score (top middle), the counter
// and the clock (top left) and the skip button (bottom right). Its models are 3D, so the
// strip hangs from the camera at a fixed depth, in front of the board at every zoom, facing
// the eye and turned against the camera's tilt, so that its tiles are seen as the board's. The
// anchor's scale sets its size on screen; modelsScaling fits a tile (1 unit across) to the
// spacing. An entity: it fills itself once every system, the supply among them, has started.
void AddPendingStrip(GameScene& scene) {
    SceneObject& root = scene.skeleton.AddEntityRoot("Pending Cells");
    root.SetParent(&scene.camera, false);
    auto& anchor = root.AddComponent<PendingCellsAnchor>();
    anchor.viewportPoint = {0.07f, 0.1f};
    anchor.depth = 2;
    anchor.tilt = -scene.camera.EulerAngles().x;
    // Views narrower than they are tall (a phone held upright) shrink the strip into its corner.
    anchor.scale = 0.5f;
    anchor.fullSizeAspect = 1;

    SceneObject& strip = SceneObject::Create("Pending Cells Strip", &root);
    auto& view = strip.AddComponent<PendingCellsView>();
    view.water = Models::ModelMaterials::Water();
    view.grass = Models::ModelMaterials::Grass();
    auto& pending = strip.AddComponent<PendingCellsBehaviour>();
    pending.cellsSpacing = 0.5f;
    pending.firstCellOffset = 0.3f;
    pending.modelsScaling = 0.42f;
}

// The board: the tile factory, the board's creator, then the rules over its board.
void AddBoard(GameScene& scene) {
    auto& cellFactory = scene.skeleton.AddSystem<CellFactory>("CellFactory");
    cellFactory.emptyCellTemplate = scene.definitions->EmptyCell();
    auto& gridCreate = scene.skeleton.AddSystem<GridCreateSystem>("GridCreateSystem");
    gridCreate.gridTemplate = FindTemplate("Prefabs/Grid");
    gridCreate.gridContainer = &scene.board;
    scene.skeleton.AddSystem<CellPlaceRulesSystem>("CellPlaceRulesSystem");
}

// The board camera, after the board's creator: it widens its bounds with every tile the
// board gets, and a resumed game hands it the saved bounds before it starts. The desktop
// variant (keys and wheel) and the touch variant; each platform keeps one of them, the
// browser the one its touch screen calls for.
void AddCameraControl(GameScene& scene) {
    // The platform filters come first, so that they remove the other platform's camera
    // before any of its components is created.
    Core::OperationSystemManager& phones = scene.skeleton.Platforms();
    phones.operationSystems = {Runtime::PlatformKind::Android, Runtime::PlatformKind::IPhone,
                               Runtime::PlatformKind::Web};
    phones.touchScreen = true;
    auto& desktops =
        SceneObject::Create("Desktop Platforms").AddComponent<Core::OperationSystemManager>();
    desktops.operationSystems = {Runtime::PlatformKind::LinuxDesktop,
                                 Runtime::PlatformKind::Headless, Runtime::PlatformKind::Web};
    desktops.touchScreen = false;

    auto* camera = scene.camera.GetComponent<Runtime::Camera>();
    SceneObject& desktop = SceneObject::Create("WindowsCameraSystem", &scene.systems);
    desktop.AddComponent<WindowsCameraSystem>().mainCamera = camera;
    desktop.AddComponent<WindowsButtonInput>();
    desktops.destroyableObjects.emplace_back(&desktop);
    SceneObject& touch = SceneObject::Create("MobileCameraSystem", &scene.systems);
    touch.AddComponent<MobileCameraSystem>().mainCamera = camera;
    // The touch plane is the board's ground: this object stands at the origin, upright.
    touch.AddComponent<MobileTouchInput>().mainCamera = camera;
    phones.destroyableObjects.emplace_back(&touch);
}

// The preview, before the placement that looks it up.
void AddPreview(GameScene& scene) {
    auto& preview = scene.skeleton.AddSystem<CellPreviewSystem>("CellPreviewSystem");
    preview.canvas = scene.canvasRect;
    preview.previewProgressIndicator = scene.ring;
    preview.previewCellAnimator =
        &SceneObject::Create("Preview Cell Animator").AddComponent<PreviewCellAnimator>();
    preview.previewControllerTemplate = FindTemplate(GameTemplates::PreviewController);
}

// What a placement does, in the order its subscribers run: quests (the new tile's own,
// completions with their rewards, failures), then the score. All of them come after the
// board's creator, so that the tiles of a resumed game earn and check nothing.
void AddScoreAndQuests(GameScene& scene) {
    SceneSkeleton& skeleton = scene.skeleton;
    auto& quests = skeleton.AddSystem<QuestsSystem>("QuestsSystem");
    quests.connectionCalculator = std::make_shared<ConnectionCalculator>();
    quests.questCompleteSound = Sounds::SoundEffects::QuestComplete();
    quests.questFailSound = Sounds::SoundEffects::QuestFail();

    auto& score = skeleton.AddSystem<ScoreSystem>("ScoreSystem");
    score.scoreCalculator = std::make_shared<DirectNeighborScoreCalculator>();
    auto& scoreText = SceneObject::Create("Score Text Spawner").AddComponent<ScoreTextSpawner>();
    scoreText.Template = FindTemplate(ScoringTemplates::ScoreText);
    score.onScoreAdded.Add([spawner = Runtime::Ref<ScoreTextSpawner>(&scoreText)](
                               const AddScoreEvent::Payload& payload) {
        if (spawner) spawner->SpawnScoreText(payload);
    });
    SceneObject& scoreLabel = InterfaceNode("Score", scene.canvas, {0.5f, 1}, {0, -50});
    scoreLabel.GetComponent<Runtime::InterfaceRect>()->size = {480, 90};
    auto& scoreShown = scoreLabel.AddComponent<Runtime::Text>();
    scoreShown.fontSize = 60;
    scoreShown.font = "DejaVuSans-Bold";
    scoreShown.outlineColor = InterfacePalette::Rim;
    scoreShown.outlineWidth = 0.05f;
    scoreLabel.AddComponent<ScoreDisplay>().scoreSystem = &score;
    // The score and the placement ring wear the mode's colour.
    scene.canvas.AddComponent<Entities::UI::GameModeColorProvider>().targets = {&scoreLabel,
                                                                                scene.ringNode};

    // The reward of a completed quest: the mode's bonus (Classic tiles, Blitz seconds)
    // and the popup whose items fly to the counter.
    ModeSpecific(scene.systems, "ClassicQuestRewardSystem", scene.modes.classic)
        .AddComponent<ClassicQuestRewardSystem>()
        .classicCellsProvider = scene.classicProvider;
    ModeSpecific(scene.systems, "BlitzQuestRewardSystem", scene.modes.blitz)
        .AddComponent<BlitzQuestRewardSystem>()
        .blitzCellsProvider = scene.blitzProvider;
    auto& cellRewards = skeleton.AddSystem<CellRewardSystem>("CellRewardSystem");
    cellRewards.rewardItem = LoadAsset<Reward>("DataObjects/Reward Items/Flying Tiles");
    cellRewards.targetUI = scene.counterPlace;
    cellRewards.poolableReward = scene.rewardPopup;
    // Beside the quest's marker, which stands over the tile.
    cellRewards.offset = {1.4f, 1.2f, 0};
    cellRewards.rewardSound = Sounds::SoundEffects::RewardChime();
    quests.questCompleted.Add(
        [rewards = Runtime::Ref<CellRewardSystem>(&cellRewards)](SceneObject& tile) {
            if (rewards) rewards->SpawnReward(tile);
        });
}

// The player's progress: the statistics, then the achievements, counting after the score,
// and the leaderboards that take the statistics' new bests.
// The achievement rows give each achievement its goal; each scored mode names the
// statistics it keeps, and a new game counts as one played.
void AddProgress(GameScene& scene) {
    scene.skeleton.AddSystem<Systems::StatisticSystem::StatisticSystem>("StatisticSystem");
    scene.skeleton.AddSystem<Systems::AchievementSystem::AchievementSystem>("AchievementSystem")
        .uniqueCellType = LoadAsset<CellType>(std::string(CellType::Folder) + "Unique");

    // New bests go to the current mode's leaderboard; the sign-in starts with the game.
    auto& playGames = scene.skeleton.AddSystem<Systems::PlayGamesSystem>("PlayGamesSystem");
    playGames.signInOnStart = true;
    ModeSpecific(playGames.Owner(), "Classic Leaderboard", scene.modes.classic)
        .AddComponent<Systems::ClassicLeaderboardController>();
    ModeSpecific(playGames.Owner(), "Blitz Leaderboard", scene.modes.blitz)
        .AddComponent<Systems::BlitzLeaderboardController>();

    SceneObject& achievements = SceneObject::Create("Achievements");
    SceneObject& rows = SceneObject::Create("Achievement Rows", &achievements);
    AchievementRows::Build(rows);
    achievements.AddComponent<Services::AchievementFacade>().achievements = &rows;

    SceneObject& statistics = SceneObject::Create("Statistics");
    const auto modeStatistics = [&](const std::string& name, const GameModePtr& mode,
                                    std::shared_ptr<const StatisticGameMode> kept) {
        auto& facade =
            ModeSpecific(statistics, name, mode).AddComponent<Services::StatisticFacade>();
        facade.gameMode = std::move(kept);
        facade.setGameModeOnCreate = true;
    };
    const std::string folder = StatisticGameMode::Folder;
    modeStatistics("Classic Statistics", scene.modes.classic,
                   LoadAsset<StatisticGameMode>(folder + "Classic"));
    modeStatistics("Blitz Statistics", scene.modes.blitz,
                   LoadAsset<StatisticGameMode>(folder + "Blitz"));
    modeStatistics("Creative Statistics", scene.modes.creative, nullptr);
}

// The outlines, then the placement with its particles and sound, after everything it looks
// up.
void AddPlacement(GameScene& scene) {
    auto& previewView = scene.skeleton.AddSystem<CellPreviewViewSystem>("CellPreviewViewSystem");
    previewView.cellsProvider = scene.creativeProvider;
    previewView.cellRotateSound = Sounds::SoundEffects::CellRotate();

    SceneObject& placeNode = SceneObject::Create("CellPlaceSystem", &scene.systems);
    placeNode.AddComponent<CellPlaceSystem>().cellsDescriptor = scene.definitions;
    auto& view = placeNode.AddComponent<CellPlaceSystemView>();
    view.cellPlaceSound = Sounds::SoundEffects::CellPlace();
    view.placementParticles = FindTemplate(GameTemplates::PlacementDust);
    view.offset = {0, 0.12f, 0};
}

// The pause button (top right) and the Escape key, the pause panel, and the game-over panel
// shown at the end of a game and by a pause after it. Both panels lead back to the menu;
// the game-over panel also to a new game of the same mode. Added last, so that they lie
// above the rest of the interface.
void AddPanels(GameScene& scene, GameOverSystem& gameOver, PauseSystem& pause,
               PauseSystemView& pauseView, Services::GameSessionFacade& sessions) {
    SceneObject& canvas = scene.canvas;
    auto& switcher = SceneObject::Create("SceneSwitcher").AddComponent<SceneSwitcher>();
    const Runtime::Ref<SceneSwitcher> toScene(&switcher);
    const Runtime::Ref<Services::GameSessionFacade> session(&sessions);

    // Named for scripts and tests, which click them by name.
    SceneObject& pausePlace = InterfaceNode("Pause", canvas, {1, 1}, {-72, -72});
    SceneObject& pauseButton = FindTemplate(PanelTemplates::PauseButton)->Instantiate(&pausePlace);
    pauseButton.SetName("Pause Button");
    pauseButton.GetComponent<Runtime::Button>()->onClick.Add(
        [paused = Runtime::Ref<PauseSystem>(&pause)] {
            if (paused) paused->Pause();
        });
    canvas.AddComponent<PauseKeyInput>();

    SceneObject& pauseNode = FindTemplate(PanelTemplates::PausePanel)->Instantiate(&canvas);
    pauseNode.SetName("Pause Panel");
    auto* pausePanel = pauseNode.GetComponent<Entities::UI::PausePanel>();
    pausePanel->sceneSwitcher = &switcher;
    pausePanel->sessions = &sessions;
    pauseView.pauseView = pausePanel;

    SceneObject& gameOverNode = FindTemplate(PanelTemplates::GameOverPanel)->Instantiate(&canvas);
    gameOverNode.SetName("Game Over Panel");
    auto* gameOverPanel = gameOverNode.GetComponent<Entities::UI::GameOverPanel>();
    pauseView.gameOverView = gameOverPanel;
    gameOver.onGameOver.Add([panel = Runtime::Ref<Entities::UI::GameOverPanel>(gameOverPanel)] {
        if (panel) panel->Show();
    });
    // An ended game cannot be continued: its saved game is deleted before either way out,
    // so that neither the new game nor the menu finds it.
    gameOverPanel->onRestart.Add([toScene, session] {
        if (session) session->Clear();
        if (toScene) toScene->LoadGameScene();
    });
    gameOverPanel->onExit.Add([toScene, session] {
        if (session) session->Clear();
        if (toScene) toScene->LoadMenuScene();
    });
    // The loading screen, above the panels, while the menu or a new game loads.
    SceneObject& loading = FindTemplate(MenuTemplates::LoadingView)->Instantiate(&canvas);
    loading.SetActive(false);
    switcher.viewObject = &loading;
}

// The continue offer: the ads facility, the rewarded video, and the dialog that the end of
// a game shows in modes with a continue (with the mode's bonus). Watching the video, to its
// end or skipped, continues the game; the countdown running out or a video that cannot show
// closes the offer for the game-over panel.
void AddContinueOffer(GameScene& scene, GameOverSystem& gameOver,
                      GameContinueSystem* continueSystem) {
    const Runtime::Preferences& preferences = Runtime::Preferences::Current();
    auto& ads = scene.skeleton.AddSystem<AdvertisementSystem>("AdvertisementSystem");
    ads.androidStoreId = preferences.GetInt(AdsAndroidStoreIdKey, DefaultAndroidStoreId);
    ads.iosStoreId = preferences.GetInt(AdsIosStoreIdKey, DefaultIosStoreId);
    ads.isTestMode = preferences.GetInt(AdsTestModeKey, 1) != 0;
    auto& rewarded = scene.skeleton.AddSystem<RewardedAdSystem>("RewardedAdSystem");

    SceneObject& dialogNode = FindTemplate(AdTemplates::ViewAdDialog)->Instantiate(&scene.canvas);
    dialogNode.SetActive(false);
    const Runtime::Ref<SceneObject> dialog(&dialogNode);
    gameOver.onViewAd.Add(
        [dialog, continueSystem = Runtime::Ref<GameContinueSystem>(continueSystem)] {
            if (!dialog) return;
            const auto& bonuses = continueSystem ? continueSystem->RestoreControllers()
                                                 : std::vector<IRestoreController*>{};
            dialog->GetComponent<Entities::UI::ViewAdDialog>()->ShowBonus(
                bonuses.empty() ? nullptr : bonuses.front());
            dialog->SetActive(true);
        });
    // The first outcome closes the offer; a later one finds it closed.
    const auto close = [dialog] {
        if (!dialog || !dialog->ActiveSelf()) return false;
        dialog->SetActive(false);
        return true;
    };
    rewarded.onSubmit.Add(
        [close, continueSystem = Runtime::Ref<GameContinueSystem>(continueSystem)] {
            if (close() && continueSystem) continueSystem->RestoreGame();
        });
    rewarded.onCancel.Add([close, gameOver = Runtime::Ref<GameOverSystem>(&gameOver)] {
        if (close() && gameOver) gameOver->onGameOver.Invoke();
    });
}

// The frame of a game: its start one second in, its end per mode, the continue with the
// mode's bonus, pausing. The pause view looks the game-over system up when it is
// registered, so it comes later.
void AddFlow(GameScene& scene) {
    SceneSkeleton& skeleton = scene.skeleton;
    const GameModes& modes = scene.modes;
    skeleton.AddSystem<GameStartSystem>("GameStartSystem").onNewGame.Add([] {
        Services::StatisticService::Instance().IncreaseGameCount();
    });
    auto& gameOver = skeleton.AddSystem<GameOverSystem>("GameOverSystem");
    ModeSpecific(scene.systems, "ClassicGameOver", modes.classic)
        .AddComponent<ClassicGameOver>()
        .classicCellsProvider = scene.classicProvider;
    ModeSpecific(scene.systems, "BlitzGameOver", modes.blitz)
        .AddComponent<BlitzGameOver>()
        .blitzCellsProvider = scene.blitzProvider;
    ModeSpecific(scene.systems, "CreativeGameOver", modes.creative)
        .AddComponent<CreativeGameOver>()
        .creativeCellsProvider = scene.creativeProvider;

    SceneObject& continueNode = SceneObject::Create("GameContinueSystem", &scene.systems);
    continueNode.AddComponent<GameContinueSystem>();
    auto& classicBonus = ModeSpecific(continueNode, "Classic Restore", modes.classic)
                             .AddComponent<ClassicRestoreController>();
    classicBonus.cellsProvider = scene.classicProvider;
    classicBonus.icon = "Icons/Tile";
    auto& blitzBonus = ModeSpecific(continueNode, "Blitz Restore", modes.blitz)
                           .AddComponent<BlitzRestoreController>();
    blitzBonus.cellsProvider = scene.blitzProvider;
    blitzBonus.icon = "Icons/Clock";

    auto& pause = skeleton.AddSystem<PauseSystem>("PauseSystem");
    auto& pauseView = skeleton.AddSystem<PauseSystemView>("PauseSystemView");
    AddContinueOffer(scene, gameOver, continueNode.GetComponent<GameContinueSystem>());

    // The saved game: kept when the application goes to the background, deleted once the
    // game can no longer be continued; the facade serves the panels' buttons.
    SceneObject& session = SceneObject::Create("GameSession");
    session.AddComponent<Services::AutoSaver>();
    auto& sessions = session.AddComponent<Services::GameSessionFacade>();
    sessions.gameModes = {modes.classic, modes.blitz, modes.creative};

    AddPanels(scene, gameOver, pause, pauseView, sessions);
}

}  // namespace

void BuildGameScene(Runtime::Scene&) {
    // The game relies on a current mode; the menu sets it. A game scene started on its
    // own plays Classic. Created first, so that the mode is set before the objects of the
    // other modes look at it.
    SceneObject::Create("GameMode").AddComponent<Services::GameModeFacade>().gameMode =
        GameModes().classic;

    GameScene scene;
    AddInterface(scene);
    AddSounds(scene);
    AddPools(scene);
    AddBoard(scene);
    AddSupply(scene);
    AddPendingStrip(scene);
    AddCameraControl(scene);
    AddPreview(scene);
    AddScoreAndQuests(scene);
    AddProgress(scene);
    AddPlacement(scene);
    AddFlow(scene);
}

}  // namespace Content
