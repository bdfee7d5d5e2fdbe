// The saved game against Mono's serializer: our files read there with every value, its
// files read here to the same records, and a saved game that Mono wrote resumes in the
// authored game scene.
#include <gtest/gtest.h>

#include <fstream>

#include "Entities/Grid/GridBehaviour.h"
#include "Entities/Quest/Quest.h"
#include "MonoPeer.h"
#include "Systems/CellsProviderSystem/Classic/ClassicCellsProvider.h"
#include "Systems/GridCreateSystem/IGridCreateSystem.h"
#include "Systems/ScoreSystem/IScoreSystem.h"
#include "support/HeadlessGameTest.h"
#include "support/SavedGameSample.h"

namespace Serialization = Utils::Serialization;

namespace {

// Both ways, compared as files: equal files hold equal values.
void ExpectSameGameInMono(const std::string& sample, const Data::GameData& ours) {
    MonoPeer peer;
    const std::vector<std::uint8_t> bytes = Serialization::Write(ours);
    EXPECT_EQ(peer.Read(bytes), peer.Print(sample));
    EXPECT_EQ(Serialization::Write(Serialization::Read<Data::GameData>(peer.Write(sample))), bytes);
    EXPECT_EQ(Serialization::Write(Serialization::Read<Data::GameData>(peer.Rewrite(bytes))),
              bytes);
}

}  // namespace

TEST(SavedGameInterop, ASavedGamePassesBothWays) {
    ExpectSameGameInMono("saved-game", SavedGameSample::Sample());
}

TEST(SavedGameInterop, ABoardOfAHundredTilesPassesBothWays) {
    ExpectSameGameInMono("board-100", SavedGameSample::Board(100));
}

class MonoSavedGameTest : public HeadlessGameTest {};

TEST_F(MonoSavedGameTest, AGameThatMonoSavedResumesInTheGame) {
    const std::vector<std::uint8_t> bytes = MonoPeer().Write("saved-game");
    std::ofstream(folder.Path() / "classic-game.dat", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    Play("Classic");
    EXPECT_TRUE(log.Errors().empty());
    const auto& grid = Get<IGridCreateSystem>().Grid()->Grid();
    ASSERT_EQ(grid.Count(), 4u);
    EXPECT_EQ(grid.Get({1, -1})->CellRotation(), 2);
    EXPECT_EQ(grid.Get({1, -1})->Template()->Name(), "Bridge");
    EXPECT_EQ(Get<IScoreSystem>().Score(), 340u);
    EXPECT_EQ(Get<ClassicCellsProvider>().CellsLeft(), 12);
    const Quest& open = *grid.Get({0, 1})->Owner().GetComponent<Quest>();
    EXPECT_EQ(open.State(), QuestState::Active);
    EXPECT_EQ(open.CellsToConnect(), 5);
    EXPECT_EQ(grid.Get({-1, 0})->Owner().GetComponent<Quest>()->State(), QuestState::Completed);
}
