// The browser platform: the window backend's GLFW window on the page's canvas (WebGL2
// through Emscripten), its GL renderer and OpenAL audio, with the page's own pieces: the
// canvas filling the page, touches, sound that starts at the player's first gesture, the
// page's visibility as the application's pause (and the sound's), addresses opened in a new
// tab. The player's files live in WebStorage.
//   std::string error;
//   if (!WebPlatform::Install(error)) ...show error...;
//   each frame: WebPlatform::BeforeFrame(); Runtime::FrameLoop::Step(dt);
#pragma once

#include <string>

#include "glfw_gl/GlfwPlatform.h"

namespace Backends {

class WebPlatform {
public:
    // Null, with `error` set, when the page cannot give a WebGL2 context.
    static GlfwPlatform* Install(std::string& error);
    // Hands the frame's touches to the input.
    static void BeforeFrame();
};

}  // namespace Backends
