#include "Utils/CameraDepth.h"

#include "Runtime/Core/Log.h"
#include "Runtime/Scene/SceneObject.h"

namespace Utils {

void CameraDepth::OnCreated() {
    camera = Owner().GetComponent<Runtime::Camera>();
    if (!camera) {
        Runtime::Log::Error("{0} needs a Camera on its object", *this);
        return;
    }
    // Keeps whatever other texture modes were already asked for.
    camera->depthTextureMode |= Runtime::DepthTextureDepth;
}

}  // namespace Utils
