#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Runtime/Core/Errors.h"
#include "Runtime/Storage/StoragePaths.h"
#include "Services/GameSessionService.h"
#include "support/TemporaryDirectory.h"

using Services::GameSessionService;

namespace {

class GameSessionServiceTest : public testing::Test {
protected:
    GameSessionServiceTest() {
        Runtime::StoragePaths::SetDataDirectory(folder.Path());
        mode.saveFileName = "classic-game.dat";
    }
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
    for (const char* name : {"../outside.dat", "", "a/b.dat"}) {
        mode.saveFileName = name;
        EXPECT_THROW(service.HasGameSession(mode), Runtime::InvalidOperationError) << name;
    }
}
