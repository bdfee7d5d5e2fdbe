// A frame-rate label for development: unless `showFrameRate` is set it removes its own
// scene node when it starts, so a shipped scene carries it switched off; set, it shows
// "{0} FPS" every frame with the whole frames per second of the unscaled frame time.
//   auto& fps = label.AddComponent<FPSDisplay>();  fps.displayText = &text;
#pragma once

#include "Runtime/Scene/Component.h"
#include "Runtime/Scene/Object.h"
#include "Runtime/UI/Text.h"

namespace Entities::UI {

class FPSDisplay : public Runtime::Component {
public:
    void OnStarted() override;
    void Update() override;

    // Authored.
    Runtime::Ref<Runtime::Text> displayText;
    bool showFrameRate = false;
};

}  // namespace Entities::UI
