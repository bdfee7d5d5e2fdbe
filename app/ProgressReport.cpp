/*
 * Copies the achievement and statistic data out of their services, and turns the difference
 * between two such copies into printable lines. The later copy is the one asked and the earlier
 * one is passed in; achievements come first, then statistics.
 */
#include "ProgressReport.h"

#include "Services/AchievementService.h"
#include "Services/StatisticService.h"

namespace App {
namespace {

const char* TierName(Systems::AchievementSystem::AchievementTierType tier) {
    static constexpr const char* Names[] = {"Locked", "Bronze", "Silver", "Gold"};
    // The tier's value is the index, unchecked, so the names must stay in the enum's order and a
    // new tier needs a name here.
    return Names[static_cast<int>(tier)];
}

}  // namespace

ProgressReport ProgressReport::Take() {
    ProgressReport report;
    report.achievements = Services::AchievementService::Instance().AchievementsData();
    report.statistics = Services::StatisticService::Instance().StatisticData();
    return report;
}

std::vector<std::string> ProgressReport::ChangesSince(const ProgressReport& before) const {
    std::vector<std::string> lines;
    for (const auto& [type, entry] : achievements.Data) {
        const auto& old = before.achievements.Get(type);
        // Only the tier decides: a value that moved within the same tier gives no line.
        if (entry.currentTierType == old.currentTierType) continue;
        lines.push_back(std::string("Achievement ") +
                        Systems::AchievementSystem::AchievementTypeName(type) + ": " +
                        TierName(old.currentTierType) + " -> " + TierName(entry.currentTierType) +
                        " (value " + std::to_string(entry.value) + ")");
    }
    for (const auto& [type, value] : statistics.Data) {
        const std::uint32_t old = before.statistics.Get(type);
        if (value == old) continue;
        lines.push_back(std::string("Statistic ") +
                        Systems::StatisticSystem::StatisticTypeName(type) + ": " +
                        std::to_string(old) + " -> " + std::to_string(value));
    }
    return lines;
}

}  // namespace App
