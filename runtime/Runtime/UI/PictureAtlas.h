// The pictures that interface images show, drawn by code at start-up and packed into one
// RGBA image that the renderer keeps as a single texture. Content registers a drawing per
// picture name (Image::picture, RawImage::texture); Build paints them all and packs them.
// A picture may say how an image's "_Progress" fills it (a ring fills around, a bar
// from the left). "White", a plain square, is always there for untextured elements.
//
//   auto& atlas = Runtime::PictureAtlas::Instance();
//   atlas.Register("Icons/Ring", 128, 128, [](Runtime::Painter& p) { p.Ring(...); },
//                  Runtime::PictureFill::Radial);
//   atlas.Build();   const Runtime::AtlasPicture* ring = atlas.Find("Icons/Ring");
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Runtime/UI/Painter.h"
#include "Runtime/UI/RawImage.h"

namespace Runtime {

// How a material's "_Progress" (0 to 1) shows on a picture; None: it does not. Radial fills
// clockwise from the top, RadialCounterClockwise the other way (as a clock hand turned by a
// positive angle moves); Horizontal from the left.
enum class PictureFill { None, Radial, Horizontal, RadialCounterClockwise };

// Pixels at a picture's edges that a sliced image keeps at their size while the middle
// stretches (rounded corners of buttons and panels).
struct PictureBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
};

struct AtlasPicture {
    int x = 0, y = 0, width = 0, height = 0;  // pixels in the atlas, origin bottom-left
    TextureRect uv;                           // the same in 0..1 of the atlas
    PictureFill fill = PictureFill::None;
    PictureBorder border;
};

class PictureAtlas {
public:
    using Drawing = std::function<void(Painter&)>;

    // The process-wide atlas that the renderer draws from.
    static PictureAtlas& Instance();
    static constexpr const char* White = "White";

    // An atlas of its own (for tests and tools), `width` pixels wide; it holds "White".
    explicit PictureAtlas(int width = 1024);

    // Adds or replaces a drawing; it is painted at the next Build.
    void Register(const std::string& name, int width, int height, Drawing drawing,
                  PictureFill fill = PictureFill::None, PictureBorder border = {});
    bool IsRegistered(const std::string& name) const { return drawings.contains(name); }
    std::vector<std::string> Names() const;

    // Paints every drawing and packs the pictures into the atlas image (which grows in
    // height as needed). Version() changes with every build.
    void Build();
    // The packed picture, or null for a name that was not registered before the last Build.
    const AtlasPicture* Find(const std::string& name) const;

    int Width() const { return width; }
    int Height() const { return height; }
    const std::vector<std::uint8_t>& Pixels() const { return pixels; }  // RGBA, bottom row first
    int Version() const { return version; }

private:
    struct Entry {
        int width = 0, height = 0;
        Drawing drawing;
        PictureFill fill = PictureFill::None;
        PictureBorder border;
    };
    std::map<std::string, Entry> drawings;
    std::map<std::string, AtlasPicture> packed;
    int width, height = 0;
    std::vector<std::uint8_t> pixels;
    int version = 0;
};

}  // namespace Runtime
