// What the page can ask the running game (the browser tests do): the loaded scene, the frame
// count, the board's tiles (point and rotation), the offered free slots and the preview tile,
// each with its point on screen (canvas pixels from the bottom left), and the score, as one
// JSON text. Exported to the page as Module._HexscapeProbe (read it with UTF8ToString).
#pragma once

#include <string>

namespace App {

class WebGameProbe {
public:
    static std::string Report();
};

}  // namespace App
