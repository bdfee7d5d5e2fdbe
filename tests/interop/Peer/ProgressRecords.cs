// The player's progress files as the game writes them: the achievements table and the
// statistics table, with the same full names, fields and entry order as the game's records.
using System;
using System.Collections.Generic;

namespace Systems.AchievementSystem {

[Serializable] public enum AchievementType {
    FieldFarm = 0, FieldHouse = 1, FieldForest = 2, FieldRiver = 3, FieldRoad = 4,
    InviteFriend = 5, UniqueCell = 6, QuestFarm = 7, QuestForest = 8, QuestHouse = 9,
    QuestRiver = 10, QuestRoad = 11, BuildFarm = 12, BuildHouse = 13, BuildForest = 14,
    BuildRiver = 15, BuildRoad = 16, Handyman = 17
}

[Serializable] public enum AchievementTierType { Locked = 0, Bronze = 1, Silver = 2, Gold = 3 }

}

namespace Systems.StatisticSystem {

[Serializable] public enum StatisticType {
    BlitzPlayedGames = 0, BlitzMaxScore = 1, BlitzMaxHexes = 2,
    ClassicPlayedGames = 3, ClassicMaxScore = 4, ClassicMaxHexes = 5
}

}

namespace Data.Achievements {

using Systems.AchievementSystem;

[Serializable] public class AchievementData {
    public int value;
    public float progress;
    public AchievementTierType currentTierType;
    public bool isIndicatorActive;
}

[Serializable] public class AllAchievementsData {
    public bool isIndicatorActive;
    public Dictionary<AchievementType, global::Data.Achievements.AchievementData> Data;
}

}

namespace Data.Statistics {

using Systems.StatisticSystem;

[Serializable] public class StatisticData {
    public Dictionary<StatisticType, uint> Data;
}

}

namespace Tests {

using Systems.AchievementSystem;
using Systems.StatisticSystem;

static class ProgressSamples {
    // A table a few games in: the entries in the game's order, some of them climbed.
    [Sample("achievements")]
    static object MakeAchievements() {
        var table = new global::Data.Achievements.AllAchievementsData { isIndicatorActive = true };
        table.Data = new Dictionary<AchievementType, global::Data.Achievements.AchievementData>();
        foreach (var type in new[] {
                     AchievementType.Handyman, AchievementType.FieldFarm, AchievementType.FieldRoad,
                     AchievementType.FieldHouse, AchievementType.FieldRiver, AchievementType.FieldForest,
                     AchievementType.QuestFarm, AchievementType.QuestForest, AchievementType.QuestHouse,
                     AchievementType.QuestRiver, AchievementType.QuestRoad, AchievementType.BuildFarm,
                     AchievementType.BuildForest, AchievementType.BuildHouse, AchievementType.BuildRiver,
                     AchievementType.BuildRoad, AchievementType.InviteFriend, AchievementType.UniqueCell })
            table.Data[type] = new global::Data.Achievements.AchievementData();
        table.Data[AchievementType.FieldFarm] = new global::Data.Achievements.AchievementData {
            value = 140, progress = 0.04444444f, currentTierType = AchievementTierType.Bronze,
            isIndicatorActive = true };
        table.Data[AchievementType.InviteFriend] = new global::Data.Achievements.AchievementData {
            value = 1, progress = 1.0f, currentTierType = AchievementTierType.Gold };
        return table;
    }

    [Sample("statistics")]
    static object MakeStatistics() {
        var table = new global::Data.Statistics.StatisticData();
        table.Data = new Dictionary<StatisticType, uint> {
            [StatisticType.BlitzMaxHexes] = 53, [StatisticType.BlitzMaxScore] = 960,
            [StatisticType.BlitzPlayedGames] = 2, [StatisticType.ClassicMaxHexes] = 41,
            [StatisticType.ClassicMaxScore] = 4294967295u, [StatisticType.ClassicPlayedGames] = 7 };
        return table;
    }
}

}
