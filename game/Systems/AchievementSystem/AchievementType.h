// The eighteen achievements, and the three that each section kind advances: placing a tile
// with the section (Field...), completing a quest of it (Quest...) and the best region of
// it (Build...). Kinds: counts, bests, the one-off InviteFriend and the aggregate Handyman.
#pragma once

#include <cstdint>

#include "Definitions/SectionType.h"

namespace Systems::AchievementSystem {

enum class AchievementType : std::int32_t {
    FieldFarm = 0,
    FieldHouse = 1,
    FieldForest = 2,
    FieldRiver = 3,
    FieldRoad = 4,
    InviteFriend = 5,
    UniqueCell = 6,
    QuestFarm = 7,
    QuestForest = 8,
    QuestHouse = 9,
    QuestRiver = 10,
    QuestRoad = 11,
    BuildFarm = 12,
    BuildHouse = 13,
    BuildForest = 14,
    BuildRiver = 15,
    BuildRoad = 16,
    Handyman = 17,
};

// The achievement's name as written in the code ("FieldFarm").
const char* AchievementTypeName(AchievementType type);

// The achievement a section kind advances by name (House is FieldHouse, not the number of
// House); a kind outside the five known ones is an OutOfRangeError.
AchievementType FieldAchievement(SectionType section);
AchievementType BuildAchievement(SectionType section);
// The same for completed quests; an unknown kind is an InvalidOperationError
// "Invalid section type".
AchievementType QuestAchievement(SectionType section);

}  // namespace Systems::AchievementSystem
