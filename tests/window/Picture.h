// A screenshot of a window test as loaded back from its PNG file, with the share of pixels
// around a screen point that pass a test (origin bottom left, as the camera gives it).
//   const Picture shot(folder / "end.png");   shot.ShareUnlike(OnScreen(tile), 6, Sky());
#pragma once

#include <stb_image.h>

#include <filesystem>
#include <memory>

#include "Runtime/Core/Math.h"

class Picture {
public:
    explicit Picture(const std::filesystem::path& file) {
        pixels.reset(stbi_load(file.c_str(), &width, &height, &channels, 3));
    }
    bool Loaded() const { return pixels != nullptr; }
    int Width() const { return width; }
    int Height() const { return height; }
    Runtime::Vector3 At(int x, int y) const {
        const unsigned char* p = pixels.get() + (static_cast<std::size_t>(y) * width + x) * 3;
        return Runtime::Vector3(p[0], p[1], p[2]);
    }
    // The share of pixels within `radius` of a screen point (origin bottom left, as the
    // camera gives it) whose colour lies further than `apart` from `color`.
    float ShareUnlike(const Runtime::Vector3& screen, int radius, const Runtime::Vector3& color,
                      float apart = 30) const {
        return Share(screen, radius, [&](const Runtime::Vector3& pixel) {
            return glm::distance(pixel, color) > apart;
        });
    }
    template <typename Test>
    float Share(const Runtime::Vector3& screen, int radius, Test test) const {
        int matching = 0, all = 0;
        const int cx = static_cast<int>(screen.x), cy = height - 1 - static_cast<int>(screen.y);
        for (int y = cy - radius; y <= cy + radius; ++y)
            for (int x = cx - radius; x <= cx + radius; ++x) {
                if (x < 0 || y < 0 || x >= width || y >= height) continue;
                ++all;
                if (test(At(x, y))) ++matching;
            }
        return all ? static_cast<float>(matching) / static_cast<float>(all) : 0;
    }

private:
    struct Free {
        void operator()(unsigned char* p) const { stbi_image_free(p); }
    };
    std::unique_ptr<unsigned char, Free> pixels;
    int width = 0, height = 0, channels = 0;
};
