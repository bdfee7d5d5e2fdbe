// A TrueType font read from a file (stb_truetype): vertical metrics, glyphs by code point,
// advances with kerning, and glyph shapes as signed-distance bitmaps for the renderer.
// Sizes are pixel heights (the font's ascent minus its descent). FontLibrary finds fonts
// by name; use this class directly only for a file of your own.
//
//   auto font = Runtime::Font::Open("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
//   float width = font->Advance(font->GlyphIndex(U'Ж'), 32);
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Runtime {

// A glyph drawn as a signed distance: 8-bit values, 128 on the outline, larger inside.
struct GlyphBitmap {
    int width = 0, height = 0;
    // Offset of the bitmap's top-left corner from the glyph's origin on the baseline, in
    // pixels, y down (as the font's own coordinates have it).
    int offsetX = 0, offsetY = 0;
    std::vector<std::uint8_t> pixels;  // rows top to bottom
};

class Font {
public:
    // The font in the file, or null when the file is missing or not a font.
    static std::unique_ptr<Font> Open(const std::string& path);
    ~Font();

    // Metrics at a pixel height: ascent above the baseline (positive), descent below it
    // (positive), the gap between lines.
    float Ascent(float pixelHeight) const { return ascent * Scale(pixelHeight); }
    float Descent(float pixelHeight) const { return -descent * Scale(pixelHeight); }
    float LineHeight(float pixelHeight) const {
        return (ascent - descent + lineGap) * Scale(pixelHeight);
    }
    // 0 for a code point the font has no glyph for (its "missing" glyph).
    int GlyphIndex(char32_t codePoint) const;
    bool HasGlyph(char32_t codePoint) const { return GlyphIndex(codePoint) != 0; }
    float Advance(int glyph, float pixelHeight) const;
    float Kerning(int glyph, int next, float pixelHeight) const;
    // The glyph's outline as a distance bitmap at that height, `padding` pixels of distance
    // around it; empty for a glyph without outline (a space).
    GlyphBitmap RenderDistance(int glyph, float pixelHeight, int padding) const;

private:
    struct Data;
    explicit Font(std::unique_ptr<Data> data);
    float Scale(float pixelHeight) const;

    std::unique_ptr<Data> data;
    int ascent = 0, descent = 0, lineGap = 0;  // font units; descent is negative
};

}  // namespace Runtime
