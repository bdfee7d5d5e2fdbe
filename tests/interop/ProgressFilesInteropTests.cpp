// The achievements and statistics files read and written by the platform's own serializer
// as Mono ships it, both ways.
#include <gtest/gtest.h>

#include "Data/Achievements/AllAchievementsData.h"
#include "Data/Statistics/StatisticData.h"
#include "MonoPeer.h"

namespace {

using Systems::AchievementSystem::AchievementTierType;
using Systems::AchievementSystem::AchievementType;
using Systems::StatisticSystem::StatisticType;

// FieldFarm is left part way and InviteFriend complete, so the comparison covers two tiers, a
// fractional and a whole progress, and a changed indicator.
TEST(ProgressFilesInteropTest, TheAchievementsTableMatchesMonos) {
    Data::Achievements::AllAchievementsData table;
    table.isIndicatorActive = true;
    table.IncreaseValue(AchievementType::FieldFarm, 140);
    table.SetTierType(AchievementType::FieldFarm, AchievementTierType::Bronze);
    // This fraction has no exact binary form, so a float that lost bits on the way would show up.
    table.SetProgress(AchievementType::FieldFarm, 0.04444444f);
    table.SetValue(AchievementType::InviteFriend, 1);
    table.SetProgress(AchievementType::InviteFriend, 1.0f);
    table.SetTierType(AchievementType::InviteFriend, AchievementTierType::Gold);
    table.DisableAchievementIndicator(AchievementType::InviteFriend);
    ExpectSameInMono("achievements", table);
}

// The six values differ from one another, so two statistics swapped in the file cannot compare as
// equal.
TEST(ProgressFilesInteropTest, TheStatisticsTableMatchesMonos) {
    Data::Statistics::StatisticData table;
    table.TryToSetValue(StatisticType::BlitzMaxHexes, 53);
    table.TryToSetValue(StatisticType::BlitzMaxScore, 960);
    table.TryToSetValue(StatisticType::BlitzPlayedGames, 2);
    table.TryToSetValue(StatisticType::ClassicMaxHexes, 41);
    // This is 2^32 - 1, the largest 32-bit unsigned value; read as a signed 32-bit number it would
    // turn into -1.
    table.TryToSetValue(StatisticType::ClassicMaxScore, 4294967295u);
    table.TryToSetValue(StatisticType::ClassicPlayedGames, 7);
    ExpectSameInMono("statistics", table);
}

}  // namespace
