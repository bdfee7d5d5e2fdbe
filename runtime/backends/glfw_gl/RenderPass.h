// A pass that the GL renderer runs after it has drawn the scene, in the order the passes
// were added (the interface first, then overlays such as the frame-rate display). A pass
// draws into the bound framebuffer and leaves depth testing off and blending as it found it.
//   renderer.AddPass(std::make_unique<GlInterfacePass>());
#pragma once

namespace Backends {

// The framebuffer a frame is drawn into: its size in pixels and the ratio of pixels to
// the window's screen coordinates (2 on a high-density screen).
struct FrameTarget {
    int width = 0;
    int height = 0;
    float contentScale = 1;
};

class RenderPass {
public:
    virtual ~RenderPass() = default;
    virtual void Draw(const FrameTarget& target) = 0;
};

}  // namespace Backends
