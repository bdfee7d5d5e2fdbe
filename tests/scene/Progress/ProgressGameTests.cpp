// Whole games in the authored game scene count towards the player's statistics and
// achievements: per-mode bests and games played, tiles per section kind, the best region
// of each kind, and Handyman derived at each collection.
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Core/EngineBehaviour.h"
#include "Data/GridVisitor.h"
#include "Data/HashGrid.h"
#include "Definitions/CellSection.h"
#include "Definitions/GameMode.h"
#include "Entities/Cell/CellBehaviour.h"
#include "Entities/Grid/GridBehaviour.h"
#include "HeadlessGame.h"
#include "Runtime/Platform/Application.h"
#include "Runtime/Resources/Resources.h"
#include "Runtime/Storage/StoragePaths.h"
#include "Scenes/SceneBuilders.h"
#include "Services/AchievementService.h"
#include "Services/GameModeService.h"
#include "Services/StatisticService.h"
#include "Systems/AchievementSystem/AchievementSystem.h"
#include "Systems/GridCreateSystem/IGridCreateSystem.h"
#include "Systems/ScoreSystem/IScoreSystem.h"
#include "Systems/StatisticSystem/StatisticSystem.h"
#include "support/MemoryLoader.h"
#include "support/SceneTest.h"
#include "support/TemporaryDirectory.h"

namespace {

using namespace Runtime;
using Systems::AchievementSystem::AchievementType;
using Systems::StatisticSystem::StatisticType;
using Tier = Systems::AchievementSystem::AchievementTierType;

class ProgressGameTest : public SceneTest {
protected:
    ProgressGameTest() {
        StoragePaths::SetDataDirectory(folder.Path());
        Content::RegisterScenes();
        statistics.SetLoader(std::make_unique<MemoryLoader<Data::Statistics::StatisticData>>());
        achievements.SetLoader(
            std::make_unique<MemoryLoader<Data::Achievements::AllAchievementsData>>());
        handle = statistics.OnNewHighscoreSet.Subscribe(
            [this](std::uint32_t score) { newBests.push_back(score); });
    }
    ~ProgressGameTest() override {
        statistics.OnNewHighscoreSet.Unsubscribe(handle);
        statistics.CurrentGameMode(nullptr);
        Services::GameModeService::Instance().SetCurrentGameMode(nullptr);
        StoragePaths::SetDataDirectory({});
    }

    App::HeadlessGame& Play(const std::string& mode, int placements, std::uint32_t seed) {
        Random::Seed(seed);
        Services::GameModeService::Instance().SetCurrentGameMode(
            Resources::Load<GameMode>(std::string(GameMode::Folder) + mode));
        World::Current().LoadScene(Content::GameSceneName);
        game = std::make_unique<App::HeadlessGame>([](const std::string&) {}, seed);
        game->Start();
        game->Autoplay(placements);
        return *game;
    }

    // The placed tiles the achievements table counts over the five section kinds.
    std::int32_t TilesCountedBySection() {
        std::int32_t counted = 0;
        for (AchievementType type :
             {AchievementType::FieldFarm, AchievementType::FieldForest, AchievementType::FieldHouse,
              AchievementType::FieldRiver, AchievementType::FieldRoad})
            counted += achievements.AchievementsData().Get(type).value;
        return counted;
    }

    static std::vector<CellBehaviour*> Tiles() {
        std::vector<CellBehaviour*> tiles;
        for (const auto& [point, cell] :
             Core::EngineBehaviour::Get<IGridCreateSystem>().Grid()->Grid())
            tiles.push_back(cell);
        return tiles;
    }

