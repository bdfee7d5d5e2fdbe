// The menu scene: languages, then settings; the game's name, a card per mode that starts
// a new game of it or offers to continue its saved game, and a way out; the loading screen
// shown while the game scene loads.
#include <algorithm>
#include <cmath>
#include <exception>
#include <iterator>
#include <memory>
#include <string>

#include "Animations/RotationAnimation.h"
#include "Entities/SceneSwitcher.h"
#include "Entities/UI/ConfirmDialog.h"
#include "Entities/UI/StartGameButton.h"
#include "Runtime/Core/Log.h"
#include "Runtime/Localization/LocalizedText.h"
#include "Runtime/Platform/Application.h"
#include "Runtime/Rendering/Camera.h"
#include "Runtime/Rendering/Light.h"
#include "Runtime/Rendering/Material.h"
#include "Runtime/Rendering/RenderSettings.h"
#include "Runtime/UI/Button.h"
#include "Runtime/UI/Image.h"
#include "Runtime/UI/InterfaceRect.h"
#include "Runtime/UI/Text.h"
#include "Scenes/SceneAuthoring.h"
#include "Scenes/SceneBuilders.h"
#include "Scenes/SceneSkeleton.h"
#include "Services/GameModeFacade.h"
#include "Services/GameSessionFacade.h"
#include "Services/SettingsSaver.h"
#include "Services/SettingsService.h"
#include "Systems/LanguagesLoadSystem/LanguagesLoadSystem.h"
#include "Systems/SettingsLoadSystem/SettingsLoadSystem.h"
#include "Templates/InterfacePalette.h"
#include "Templates/MenuTemplates.h"
#include "Templates/TemplateAuthoring.h"

