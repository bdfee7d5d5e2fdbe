// Asks the renderer for a depth texture of the camera on the same scene object (effects
// such as soft water edges read it). Add it next to the Camera.
#pragma once

#include "Runtime/Rendering/Camera.h"
#include "Runtime/Scene/Component.h"

namespace Utils {

class CameraDepth : public Runtime::Component {
public:
    void OnCreated() override;
    Runtime::Camera* TargetCamera() const { return camera; }

private:
    Runtime::Camera* camera = nullptr;
};

}  // namespace Utils
