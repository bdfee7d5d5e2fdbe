// Fixture for scene tests of the turn loop: a game scene's systems in their authored order
// (pool, Classic or Creative supply, tile factory, board, pause, sounds, preview, rules,
// placement and its view, the preview's view), small tile templates made in code from the
// test sections (each with a switched-off outline), the placement ring and the idle bob. Start()
// runs the start-up frame; Tap / Hold drive the preview as a player does.
//   TurnScene scene;  scene.ordinary = {scene.Tile("Farm", farmAll)};  scene.Start();
//   scene.PlaceAt({0, 0}, scene.ordinary[0]);  scene.Regenerate();  scene.TapSlot({1, 0});
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/EngineBehaviour.h"
#include "Definitions/CellsDefinitions.h"
#include "Entities/Cell/CellBehaviour.h"
#include "Entities/Cell/EmptyCellBehaviour.h"
#include "Entities/Grid/GridBehaviour.h"
#include "Entities/PreviewCell/PlacementIndicator.h"
#include "Entities/PreviewCell/PreviewCellBehaviour.h"
#include "Runtime/Physics/HexPrismCollider.h"
#include "Runtime/Platform/Input.h"
#include "Runtime/Rendering/Camera.h"
#include "Runtime/Rendering/Outline.h"
#include "Runtime/UI/Image.h"
#include "Runtime/UI/InterfaceRect.h"
#include "Services/GameModeService.h"
#include "Systems/CellFactory/CellFactory.h"
#include "Systems/CellPlaceRulesSystem/CellPlaceRulesSystem.h"
#include "Systems/CellPlaceSystem/CellPlaceSystem.h"
#include "Systems/CellPlaceSystem/CellPlaceSystemView.h"
#include "Systems/CellPreviewSystem/CellPreviewSystem.h"
#include "Systems/CellPreviewSystem/CellPreviewViewSystem.h"
#include "Systems/CellPreviewSystem/PreviewCellAnimator.h"
#include "Systems/CellsProviderSystem/CellsProviderSystem.h"
#include "Systems/CellsProviderSystem/Classic/ClassicCellsProvider.h"
#include "Systems/CellsProviderSystem/Creative/CreativeCellsProvider.h"
#include "Systems/GridCreateSystem/GridCreateSystem.h"
#include "Systems/PauseSystem/IPauseSystem.h"
#include "Utils/ObjectsPool.h"
#include "support/SceneTest.h"
#include "support/TestCells.h"

// Pausing as the game does it: the time scale drops to 0.
class TestPauseSystem : public Core::System, public IPauseSystem {
public:
    bool Paused() const override { return paused; }
    void Pause() override {
        paused = true;
        Runtime::Time::SetTimeScale(0);
    }
    void Resume() override {
        paused = false;
        Runtime::Time::SetTimeScale(1);
    }
    bool paused = false;
};

// Remembers what was played, with the volume and whether the pitch was varied.
class TestSounds : public Core::System, public ISoundsSystem {
public:
    struct Played {
        std::string clip;
        float volume;
        bool randomize;
    };
    void PlayClip(const Runtime::AudioClipRef& clip) override { PlayClip(clip, 1.0f, false); }
    void PlayClip(const Runtime::AudioClipRef& clip, bool randomize) override {
        PlayClip(clip, 1.0f, randomize);
    }
    void PlayClip(const Runtime::AudioClipRef& clip, float volume, bool randomize) override {
        played.push_back({clip ? clip->Name() : "", volume, randomize});
    }
    void PlayClip(const Runtime::AudioClipRef& clip, float) override {
        PlayClip(clip, 1.0f, false);
    }
    std::vector<Played> played;
};

class TurnScene : public SceneTest {
protected:
    using Template = ICellsProvider::Template;
    using Sections = std::vector<const CellSection*>;
    using SceneObject = Runtime::SceneObject;

