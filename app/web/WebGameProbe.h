// What the page can ask the running game (the browser tests do): the loaded scene, the frame
// count and the median cost of a frame's step over the last 120 frames, the camera's place and
// whether it is the touch camera, the board's tiles (point and rotation), the offered free slots
// and the preview tile, each with its point on screen (canvas pixels from the bottom left), the
// screen rectangle of the pending strip's models, the score, and the sound (the audio context's
// state and seconds played, the sources playing), as one JSON text. Exported to the page as
// Module._HexscapeProbe (read it with UTF8ToString); Module._HexscapeGrowBoard(n) grows a Classic
// board to n tiles for measurements (App::CompactBoard).
#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace App {

class WebGameProbe {
public:
    static std::string Report();
    // The time one frame's step took.
    static void FrameTook(double milliseconds);

private:
    static constexpr std::size_t FramesKept = 120;
    static double MedianFrame();
    inline static std::array<double, FramesKept> recentFrames{};
    inline static std::size_t nextFrame = 0;
};

}  // namespace App
