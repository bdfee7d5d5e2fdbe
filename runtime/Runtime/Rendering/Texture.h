// A picture as data: width, height and rows of RGBA pixels (8 bits each, the first row at
// the bottom), and whether it is sampled smoothly or by nearest pixel. Textures are shared
// read-only by pointer; a backend uploads each once and keeps it as long as it lives.
//   auto noise = std::make_shared<Runtime::Texture>("Noise", 64, 64, pixels);
//   material.SetTexture("_MainTex", noise);
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Runtime {

class Texture {
public:
    // Pixels hold width * height * 4 bytes; fewer or more is an invalid-operation error.
    Texture(std::string name, int width, int height, std::vector<std::uint8_t> pixels,
            bool smooth = true);

    const std::string& Name() const { return name; }
    std::string ToString() const { return name; }
    int Width() const { return width; }
    int Height() const { return height; }
    const std::vector<std::uint8_t>& Pixels() const { return pixels; }
    bool Smooth() const { return smooth; }

private:
    std::string name;
    int width;
    int height;
    std::vector<std::uint8_t> pixels;
    bool smooth;
};

}  // namespace Runtime