    TurnScene() {
        // The mode is process-wide: no earlier test's choice reaches these scenes.
        Services::GameModeService::Instance().SetCurrentGameMode(nullptr);
        slotTemplate =
            std::make_shared<Runtime::ObjectTemplate>("Empty Cell", [](SceneObject& root) {
                auto& slot = root.AddComponent<EmptyCellBehaviour>();
                slot.meshRenderer = &SceneObject::Create("Marker", &root);
                root.AddComponent<Runtime::HexPrismCollider>();  // what a tap's ray finds
            });
        descriptor->emptyCell = slotTemplate;
        descriptor->poolableEmptyCell =
            std::make_shared<Utils::PoolableObject>("Empty Cell", slotTemplate);
        controllerTemplate = std::make_shared<Runtime::ObjectTemplate>(
            "Preview Controller",
            [](SceneObject& root) { root.AddComponent<PreviewCellBehaviour>(); });
    }

    // A tile template with the given authored sections and a "Model" child.
    Template Tile(const std::string& name, Sections raw,
                  const std::function<void(SceneObject&)>& extra = {}) {
        auto made =
            std::make_shared<Runtime::ObjectTemplate>(name, [raw, extra](SceneObject& root) {
                root.AddComponent<CellBehaviour>().SetRawSections(raw);
                SceneObject::Create("Model", &root);
                root.AddComponent<Runtime::Outline>().SetEnabled(false);
                if (extra) extra(root);
            });
        return made;
    }
    Sections All(const CellSection& section) const { return Sections(6, &section); }
    // Farm everywhere but `section` at authored edge 0.
    Sections OneEdge(const CellSection& section) const {
        Sections raw = All(s.farm);
        raw[0] = &section;
        return raw;
    }

    // Builds the engine and runs the start-up frame. `author` may change the systems first.
    void Start(const std::function<void()>& author = {}) {
        {
            auto hold = Runtime::World::Current().HoldLifeCalls();
            SceneObject& root = Create("Engine");
            engine = &root.AddComponent<Core::EngineBehaviour>();
            SceneObject& systems = Create("Systems", &root);

            pool = &Create("ObjectsPool", &systems).AddComponent<Utils::ObjectsPool>();
            // Growing, as the game scene's pool of free slots does.
            pool->pools = {{poolSize, &Create("Free slots"), descriptor->poolableEmptyCell, true}};

            supply = &Create("CellsProvider").AddComponent<CellsProviderSystem>();
            supply->cellSpawnRules = ordinary;
            supply->questCells = quests;
            if (creative)
                provider = &Create("Creative", &systems).AddComponent<CreativeCellsProvider>();
            else
                provider = &Create("Classic", &systems).AddComponent<ClassicCellsProvider>();
            provider->cellsProviderSystem = supply;

            factory = &Create("CellFactory", &systems).AddComponent<CellFactory>();
            factory->emptyCellTemplate = slotTemplate;
            gridCreate = &Create("GridCreate", &systems).AddComponent<GridCreateSystem>();
            gridCreate->gridTemplate = std::make_shared<Runtime::ObjectTemplate>(
                "Grid", [](SceneObject& root) { root.AddComponent<GridBehaviour>(); });
            pause = &Create("Pause", &systems).AddComponent<TestPauseSystem>();
            sounds = &Create("Sounds", &systems).AddComponent<TestSounds>();

            preview = &Create("CellPreview", &systems).AddComponent<CellPreviewSystem>();
            preview->previewControllerTemplate = controllerTemplate;
            SceneObject& canvasNode = Create("Canvas");
            canvas = &canvasNode.AddComponent<Runtime::InterfaceRect>();
            preview->canvas = canvas;
            SceneObject& ring = Create("Ring", &canvasNode);
            auto& image = ring.AddComponent<Runtime::Image>();
            ring_ = &ring.AddComponent<PlacementIndicator>();
            ring_->indicator = &image;
            preview->previewProgressIndicator = ring_;
            animator = &Create("Preview animator").AddComponent<PreviewCellAnimator>();
            preview->previewCellAnimator = animator;

            rules = &Create("CellPlaceRules", &systems).AddComponent<CellPlaceRulesSystem>();
            SceneObject& placeNode = Create("CellPlace", &systems);
            place = &placeNode.AddComponent<CellPlaceSystem>();
            place->cellsDescriptor = descriptor;
            place->emptyCellsRadius = radius;
            placeView = &placeNode.AddComponent<CellPlaceSystemView>();
            placeView->cellPlaceSound = std::make_shared<Runtime::AudioClip>("Place");
            previewView =
                &Create("CellPreviewView", &systems).AddComponent<CellPreviewViewSystem>();
            previewView->cellRotateSound = std::make_shared<Runtime::AudioClip>("Rotate");
            if (creative)
                previewView->cellsProvider = static_cast<CreativeCellsProvider*>(provider);

            SceneObject& cameraNode = Create("Main Camera");
            cameraNode.AddComponent<Runtime::Camera>();
            cameraNode.SetPosition({0, 10, -10});
            cameraNode.SetEulerAngles({45, 0, 0});

            if (author) author();
            engine->SetSystems(&systems);
        }
        Step(1, 0);
    }

