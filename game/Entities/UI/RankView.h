// Shows a leaderboard rank in a text label through a format ("#{0}" unless authored), so a
// rank of 3 reads "#3".
#pragma once

#include <cstdint>
#include <string>

#include "Runtime/Scene/Component.h"
#include "Runtime/UI/Text.h"

namespace Entities::UI {

class RankView : public Runtime::Component {
public:
    void OnRankChanged(std::int32_t rank);

    // Authored.
    Runtime::Text* label = nullptr;
    std::string format = "#{0}";
};

}  // namespace Entities::UI
