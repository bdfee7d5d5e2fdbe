/*
 * Checks how the statistics service counts scores and games, with an in-memory map in place of
 * files. The service is a single instance shared by the tests, so the fixture gives it a new
 * loader, mode and subscription and takes the last two away again. The current mode names the
 * table entries that a score or a finished game goes to.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Services/StatisticService.h"
#include "support/MemoryLoader.h"

namespace {

using Type = Systems::StatisticSystem::StatisticType;
using Table = Data::Statistics::StatisticData;

class StatisticServiceTest : public testing::Test {
protected:
    StatisticServiceTest() {
        // The service outlives each test, yet each counts from zero, so the tests rely on a new
        // loader over an empty map replacing the earlier table.
        service.SetLoader(std::make_unique<MemoryLoader<Table>>(files));
        classic->maxScore = Type::ClassicMaxScore;
        classic->maxHexes = Type::ClassicMaxHexes;
        classic->playedGames = Type::ClassicPlayedGames;
        service.CurrentGameMode(classic);
        handle = service.OnNewHighscoreSet.Subscribe(
            [this](std::uint32_t score) { newBests.push_back(score); });
    }
    ~StatisticServiceTest() override {
        // The callback captures this fixture, and the service would otherwise go on calling it
        // after the fixture is gone.
        service.OnNewHighscoreSet.Unsubscribe(handle);
        service.CurrentGameMode(nullptr);
    }

    Services::StatisticService& service = Services::StatisticService::Instance();
    std::shared_ptr<std::map<std::string, Table>> files =
        std::make_shared<std::map<std::string, Table>>();
    std::shared_ptr<StatisticGameMode> classic = std::make_shared<StatisticGameMode>();
    std::vector<std::uint32_t> newBests;
    Runtime::SubscriptionHandle handle = 0;
};

TEST_F(StatisticServiceTest, ANewTableHoldsSixZeroesInTheFileOrder) {
    const Table table;
    std::vector<Type> order;
    for (const auto& [type, value] : table.Data) {
        order.push_back(type);
        EXPECT_EQ(value, 0u);
    }
    EXPECT_EQ(order, (std::vector<Type>{Type::BlitzMaxHexes, Type::BlitzMaxScore,
                                        Type::BlitzPlayedGames, Type::ClassicMaxHexes,
                                        Type::ClassicMaxScore, Type::ClassicPlayedGames}));
}

TEST_F(StatisticServiceTest, OnlyAHigherScoreIsANewBest) {
    service.CollectScoreData(0);  // 0 is not above a fresh 0
    service.CollectScoreData(340);
    service.CollectScoreData(340);
    service.CollectScoreData(341);
    // 340 beats 0 and 341 beats 340; the repeated 340 is only equal and raises nothing.
    EXPECT_EQ(newBests, (std::vector<std::uint32_t>{340, 341}));
    EXPECT_EQ(service.StatisticData().Get(Type::ClassicMaxScore), 341u);
    EXPECT_EQ(service.StatisticData().Get(Type::BlitzMaxScore), 0u);
}

// Without a mode the calls are ignored rather than refused, and not even an unchanged table is
// saved.
TEST_F(StatisticServiceTest, WithoutAModeNothingIsCounted) {
    service.CurrentGameMode(nullptr);
    service.CollectScoreData(500);
    service.CollectHexesData(20);
    service.IncreaseGameCount();
    EXPECT_TRUE(newBests.empty());
    EXPECT_EQ(service.StatisticData(), Table());
    EXPECT_TRUE(files->empty());
}

TEST_F(StatisticServiceTest, GamesPlayedAreSavedAndTotalledOverTheScoredModes) {
    service.IncreaseGameCount();
    service.IncreaseGameCount();
    // Raised on the table directly, so the current mode plays no part. The total is 2 classic
    // games plus this one.
    service.StatisticData().IncreaseValue(Type::BlitzPlayedGames);
    EXPECT_EQ(service.TotalGamesPlayed(), 3u);
    ASSERT_TRUE(files->contains(Services::StatisticService::FileName));
    EXPECT_EQ(files->at(Services::StatisticService::FileName).Get(Type::ClassicPlayedGames), 2u);
}

}  // namespace
