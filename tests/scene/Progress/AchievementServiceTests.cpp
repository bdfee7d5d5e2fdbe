/*
 * Feeds game results into the achievement service and checks the values, tiers, progress and
 * indicator flags that come out. Counts go through CollectIncreaseData and bests through
 * CollectSettableData, and both rely on a row in the scene to supply the tier goals. Handyman and
 * InviteFriend have their own entry points. Storage is a map held by the fixture, so a test can
 * see whether anything was written.
 */
#include <gtest/gtest.h>

#include "Entities/UI/AchievementRow.h"
#include "Runtime/Scene/World.h"
#include "Services/AchievementService.h"
#include "support/MemoryLoader.h"
#include "support/SceneTest.h"

namespace {

using Systems::AchievementSystem::AchievementsGameData;
using Tier = Systems::AchievementSystem::AchievementTierType;
using Type = Systems::AchievementSystem::AchievementType;
using Table = Data::Achievements::AllAchievementsData;

// The service over an in-memory file, with one row per achievement whose goal is
// Locked 0, Bronze 10, Silver 30, Gold 60.
class AchievementServiceTest : public SceneTest {
protected:
    AchievementServiceTest() {
        service.SetLoader(std::make_unique<MemoryLoader<Table>>(files));
        auto goal = std::make_shared<AchievementGoal>();
        goal->achievementLevel = {
            {Tier::Locked, 0}, {Tier::Bronze, 10}, {Tier::Silver, 30}, {Tier::Gold, 60}};
        // One row is made for each entry of the table, so a merge finds a goal whatever the type.
        for (const auto& [type, entry] : service.AchievementsData().Data) {
            auto& row = Create("Row", &rows).AddComponent<Entities::UI::AchievementRow>();
            row.type = type;
            row.achievementGoal = goal;
        }
        service.SetAchievementsRow(rows);
    }

    const Data::Achievements::AchievementData& Entry(Type type) {
        return service.AchievementsData().Get(type);
    }
    void SetTier(Type type, Tier tier) {
        auto& table = service.AchievementsData();
        table.SetTierType(type, tier);
    }

