// Hexscape's entry point in the browser: reads the player's files from the browser's
// storage, opens the page's canvas (runtime/backends/web), loads the first scene and runs
// the frame loop on the browser's animation frames. The page opens on the menu; its address
// may choose the scene, the mode (which starts that game), the seed of the shared random
// generator, and, like the desktop's flags, the tutorial setting and the language
// (`?scene=GameScene&mode=blitz&seed=7&tutorial=off&lang=de`). Scores go to the leaderboard
// server that the bundle's own settings name ("leaderboardServer" in its "config.json"; never
// one from the address, which a link could set); without one they stay in the browser's storage
// (the platform's local game-services client).
// The page (web/index.html) hears of the start through Module.hexscapeStarted(error) and
// of the first frame drawn through Module.hexscapeFirstFrame().
#include <emscripten/emscripten.h>

#include <cstdint>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>

#include "Definitions/GameMode.h"
#include "Runtime/Core/Log.h"
#include "Runtime/Core/Random.h"
#include "Runtime/GameServices/GameServices.h"
#include "Runtime/GameServices/LeaderboardProtocol.h"
#include "Runtime/Localization/Localization.h"
#include "Runtime/Platform/Application.h"
#include "Runtime/Resources/AssetPaths.h"
#include "Runtime/Resources/Resources.h"
#include "Runtime/Scene/FrameLoop.h"
#include "Runtime/Scene/World.h"
#include "Runtime/UI/FontLibrary.h"
#include "Scenes/SceneBuilders.h"
#include "Services/GameModeService.h"
#include "Services/LanguagesService.h"
#include "Services/SettingsArguments.h"
#include "Services/SettingsService.h"
#include "WebGameProbe.h"
#include "web/WebGameServicesClient.h"
#include "web/WebPage.h"
#include "web/WebPlatform.h"
#include "web/WebStorage.h"

namespace {

// Where the bundle's data file puts the assets and fonts, and where the player's files live.
constexpr const char* AssetsFolder = "/assets";
constexpr const char* FontsFolder = "/fonts";
constexpr const char* DataFolder = "/data";

double lastFrame = 0;
bool firstFrameDrawn = false;

void Frame() {
    const double now = emscripten_get_now();
    // Milliseconds to seconds; the game's time caps what one frame may count.
    const float step = lastFrame > 0 ? static_cast<float>((now - lastFrame) / 1000.0) : 1.0f / 60;
    lastFrame = now;
    Backends::WebPlatform::BeforeFrame();
    Runtime::FrameLoop::Step(step);
    App::WebGameProbe::FrameTook(emscripten_get_now() - now);
    if (!firstFrameDrawn) {
        firstFrameDrawn = true;
        Backends::WebPage::Notify("hexscapeFirstFrame", "");
    }
}

std::string ModeAssetName(const std::string& mode) {
    if (mode == "blitz") return "Blitz";
    if (mode == "creative") return "Creative";
    return "Classic";
}

// The bundle's leaderboard server, when its settings name one; else the local client.
void InstallGameServices() {
    const std::string server = Backends::WebPage::Setting("leaderboardServer");
    if (server.empty()) return;
    if (!Runtime::GameServices::LeaderboardProtocol::IsServerUrl(server)) {
        Runtime::Log::Error(
            "The leaderboard server {0} is not an http:// or https:// address; "
            "scores stay in this browser",
            server);
        return;
    }
    Runtime::GameServices::Install(std::make_unique<Backends::WebGameServicesClient>(server));
    Runtime::Log::Info("Leaderboards on {0}", server);
}

void Start(bool) {
    Runtime::AssetPaths::SetRoot(AssetsFolder);
    Runtime::FontLibrary::AddFolder(FontsFolder);
    std::string error;
    if (!Backends::WebPlatform::Install(error)) {
        Backends::WebPage::Notify("hexscapeStarted", error);
        return;
    }

    Services::SettingsArguments settings;
    settings.dataDirectory = DataFolder;
    settings.noTutorial = Backends::WebPage::Parameter("tutorial") == "off";
    if (std::string language = Backends::WebPage::Parameter("lang"); !language.empty())
        settings.languageCode = language;
    try {
        settings.Apply();
    } catch (const std::exception& error) {
        Runtime::Log::Error("{0}", std::string(error.what()));
    }

    InstallGameServices();
    Content::RegisterScenes();
    // What the menu does before a game: the offered languages and the player's settings.
    Services::LanguagesService::Instance().LoadLanguages();
    Runtime::Localization::Instance().InitializationOperation().WaitForCompletion();
    Services::SettingsService::Instance().Load();

    const std::string seed = Backends::WebPage::Parameter("seed");
    if (!seed.empty())
        Runtime::Random::Seed(static_cast<std::uint32_t>(std::strtoul(seed.c_str(), nullptr, 10)));
    // The page opens on the menu, as the desktop's window does, unless it names the game
    // scene or a mode to play.
    std::string scene = Backends::WebPage::Parameter("scene");
    if (scene.empty() && !Backends::WebPage::Parameter("mode").empty())
        scene = Content::GameSceneName;
    if (scene != Content::GameSceneName) scene = Content::MenuSceneName;
    if (scene == Content::GameSceneName) {
        const std::string path =
            std::string(GameMode::Folder) + ModeAssetName(Backends::WebPage::Parameter("mode"));
        if (GameModePtr mode = Runtime::Resources::Load<GameMode>(path))
            Services::GameModeService::Instance().SetCurrentGameMode(mode);
    }
    Runtime::World::Current().LoadScene(scene);
    Backends::WebPage::Notify("hexscapeStarted", "");
    // Zero frames per second: the browser's animation frames drive the loop.
    emscripten_set_main_loop(Frame, 0, 0);
}

}  // namespace

int main() {
    Backends::WebPage::LoadSettings([] { Backends::WebStorage::Mount(DataFolder, Start); });
    return 0;
}
