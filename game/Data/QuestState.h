// Where a tile's quest stands: None on ordinary tiles; Active from the quest tile's
// creation until the region is large enough (Completed) or can no longer grow (Failed).
// Saved games store it under its own name, as a 32-bit value.
#pragma once

#include <cstdint>
#include <string_view>

#include "Utils/Serialization/RecordTraits.h"

enum class QuestState : std::int32_t {
    None = 0,
    Active = 1,
    Completed = 2,
    Failed = 3,
};

template <>
struct Utils::Serialization::EnumName<QuestState> {
    static constexpr std::string_view value = "QuestState";
};
