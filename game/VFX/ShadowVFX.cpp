/*
 * Gives the effect a material with its shader unless one is already set.
 */
#include "VFX/ShadowVFX.h"

#include <memory>

namespace VFX {

void ShadowVFX::OnCreated() {
    if (material) return;
    material = std::make_shared<Runtime::Material>("ShadowShader");
    material->SetShader(ShaderName);
}

}  // namespace VFX
