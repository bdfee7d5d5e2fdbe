// The score of the running game: read it, or add points (with or without the place where
// they were earned, which the floating score text shows).
#pragma once

#include <cstdint>

#include "Systems/ScoreSystem/AddScoreEvent.h"

class IScoreSystem {
public:
    virtual ~IScoreSystem() = default;
    virtual std::uint32_t Score() const = 0;
    virtual void AddScore(std::uint32_t amount) = 0;
    virtual void AddScore(const AddScoreEvent::Payload& payload) = 0;
};
