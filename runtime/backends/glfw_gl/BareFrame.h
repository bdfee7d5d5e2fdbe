// The smallest start a window can have: GLFW opens a 1280x720 window with an OpenGL 3.3
// context, clears one frame, shows it, waits for the GPU and closes. The start-up benchmark
// holds the game's own start against it.
//   bool shown = Backends::ShowBareFrame();
#pragma once

namespace Backends {

bool ShowBareFrame();

}  // namespace Backends
