// The Blitz reward of a completed quest: whole seconds for the clock.
#pragma once

#include <cstdint>

class BlitzQuestReward {
public:
    explicit BlitzQuestReward(std::int32_t timeReward) : timeReward(timeReward) {}
    std::int32_t TimeReward() const { return timeReward; }

private:
    std::int32_t timeReward;
};
