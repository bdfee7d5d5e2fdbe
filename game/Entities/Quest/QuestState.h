// Where a tile's quest stands: None on ordinary tiles; Active from the quest tile's
// creation until the region is large enough (Completed) or can no longer grow (Failed).
#pragma once

#include <cstdint>

enum class QuestState : std::int32_t {
    None = 0,
    Active = 1,
    Completed = 2,
    Failed = 3,
};
