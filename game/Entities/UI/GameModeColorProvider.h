// Paints interface elements in the current game mode's colour when it starts: for each
// target, its image if it has one, else its text label; a target with neither, or one
// that is gone, is skipped.
#pragma once

#include <vector>

#include "Runtime/Scene/Component.h"
#include "Runtime/Scene/Object.h"
#include "Runtime/Scene/SceneObject.h"

namespace Entities::UI {

class GameModeColorProvider : public Runtime::Component {
public:
    void OnStarted() override;

    // Authored.
    std::vector<Runtime::Ref<Runtime::SceneObject>> targets;
};

}  // namespace Entities::UI
