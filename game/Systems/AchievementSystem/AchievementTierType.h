// The tiers an achievement climbs, compared by number; a tier never goes down.
#pragma once

#include <cstdint>

namespace Systems::AchievementSystem {

enum class AchievementTierType : std::int32_t { Locked = 0, Bronze = 1, Silver = 2, Gold = 3 };

}  // namespace Systems::AchievementSystem
