/*
 * Prepares the global services and then loads the game scene. The seed, data folder, registered
 * scenes and game mode are set before LoadScene, so the load finds them in place. The console log
 * stays off after Load returns.
 */
#include "QuietClassicGame.h"

#include <filesystem>

#include "Definitions/GameMode.h"
#include "Runtime/Core/Log.h"
#include "Runtime/Core/Random.h"
#include "Runtime/Resources/Resources.h"
#include "Runtime/Scene/World.h"
#include "Runtime/Storage/StoragePaths.h"
#include "Scenes/SceneBuilders.h"
#include "Services/GameModeService.h"

namespace App {

void QuietClassicGame::Load(std::uint32_t seed) {
    Runtime::Log::SetConsoleEnabled(false);
    Runtime::World::Reset();
    Runtime::StoragePaths::SetDataDirectory(std::filesystem::temp_directory_path() /
                                            "hexscape-bench-no-saves");
    // Seeded ahead of the load, so random draws made from there on follow from `seed`.
    Runtime::Random::Seed(seed);
    Content::RegisterScenes();
    Services::GameModeService::Instance().SetCurrentGameMode(
        Runtime::Resources::Load<GameMode>("DataObjects/Game Modes/Classic"));
    Runtime::World::Current().LoadScene(Content::GameSceneName);
}

}  // namespace App