namespace Content {
namespace {

using Runtime::SceneObject;
using namespace SceneAuthoring;

// A mode as the menu shows it: its asset, the string keys of its name ("Modes" table; the
// description is the key followed by "Description"), its icon and how much of the icon
// fills (the clock shows a sector of time).
struct ModeCard {
    const char* asset;
    const char* key;
    const char* icon;
    float fill = 1;
};
constexpr ModeCard ModeCards[] = {
    {"Classic", "Classic", "TileStack"},
    {"Blitz", "Blitz", "Icons/Clock", 0.7f},
    {"Creative", "Creative", "Forest"},
};
constexpr float CardSpacing = 380;

SceneObject& Instantiate(const char* path, SceneObject& parent) {
    return FindTemplate(path)->Instantiate(&parent);
}

// Gives a text node of a copy its localised string (before the copy is created).
void SetKey(SceneObject& node, const std::string& table, const std::string& key) {
    auto& text = node.AddComponent<Runtime::LocalizedText>();
    text.table = table;
    text.key = key;
}

// Tiles of the board that make the menu's landscape, in the order of the pattern below.
constexpr const char* LandscapeTiles[] = {
    "Forest Full", "Farm Full",   "Meadow",    "Village Full", "Grove",       "Farm Full",
    "Lake",        "Forest Full", "Patchwork", "Windmill",     "Forest Full", "Village Gardens",
    "Meadow",      "Two Groves",  "Farmstead",
};
constexpr int LandscapeRadius = 8;

// A landscape of whole tiles under a sky that fades into fog, seen from above like the
// board by a camera that circles it slowly: the menu's backdrop. The tiles stay put (static,
// so drawn in batches made once) and follow a fixed pattern, so that the menu draws nothing
// from the game's random generator.
void AddLandscape() {
    SceneObject& orbit = SceneObject::Create("Camera Orbit");
    auto& turn = orbit.AddComponent<RotationAnimation>();
    turn.direction = {0, 1, 0};
    turn.SetAnimationSpeed(2);
    SceneObject& cameraNode = SceneObject::Create("Main Camera", &orbit);
    auto& camera = cameraNode.AddComponent<Runtime::Camera>();
    camera.farClip = 20;
    camera.backgroundColor = Runtime::RenderSettings::FogColor();
    Runtime::RenderSettings::SetFogDistances(9, 14);
    cameraNode.SetPosition({0, 5.5f, -6.5f});
    cameraNode.SetEulerAngles({38, 0, 0});

    SceneObject& sun = SceneObject::Create("Directional Light");
    sun.SetEulerAngles({50, 120, 0});
    auto& light = sun.AddComponent<Runtime::Light>();
    light.color = {1.0f, 0.92f, 0.78f, 1};
    light.intensity = 0.8f;

    SceneObject& landscape = SceneObject::Create("Landscape");
    constexpr float size = 0.5f;  // the board's tile size
    const float root3 = std::sqrt(3.0f);
    int index = 0;
    for (int x = -LandscapeRadius; x <= LandscapeRadius; ++x)
        for (int y = std::max(-LandscapeRadius, -x - LandscapeRadius);
             y <= std::min(LandscapeRadius, -x + LandscapeRadius); ++y) {
            const char* name =
                LandscapeTiles[static_cast<std::size_t>(index++ * 7 + x * x + 3 * y * y) %
                               std::size(LandscapeTiles)];
            SceneObject& tile =
                FindTemplate(std::string("Prefabs/Cells/") + name)->Instantiate(&landscape);
            tile.SetLocalPosition({1.5f * size * static_cast<float>(x), 0,
                                   -(root3 * size * static_cast<float>(y) +
                                     root3 * size * static_cast<float>(x) / 2)});
            tile.SetLocalEulerAngles({0, 60.0f * static_cast<float>((index * 5) % 6), 0});
            tile.SetStatic(true);
        }
}

// A line of cream letters with a dark rim, shown from the "Menu" table's `key`.
void AddHeading(SceneObject& canvas, const char* name, float top, Runtime::Vector2 size,
                float fontSize, float outlineWidth, const char* key) {
    SceneObject& node = InterfaceNode(name, canvas, {0.5f, 1}, {0, top});
    node.GetComponent<Runtime::InterfaceRect>()->size = size;
    auto& text = node.AddComponent<Runtime::Text>();
    text.font = "DejaVuSans-Bold";
    text.fontSize = fontSize;
    text.color = InterfacePalette::Cream;
    text.outlineColor = InterfacePalette::Rim;
    text.outlineWidth = outlineWidth;
    SetKey(node, "Menu", key);
}

// The game's name and the line under it.
void AddTitle(SceneObject& canvas) {
    AddHeading(canvas, "Title", -125, {900, 140}, 120, 0.06f, "Title");
    AddHeading(canvas, "Choose Mode", -232, {800, 50}, 34, 0.1f, "ChooseMode");
}

}  // namespace

void BuildMenuScene(Runtime::Scene&) {
    SceneSkeleton skeleton;
    // The languages must be known before the settings pick the stored one.
    skeleton.AddSystem<Systems::LanguagesLoadSystem>("LanguagesLoadSystem");
    skeleton.AddSystem<Systems::SettingsLoadSystem>("SettingsLoadSystem");
    skeleton.Root().AddComponent<Services::SettingsSaver>();
    AddLandscape();
    SceneObject& canvas = skeleton.AddEntityRoot("Canvas");
    TemplateAuthoring::ScreenCanvas(canvas);
    AddTitle(canvas);

    // The first menu of the process preselects Classic; later ones keep the current mode.
    SceneObject& services = SceneObject::Create("Menu Services");
    auto& modes = services.AddComponent<Services::GameModeFacade>();
    modes.gameMode = LoadAsset<GameMode>(std::string(GameMode::Folder) + "Classic");
    auto& sessions = services.AddComponent<Services::GameSessionFacade>();
    auto& switcher = services.AddComponent<SceneSwitcher>();

    // Drawn last, so above the cards: the dialog, then the loading screen over everything.
    SceneObject& cards = InterfaceNode("Modes", canvas, {0.5f, 0.5f}, {0, -55});
    SceneObject& quitNode = Instantiate(MenuTemplates::MenuButton, canvas);
    SceneObject& dialogNode = Instantiate(MenuTemplates::ExistingGameDialog, canvas);
    SceneObject& loading = Instantiate(MenuTemplates::LoadingView, canvas);
    loading.SetActive(false);
    switcher.viewObject = &loading;
    auto& dialog = *dialogNode.GetComponent<Entities::UI::ConfirmDialog>();
    dialogNode.SetActive(false);

    // Each mode's card makes its mode the current one, then starts a new game, or offers
    // to continue the saved one.
    const Runtime::Ref<SceneSwitcher> scenes(&switcher);
    const Runtime::Ref<Services::GameModeFacade> modeFacade(&modes);
    const Runtime::Ref<Entities::UI::ConfirmDialog> offer(&dialog);
    float x = -CardSpacing;
    for (const ModeCard& mode : ModeCards) {
        GameModePtr asset = LoadAsset<GameMode>(std::string(GameMode::Folder) + mode.asset);
        sessions.gameModes.push_back(asset);
        SceneObject& card = Instantiate(MenuTemplates::ModeButton, cards);
        card.SetName(mode.asset);
        card.GetComponent<Runtime::InterfaceRect>()->anchoredPosition = {x, 0};
        x += CardSpacing;
        card.GetComponent<Runtime::Image>()->color = asset->PrimaryColor();
        auto* icon = card.Children()[0]->GetComponent<Runtime::Image>();
        icon->picture = mode.icon;
        icon->material = std::make_shared<Runtime::Material>("Mode Icon");
        icon->material->SetFloat("_Progress", mode.fill);
        SetKey(*card.Children()[1], "Modes", mode.key);
        SetKey(*card.Children()[2], "Modes", std::string(mode.key) + "Description");
        auto& start = *card.GetComponent<Entities::UI::StartGameButton>();
        start.gameMode = asset;
        start.onNewGame.Add([scenes, modeFacade, asset] {
            if (!scenes || !modeFacade) return;
            modeFacade->SetCurrentGameMode(asset);
            scenes->LoadGameScene();
        });
        start.onExistingGame.Add([offer, modeFacade, asset] {
            if (!offer || !modeFacade) return;
            modeFacade->SetCurrentGameMode(asset);
            offer->Show();
        });
    }

    // The offer: continue (the game scene resumes the saved game), start again (the old
    // save goes first), or close it and stay in the menu.
    const Runtime::Ref<Services::GameSessionFacade> saved(&sessions);
    dialog.onSubmit.Add([scenes] {
        if (scenes) scenes->LoadGameScene();
    });
    dialog.onCancel.Add([scenes, saved] {
        if (!scenes || !saved) return;
        saved->Clear();
        scenes->LoadGameScene();
    });
    dialog.onClose.Add([offer] {
        if (offer) offer->Hide();
    });

    // Quit keeps the settings, then ends the application (the window closes).
    quitNode.SetName("Quit");
    auto* quitRect = quitNode.GetComponent<Runtime::InterfaceRect>();
    quitRect->anchorMin = quitRect->anchorMax = {0.5f, 0};
    quitRect->anchoredPosition = {0, 80};
    SetKey(*quitNode.Children()[0], "Menu", "Quit");
    quitNode.GetComponent<Runtime::Button>()->onClick.Add([] {
        try {
            Services::SettingsService::Instance().Save();
        } catch (const std::exception& error) {
            Runtime::Log::Error("The settings could not be saved: {0}", error.what());
        }
        Runtime::Application::Quit();
    });
}

}  // namespace Content
