// A full-screen effect on a camera: after the camera's view is drawn, the renderer copies
// the frame to the screen through `material`, whose shader reads the frame ("_MainTex") and,
// when the camera asks for it, its depth. Without a material the frame is copied as it is.
//   camera.Owner().AddComponent<Runtime::ScreenEffect>().material = vignette;
#pragma once

#include <memory>

#include "Runtime/Rendering/Material.h"
#include "Runtime/Scene/Component.h"

namespace Runtime {

class ScreenEffect : public Component {
public:
    std::shared_ptr<Material> material;
};

}  // namespace Runtime