    Services::AchievementService& service = Services::AchievementService::Instance();
    // Shared with the loader, which lets a test look at the stored files directly.
    std::shared_ptr<std::map<std::string, Table>> files =
        std::make_shared<std::map<std::string, Table>>();
    // Member initializers run before the constructor body, so this parent exists when the rows are
    // created under it.
    Runtime::SceneObject& rows = Create("Rows");
};

TEST_F(AchievementServiceTest, ANewTableHoldsEighteenLockedEntriesHandymanFirst) {
    const Table table;
    ASSERT_EQ(table.Data.size(), 18u);
    // The table is ordered by type, so the first entry is the one with the lowest key.
    EXPECT_EQ(table.Data.begin()->first, Type::Handyman);
    for (const auto& [type, entry] : table.Data)
        EXPECT_EQ(entry, Data::Achievements::AchievementData{});
}

TEST_F(AchievementServiceTest, CountsClimbSeveralTiersInOneMergeAndRaiseTheFlagsOnce) {
    AchievementsGameData game;
    // 45 passes Bronze at 10 and Silver at 30 in a single merge, but not Gold at 60.
    for (int i = 0; i < 45; ++i) game.IncreaseValue(Type::FieldFarm);
    service.CollectIncreaseData(game.IncreaseData);
    EXPECT_EQ(Entry(Type::FieldFarm).value, 45);
    EXPECT_EQ(Entry(Type::FieldFarm).currentTierType, Tier::Silver);
    // Progress is measured from the current tier to the next: (45 - 30) / (60 - 30) = 0.5.
    EXPECT_FLOAT_EQ(Entry(Type::FieldFarm).progress, 0.5f);
    EXPECT_TRUE(Entry(Type::FieldFarm).isIndicatorActive);
    EXPECT_TRUE(service.AchievementsData().isIndicatorActive);

    // Cleared by the progress screen; a merge that climbs no tier leaves it cleared.
    service.AchievementsData().DisableAchievementIndicator(Type::FieldFarm);
    AchievementsGameData next;
    // The value goes from 45 to 46, still short of 60, so the tier stays Silver.
    next.IncreaseValue(Type::FieldFarm);
    service.CollectIncreaseData(next.IncreaseData);
    EXPECT_EQ(Entry(Type::FieldFarm).value, 46);
    EXPECT_FALSE(Entry(Type::FieldFarm).isIndicatorActive);
}

TEST_F(AchievementServiceTest, ABestBelowTheStoredOneChangesNothing) {
    AchievementsGameData game;
    game.TryToSetValue(Type::BuildRoad, 12);
    service.CollectSettableData(game.SettableData);
    // auto makes a copy here; a reference would follow later changes and the comparison below
    // would always hold.
    const auto before = Entry(Type::BuildRoad);
    AchievementsGameData smaller;
    smaller.TryToSetValue(Type::BuildRoad, 4);
    service.CollectSettableData(smaller.SettableData);
    EXPECT_EQ(Entry(Type::BuildRoad), before);
    EXPECT_EQ(before.value, 12);
    EXPECT_EQ(before.currentTierType, Tier::Bronze);
}

TEST_F(AchievementServiceTest, AGoldEntryStillCountsButKeepsItsTierAndProgress) {
    AchievementsGameData game;
    for (int i = 0; i < 70; ++i) game.IncreaseValue(Type::QuestRiver);
    service.CollectIncreaseData(game.IncreaseData);
    // The same 70 counts are merged twice. The first merge already passes 60, and the second only
    // raises the value to 140.
    service.CollectIncreaseData(game.IncreaseData);
    EXPECT_EQ(Entry(Type::QuestRiver).value, 140);
    EXPECT_EQ(Entry(Type::QuestRiver).currentTierType, Tier::Gold);
    EXPECT_FLOAT_EQ(Entry(Type::QuestRiver).progress, 1.0f);
}

TEST_F(AchievementServiceTest, HandymanStandsAtTheTierAllOthersReached) {
    // A fresh table serves only as a list of types. The loop keeps the temporary alive, because
    // its range is a member of it.
    for (const auto& [type, entry] : Table().Data)
        if (type != Type::Handyman) SetTier(type, Tier::Bronze);
    SetTier(Type::FieldFarm, Tier::Silver);
    SetTier(Type::QuestRoad, Tier::Silver);
    SetTier(Type::UniqueCell, Tier::Gold);
    service.CollectHandyman();
    EXPECT_EQ(Entry(Type::Handyman).currentTierType, Tier::Bronze);
    // Every one of the 17 others has Bronze, and three of them stand higher, so 3 of 17 are on the
    // way to Silver. The Gold entry counts once, like the two Silver ones.
    EXPECT_FLOAT_EQ(Entry(Type::Handyman).progress, 3.0f / 17.0f);
    EXPECT_EQ(Entry(Type::Handyman).value, 3);
}

TEST_F(AchievementServiceTest, SharingGrantsInviteFriendAtGoldOnce) {
    service.InviteFriendListener();
    EXPECT_EQ(Entry(Type::InviteFriend).value, 1);
    // Gold is granted outright; a value of 1 would not reach even Bronze by the goals of the rows.
    EXPECT_EQ(Entry(Type::InviteFriend).currentTierType, Tier::Gold);
    EXPECT_FLOAT_EQ(Entry(Type::InviteFriend).progress, 1.0f);
    EXPECT_TRUE(Entry(Type::InviteFriend).isIndicatorActive);

    service.AchievementsData().DisableAchievementIndicator(Type::InviteFriend);
    // Both flags are cleared by hand so that a second grant would show up by raising them again.
    service.AchievementsData().isIndicatorActive = false;
    service.InviteFriendListener();
    EXPECT_FALSE(Entry(Type::InviteFriend).isIndicatorActive);
    EXPECT_FALSE(service.AchievementsData().isIndicatorActive);
}

TEST_F(AchievementServiceTest, AMergeWithoutARowFailsBeforeAnythingIsSaved) {
    // The rows go after the service has received them, so the merge finds no goal for its type.
    Runtime::World::Current().DestroyImmediate(rows);
    AchievementsGameData game;
    game.IncreaseValue(Type::FieldHouse);
    EXPECT_THROW(service.CollectIncreaseData(game.IncreaseData), Runtime::KeyNotFoundError);
    EXPECT_TRUE(files->empty());
}

TEST_F(AchievementServiceTest, TheTableSurvivesASaveAndALoad) {
    AchievementsGameData game;
    game.IncreaseValue(Type::FieldForest);
    service.CollectIncreaseData(game.IncreaseData);
    service.SaveData();
    // A blank table replaces the one in memory, so the 1 below can only come from the load.
    service.AchievementsData() = Table();
    service.LoadData();
    EXPECT_EQ(Entry(Type::FieldForest).value, 1);
}

}  // namespace
