// The browser's touches as the runtime's touches: the canvas's touch events (Emscripten's
// HTML5 callbacks) are kept per finger and handed to Runtime::Input once a frame, each with
// the phase it had in that frame, in canvas pixels from the bottom left. The touches never
// also reach the game as the mouse.
//   WebTouchInput::Attach();        // once the window is open
//   WebTouchInput::Publish();       // at the start of every frame
#pragma once

namespace Backends {

class WebTouchInput {
public:
    static void Attach();
    static void Publish();
};

}  // namespace Backends
