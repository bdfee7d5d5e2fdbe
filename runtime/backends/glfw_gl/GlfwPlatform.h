// The desktop platform: opens the window and fills every seam of the application with the
// window's own (window and input, the GL renderer, the desktop address handler, the OpenAL
// audio device). Keeps the window and renderer at hand for the runner.
//   std::string error;
//   GlfwPlatform* platform = GlfwPlatform::Install(error);   // null without a display
//   platform->Renderer().Capture("shot.png", error);
#pragma once

#include <string>

#include "glfw_gl/GlRenderer.h"
#include "glfw_gl/GlfwWindow.h"

namespace Backends {

class GlfwPlatform {
public:
    // Null, with `error` set to one line, when no window can be opened. `visible` off keeps
    // the window hidden.
    static GlfwPlatform* Install(std::string& error, bool visible = true);
    // Puts the quiet seams back and closes the window.
    static void Uninstall();

    GlfwWindow& Window() const { return *window; }
    GlRenderer& Renderer() const { return *renderer; }

private:
    GlfwWindow* window = nullptr;
    GlRenderer* renderer = nullptr;
};

}  // namespace Backends
