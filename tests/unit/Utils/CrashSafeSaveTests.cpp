// A save killed at any moment leaves the previous file whole: a child process saves a
// growing game over and over and is killed with SIGKILL at a random moment; after each kill
// the file holds exactly one of the games it saved, the last one before the kill or the one
// it was writing, never a mix or nothing. HEXSCAPE_CRASH_ROUNDS sets the number of kills.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <thread>

#include "ContentAssets.h"
#include "Runtime/Storage/StoragePaths.h"
#include "Utils/GameDataLoader.h"
#include "support/SavedGameSample.h"
#include "support/TemporaryDirectory.h"

namespace {

constexpr const char* FileName = "classic-game.dat";

// The saved game of `tiles` tiles; its tile count is in the record twice.
Data::GameData Game(int tiles) { return SavedGameSample::Board(tiles); }

// Saves games of first, first + 1, ... tiles until killed; after the first whole save it
// writes one byte to `ready`, so that the kill falls among saves even on a busy machine.
[[noreturn]] void SaveForEver(int first, int ready) {
    Utils::GameDataLoader loader;
    loader.Save(Game(first), FileName);
    const char byte = 1;
    if (::write(ready, &byte, 1) != 1) std::_Exit(1);
    for (int tiles = first + 1;; ++tiles) loader.Save(Game(tiles), FileName);
}

int Rounds() {
    const char* rounds = std::getenv("HEXSCAPE_CRASH_ROUNDS");
    return rounds ? std::atoi(rounds) : 20;
}

}  // namespace

TEST(CrashSafeSave, AKilledSaveLeavesTheOldOrTheNewGame) {
    Content::ContentAssets::Register();
    TemporaryDirectory folder;
    Runtime::StoragePaths::SetDataDirectory(folder.Path());
    Utils::GameDataLoader loader;
    loader.Save(Game(1), FileName);
    int saved = 1;  // the tiles of the game in the file
    std::mt19937 random(20261224);
    std::uniform_int_distribution<int> moment(0, 40000);  // microseconds before the kill

    for (int round = 0; round < Rounds(); ++round) {
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) SaveForEver(saved + 1, ready[1]);
        char byte = 0;
        ASSERT_EQ(::read(ready[0], &byte, 1), 1) << "round " << round;
        ::close(ready[0]);
        ::close(ready[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round;

        const std::shared_ptr<Data::GameData> game = loader.Load(FileName);
        ASSERT_NE(game, nullptr) << "round " << round;
        const int tiles = static_cast<int>(game->cellsCount);
        ASSERT_GE(tiles, saved) << "round " << round << ": an older game came back";
        ASSERT_EQ(game->gridData->cells.size(), game->cellsCount) << "round " << round;
        EXPECT_EQ(Utils::Serialization::Write(*game), Utils::Serialization::Write(Game(tiles)))
            << "round " << round;
        saved = tiles;
    }
    // A write cut off leaves its temporary file until the next write of the file.
    EXPECT_LE(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 2);
    Runtime::StoragePaths::SetDataDirectory({});
    EXPECT_GT(saved, Rounds()) << "the children saved games between the kills";
}
