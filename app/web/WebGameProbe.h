// What the page can ask the running game (the browser tests do): the loaded scene, the frame
// count and the mean cost of a frame's step, the camera's place and whether it is the touch
// camera, the board's tiles (point and rotation), the offered free slots and the preview
// tile, each with its point on screen (canvas pixels from the bottom left), and the score,
// as one JSON text. Exported to the page as Module._HexscapeProbe (read it with
// UTF8ToString).
#pragma once

#include <string>

namespace App {

class WebGameProbe {
public:
    static std::string Report();
    // The time one frame's step took.
    static void FrameTook(double milliseconds);

private:
    inline static double frameMilliseconds = 0;
};

}  // namespace App