    GridBehaviour& Board() const { return *gridCreate->Grid(); }

    // A tile made from the template and placed through the placement system.
    CellBehaviour& PlaceAt(Data::Point point, const Template& cellTemplate, int rotation = 0) {
        CellBehaviour* cell = factory->MakeCell(cellTemplate);
        place->PlaceCellAt(*cell, point.x, point.y, rotation);
        return *cell;
    }
    // The first tile of a new game: pop, make, place at (0, 0), report, rebuild the slots.
    void PlaceFirstTile() {
        CellBehaviour* cell = factory->MakeCell(provider->PopCell());
        place->PlaceCellAt(*cell, 0, 0, 0);
        provider->NotifyCellsCountChange();
        place->RegenerateEmptyCells();
    }

    EmptyCellBehaviour* SlotAt(Data::Point point) const {
        for (EmptyCellBehaviour* slot : place->EmptyCells())
            if (slot->Point() == point) return slot;
        return nullptr;
    }
    std::vector<Data::Point> SlotPoints() const {
        std::vector<Data::Point> points;
        for (EmptyCellBehaviour* slot : place->EmptyCells()) points.push_back(slot->Point());
        return points;
    }
    // A tap on the free slot at the point (it must exist).
    void TapSlot(Data::Point point) {
        EmptyCellBehaviour* slot = SlotAt(point);
        ASSERT_NE(slot, nullptr) << "no free slot at " << point.ToString();
        slot->CallPreviewEvent();
    }

    PreviewCellBehaviour& Controller() const { return *preview->Controller(); }
    void Press(Runtime::Vector2 at = {100, 100}) { Controller().OnPointerDown({at, {0, 0}, 0}); }
    void Drag(Runtime::Vector2 to) { Controller().OnPointerDrag({to, {0, 0}, 0}); }
    void Release(Runtime::Vector2 at = {100, 100}) { Controller().OnPointerUp({at, {0, 0}, 0}); }
    // A short tap on the preview.
    void TapPreview() {
        Press();
        Step();
        Release();
        Step();
    }
    // Presses the preview and keeps holding for `seconds` of frames of 1/60 s, then lets go.
    void Hold(float seconds = 1.05f) {
        Press();
        Step(static_cast<int>(seconds * 60 + 0.5f));
        if (preview->Controller()) Release();
        Step();
    }
    int RotationDegrees(const CellBehaviour& cell) const {
        return static_cast<int>(std::lround(cell.Owner().EulerAngles().y)) % 360;
    }

    TestSections s;
    std::vector<Template> ordinary;
    std::vector<Template> quests;
    int radius = 1;
    int poolSize = 40;
    // A Creative supply instead of the Classic one.
    bool creative = false;

    std::shared_ptr<CellsDefinitions> descriptor = std::make_shared<CellsDefinitions>();
    std::shared_ptr<Runtime::ObjectTemplate> slotTemplate;
    std::shared_ptr<Runtime::ObjectTemplate> controllerTemplate;

    Core::EngineBehaviour* engine = nullptr;
    Utils::ObjectsPool* pool = nullptr;
    CellsProviderSystem* supply = nullptr;
    ModeCellsProvider* provider = nullptr;
    CellFactory* factory = nullptr;
    GridCreateSystem* gridCreate = nullptr;
    TestPauseSystem* pause = nullptr;
    TestSounds* sounds = nullptr;
    CellPlaceSystemView* placeView = nullptr;
    CellPreviewViewSystem* previewView = nullptr;
    CellPreviewSystem* preview = nullptr;
    Runtime::InterfaceRect* canvas = nullptr;
    PlacementIndicator* ring_ = nullptr;
    PreviewCellAnimator* animator = nullptr;
    CellPlaceRulesSystem* rules = nullptr;
    CellPlaceSystem* place = nullptr;
};
