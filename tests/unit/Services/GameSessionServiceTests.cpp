/*
 * Checks how the session service finds, loads, clears and saves the game file named by a mode. The
 * fixture points the process-wide data directory at a temporary folder, so files placed there are
 * the ones the service sees. The service and the settings are single shared instances, so what one
 * test leaves in them is visible to the next.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ContentAssets.h"
#include "Runtime/Core/Errors.h"
#include "Runtime/Core/Log.h"
#include "Runtime/Storage/StoragePaths.h"
#include "Services/GameSessionService.h"
#include "Services/SettingsService.h"
#include "Utils/GameDataLoader.h"
#include "support/SavedGameSample.h"
#include "support/TemporaryDirectory.h"

using Services::GameSessionService;

namespace {

class GameSessionServiceTest : public testing::Test {
protected:
    GameSessionServiceTest() {
        Runtime::StoragePaths::SetDataDirectory(folder.Path());
        mode.saveFileName = "classic-game.dat";
    }
    // Runs before `folder` is destroyed, so the override is gone before the directory object is.
    ~GameSessionServiceTest() override { Runtime::StoragePaths::SetDataDirectory({}); }

    TemporaryDirectory folder;
    GameMode mode;
    GameSessionService& service = GameSessionService::Instance();
};

}  // namespace

TEST_F(GameSessionServiceTest, ASavedGameIsTheModesFile) {
    EXPECT_FALSE(service.HasGameSession(mode));

    std::ofstream(folder.Path() / "classic-game.dat").close();  // empty counts
    EXPECT_TRUE(service.HasGameSession(mode));

    GameMode other;
    other.saveFileName = "blitz-game.dat";
    EXPECT_FALSE(service.HasGameSession(other));
}

TEST_F(GameSessionServiceTest, AFolderOfThatNameIsNoSavedGame) {
    std::filesystem::create_directory(folder.Path() / "classic-game.dat");
    EXPECT_FALSE(service.HasGameSession(mode));
}

TEST_F(GameSessionServiceTest, ANameThatLeavesTheDataDirectoryIsRefused) {
    // A parent path, an empty name and a subfolder: the name must be a plain file name directly in
    // the data directory.
    for (const char* name : {"../outside.dat", "", "a/b.dat"}) {
        mode.saveFileName = name;
        EXPECT_THROW(service.HasGameSession(mode), Runtime::InvalidOperationError) << name;
    }
}

TEST_F(GameSessionServiceTest, ClearForgetsTheGameAndDeletesItsFile) {
    Runtime::LogCapture log;
    Utils::GameDataLoader().Save(SavedGameSample::Sample(), "classic-game.dat");
    mode.SetName("Classic");
    Content::ContentAssets::Register();
    // Load also keeps the game in the service, which the score check reads back through GameData.
    ASSERT_NE(service.Load(mode), nullptr) << "read without a scene to hand it to";
    EXPECT_EQ(service.GameData()->score, 340u);
    service.Clear(mode);
    EXPECT_EQ(service.GameData(), nullptr);
    EXPECT_FALSE(service.HasGameSession(mode));
    service.Clear(mode);  // nothing to delete is no error
    // Both Clear calls log the line, including the second, which found no file.
    EXPECT_EQ(log.Count("Deleted game session for Classic (GameMode)"), 2);
    EXPECT_EQ(service.Load(mode), nullptr);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(GameSessionServiceTest, SavingNeedsTheLiveGameAndNeverWhileTheTutorialRuns) {
    Runtime::LogCapture log;
    auto& settings = Services::SettingsService::Instance();
    // The tutorial check comes before the scene is needed: with it on, Save only logs, although
    // there is no scene. With it off, the same call throws.
    settings.SetTutorialEnabled(true);
    EXPECT_NO_THROW(service.Save(mode));
    EXPECT_TRUE(log.Contains("Cannot save game, tutorial is enabled"));
    settings.SetTutorialEnabled(false);
    EXPECT_THROW(service.Save(mode), Runtime::EmptyReferenceError) << "no game scene";
    EXPECT_FALSE(service.HasGameSession(mode));
}