    Services::StatisticService& statistics = Services::StatisticService::Instance();
    Services::AchievementService& achievements = Services::AchievementService::Instance();
    TemporaryDirectory folder;
    std::unique_ptr<App::HeadlessGame> game;
    std::vector<std::uint32_t> newBests;
    SubscriptionHandle handle = 0;
};

TEST_F(ProgressGameTest, AClassicGameKeepsItsBestsAndCountsOnePlayedGame) {
    App::HeadlessGame& played = Play("Classic", 30, 3);
    const auto score = Core::EngineBehaviour::Get<IScoreSystem>().Score();
    const auto placed = static_cast<std::uint32_t>(Tiles().size());
    EXPECT_EQ(Core::EngineBehaviour::Get<Systems::StatisticSystem::StatisticSystem>().CellsCount(),
              placed);
    EXPECT_GT(played.Placements(), 0);

    Application::Pause(true);  // the application goes to the background: a collection
    Application::Pause(false);
    Application::Pause(true);  // collecting again records the game once
    const auto& table = statistics.StatisticData();
    EXPECT_EQ(table.Get(StatisticType::ClassicPlayedGames), 1u);
    EXPECT_EQ(table.Get(StatisticType::ClassicMaxScore), score);
    EXPECT_EQ(table.Get(StatisticType::ClassicMaxHexes), placed);
    EXPECT_EQ(table.Get(StatisticType::BlitzMaxScore), 0u);
    EXPECT_EQ(newBests, (std::vector<std::uint32_t>{score}));
}

TEST_F(ProgressGameTest, LeavingThroughThePausePanelCollectsTheGame) {
    App::HeadlessGame& played = Play("Classic", 4, 3);
    played.Leave();
    const auto placed = static_cast<std::uint32_t>(Tiles().size());
    EXPECT_EQ(statistics.StatisticData().Get(StatisticType::ClassicMaxHexes), placed);
    EXPECT_GT(TilesCountedBySection(), 0);
}

TEST_F(ProgressGameTest, ACreativeGameCountsNoStatisticsButAchievements) {
    Play("Creative", 20, 4);
    Application::Pause(true);
    EXPECT_EQ(statistics.StatisticData(), Data::Statistics::StatisticData());
    EXPECT_GT(TilesCountedBySection(), 0);
}

// The counts of a game against a plain count over the final board, laid again tile by tile
// in the order of placement: each tile adds one per section kind it shows, and the best
// region of a kind is the largest walked from a tile as it was placed. (A walk from a tile
// takes in every arc of its edges that show the kind, a walk through it only the arc it
// enters by; so a region walked later from a tile with two such arcs may be larger.)
TEST_F(ProgressGameTest, TheBoardsTilesAndRegionsAreCountedOnce) {
    Play("Creative", 60, 9);
    std::map<SectionType, std::int32_t> tilesWith;
    std::map<SectionType, std::int32_t> largest;
    Data::HashGrid<CellBehaviour*> laid;
    Data::GridVisitor<CellBehaviour> visitor(laid);
    for (CellBehaviour* tile : Tiles()) {
        laid.Put(tile->Point(), tile);
        std::set<const CellSection*> kinds;
        for (const CellSection* section : tile->RawSections())
            if (section) kinds.insert(section);
        for (const CellSection* section : kinds) {
            ++tilesWith[section->SectionType()];
            const auto region = visitor.GetRecursiveConnectedNeighborsOf(tile->Point(), {section});
            largest[section->SectionType()] = std::max(
                largest[section->SectionType()], static_cast<std::int32_t>(region.size()) + 1);
        }
    }
    const auto& counted =
        Core::EngineBehaviour::Get<Systems::AchievementSystem::AchievementSystem>().GameData();
    for (SectionType kind : {SectionType::Farm, SectionType::Forest, SectionType::House,
                             SectionType::River, SectionType::Road}) {
        EXPECT_EQ(
            counted.IncreaseData.find(Systems::AchievementSystem::FieldAchievement(kind))->second,
            tilesWith[kind]);
        EXPECT_EQ(
            counted.SettableData.find(Systems::AchievementSystem::BuildAchievement(kind))->second,
            largest[kind]);
    }

    // A collection merges the counts once, then starts the game's counts again from 0;
    // Handyman follows the others' tiers.
    Application::Pause(true);
    Application::Quit();
    const auto& table = achievements.AchievementsData();
    EXPECT_EQ(table.Get(AchievementType::FieldFarm).value, tilesWith[SectionType::Farm]);
    EXPECT_EQ(table.Get(AchievementType::BuildFarm).value, largest[SectionType::Farm]);
    Tier lowest = Tier::Gold;
    for (const auto& [type, entry] : table.Data)
        if (type != AchievementType::Handyman) lowest = std::min(lowest, entry.currentTierType);
    EXPECT_EQ(table.Get(AchievementType::Handyman).currentTierType, lowest);
}

}  // namespace
