// The renderer seam: draws the active cameras' view of the loaded scenes once a frame.
// A backend installs its own with Application::SetRenderer; the default draws nothing.
#pragma once

namespace Runtime {

class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void Render() {}
};

}  // namespace Runtime
