// Sets the application's target frame rate to 90 frames per second when it starts.
#pragma once

#include "Runtime/Scene/Component.h"

namespace Core {

class FrameRateSetter : public Runtime::Component {
public:
    static constexpr int TargetFrameRate = 90;
    void OnStarted() override;
};

}  // namespace Core
