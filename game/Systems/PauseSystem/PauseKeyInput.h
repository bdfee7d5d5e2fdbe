// The desktop's pause key: Escape pauses the game (which brings up the pause panel, or the
// game-over panel once the game is over) and, while the game is paused, resumes it.
//   canvas.AddComponent<PauseKeyInput>();   // in a scene with a PauseSystem
#pragma once

#include "Runtime/Scene/Component.h"

class PauseKeyInput : public Runtime::Component {
public:
    void Update() override;
};
