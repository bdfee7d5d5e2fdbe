// The size of the screen (or window) in pixels, set by the backend.
#pragma once

namespace Runtime {

class Screen {
public:
    static int Width() { return width; }
    static int Height() { return height; }
    static void SetSize(int w, int h) {
        width = w > 0 ? w : 1;
        height = h > 0 ? h : 1;
    }

private:
    inline static int width = 1280;
    inline static int height = 720;
};

}  // namespace Runtime
