/*
 * Checks at construction that the pixel array matches the stated size.
 */
#include "Runtime/Rendering/Texture.h"

#include "Runtime/Core/Errors.h"

namespace Runtime {

Texture::Texture(std::string name, int width, int height, std::vector<std::uint8_t> pixels,
                 bool smooth)
    : name(std::move(name)),
      width(width),
      height(height),
      pixels(std::move(pixels)),
      smooth(smooth) {
    // A 64x64 texture needs 16384 bytes. The sign is tested first because a negative size would
    // turn huge in the cast, and casting before multiplying avoids int overflow.
    if (width <= 0 || height <= 0 ||
        this->pixels.size() !=
            static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)
        throw InvalidOperationError("Texture " + this->name + " does not hold " +
                                    std::to_string(width) + "x" + std::to_string(height) +
                                    " RGBA pixels");
}

}  // namespace Runtime
