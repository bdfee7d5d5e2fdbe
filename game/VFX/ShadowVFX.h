// The shadow effect of the board camera: a full-screen pass that copies each drawn frame to
// the screen through a material of the shader "VFX/ShadowShader", which darkens where
// objects meet the ground (read from the camera's depth), so that they sit on it.
// Put it on the camera's object beside a CameraDepth.
//   camera.Owner().AddComponent<VFX::ShadowVFX>();
#pragma once

#include "Runtime/Rendering/ScreenEffect.h"

namespace VFX {

class ShadowVFX : public Runtime::ScreenEffect {
public:
    static constexpr const char* ShaderName = "VFX/ShadowShader";
    // Makes the material from the shader when none was authored.
    void OnCreated() override;
};

}  // namespace VFX
