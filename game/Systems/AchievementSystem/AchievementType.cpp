/*
 * Links a section kind to the achievements it advances, and an achievement to its text name. A
 * single table holds one row per known kind; the three lookups read it through Find and differ in
 * the column they return and in the error thrown for a kind without a row.
 */
#include "Systems/AchievementSystem/AchievementType.h"

#include <array>
#include <optional>

#include "Runtime/Core/Errors.h"

namespace Systems::AchievementSystem {
namespace {

struct SectionAchievements {
    SectionType section;
    AchievementType field, quest, build;
};

// Rows are matched by their section value, so their order is free. The columns cannot be derived
// from one another by a fixed offset: FieldHouse is 1 and FieldForest 2, but QuestForest is 8 and
// QuestHouse 9.
constexpr std::array<SectionAchievements, 5> BySection{{
    {SectionType::Farm, AchievementType::FieldFarm, AchievementType::QuestFarm,
     AchievementType::BuildFarm},
    {SectionType::Forest, AchievementType::FieldForest, AchievementType::QuestForest,
     AchievementType::BuildForest},
    {SectionType::House, AchievementType::FieldHouse, AchievementType::QuestHouse,
     AchievementType::BuildHouse},
    {SectionType::River, AchievementType::FieldRiver, AchievementType::QuestRiver,
     AchievementType::BuildRiver},
    {SectionType::Road, AchievementType::FieldRoad, AchievementType::QuestRoad,
     AchievementType::BuildRoad},
}};

std::optional<SectionAchievements> Find(SectionType section) {
    for (const SectionAchievements& entry : BySection)
        if (entry.section == section) return entry;
    return std::nullopt;
}

SectionAchievements FindOrOutOfRange(SectionType section) {
    if (auto found = Find(section)) return *found;
    throw Runtime::OutOfRangeError(
        "Section type " + std::to_string(static_cast<std::int32_t>(section)) + " is out of range");
}

}  // namespace

const char* AchievementTypeName(AchievementType type) {
    // Indexed by the enum's number, so the order must follow AchievementType: QuestForest = 8 is
    // the ninth entry.
    static constexpr const char* Names[] = {
        "FieldFarm",  "FieldHouse", "FieldForest", "FieldRiver", "FieldRoad",  "InviteFriend",
        "UniqueCell", "QuestFarm",  "QuestForest", "QuestHouse", "QuestRiver", "QuestRoad",
        "BuildFarm",  "BuildHouse", "BuildForest", "BuildRiver", "BuildRoad",  "Handyman"};
    // A negative value becomes a huge size_t, so the single upper bound check turns it into
    // "Unknown" too.
    const auto index = static_cast<std::size_t>(type);
    return index < std::size(Names) ? Names[index] : "Unknown";
}

AchievementType FieldAchievement(SectionType section) { return FindOrOutOfRange(section).field; }
AchievementType BuildAchievement(SectionType section) { return FindOrOutOfRange(section).build; }

AchievementType QuestAchievement(SectionType section) {
    if (auto found = Find(section)) return found->quest;
    throw Runtime::InvalidOperationError("Invalid section type");
}

}  // namespace Systems::AchievementSystem
