// Fixture for whole games in the authored game scene: a fresh data folder, the scene loaded
// in a mode from a seed and played by the headless runner's game driver, whose printed
// lines are kept.
//   HeadlessGame& play = Play("Classic");   play.Autoplay(3);   EXPECT_TRUE(Has("Placed #4"));
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Core/EngineBehaviour.h"
#include "Definitions/GameMode.h"
#include "HeadlessGame.h"
#include "Runtime/GameServices/GameServices.h"
#include "Runtime/Resources/Resources.h"
#include "Runtime/Storage/StoragePaths.h"
#include "Scenes/SceneBuilders.h"
#include "Services/GameModeService.h"
#include "Services/PlayGamesService.h"
#include "support/SceneTest.h"
#include "support/TemporaryDirectory.h"

class HeadlessGameTest : public SceneTest {
protected:
    HeadlessGameTest() {
        Runtime::StoragePaths::SetDataDirectory(folder.Path());
        // Whatever client an earlier test signed in to, this one plays signed out, with the
        // local client of its own data directory.
        Runtime::GameServices::Install(nullptr);
        Services::PlayGamesService::Instance().IsSignedIn = false;
        Content::RegisterScenes();
    }
    ~HeadlessGameTest() override {
        Services::GameModeService::Instance().SetCurrentGameMode(nullptr);
        Runtime::GameServices::Install(nullptr);
        Runtime::StoragePaths::SetDataDirectory({});
    }

    // Loads the game scene in the mode and waits until play begins.
    App::HeadlessGame& Play(const std::string& mode, std::uint32_t seed = 7) {
        Runtime::Random::Seed(seed);
        Services::GameModeService::Instance().SetCurrentGameMode(
            Runtime::Resources::Load<GameMode>(std::string(GameMode::Folder) + mode));
        Runtime::World::Current().LoadScene(Content::GameSceneName);
        game = std::make_unique<App::HeadlessGame>(
            [this](const std::string& line) { lines.push_back(line); }, seed);
        game->Start();
        return *game;
    }

    template <typename T>
    T& Get() {
        return Core::EngineBehaviour::Get<T>();
    }
    bool Has(const std::string& text) const {
        for (const auto& line : lines)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

    TemporaryDirectory folder;
    std::unique_ptr<App::HeadlessGame> game;
    std::vector<std::string> lines;
};
