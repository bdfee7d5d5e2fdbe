/*
 * Wraps stb_truetype: Open loads the whole file and prepares the font, the constructor reads the
 * vertical metrics, and the other methods query the prepared data. Results in font units are
 * multiplied by Scale to become pixels.
 */
#include "Runtime/UI/Font.h"

#include <stb/stb_truetype.h>

#include <fstream>
#include <iterator>

namespace Runtime {

// `info` points into the bytes of `file`, so the two live together and `file` must not change once
// the font is initialised.
struct Font::Data {
    std::vector<unsigned char> file;
    stbtt_fontinfo info{};
};

std::unique_ptr<Font> Font::Open(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return nullptr;
    auto data = std::make_unique<Data>();
    data->file.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    const int offset = stbtt_GetFontOffsetForIndex(data->file.data(), 0);
    if (data->file.size() < 12 || offset < 0 ||
        !stbtt_InitFont(&data->info, data->file.data(), offset))
        return nullptr;
    return std::unique_ptr<Font>(new Font(std::move(data)));
}

Font::Font(std::unique_ptr<Data> owned) : data(std::move(owned)) {
    stbtt_GetFontVMetrics(&data->info, &ascent, &descent, &lineGap);
}

// Defined here, where Data is complete, as unique_ptr needs to delete it.
Font::~Font() = default;

// The height divided by ascent minus descent: 24 pixels over 2400 font units give 0.01.
float Font::Scale(float pixelHeight) const {
    return stbtt_ScaleForPixelHeight(&data->info, pixelHeight);
}

int Font::GlyphIndex(char32_t codePoint) const {
    return stbtt_FindGlyphIndex(&data->info, static_cast<int>(codePoint));
}

float Font::Advance(int glyph, float pixelHeight) const {
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&data->info, glyph, &advance, &bearing);
    return static_cast<float>(advance) * Scale(pixelHeight);
}

float Font::Kerning(int glyph, int next, float pixelHeight) const {
    return static_cast<float>(stbtt_GetGlyphKernAdvance(&data->info, glyph, next)) *
           Scale(pixelHeight);
}

GlyphBitmap Font::RenderDistance(int glyph, float pixelHeight, int padding) const {
    GlyphBitmap bitmap;
    // 128 on the outline, falling to 0 `padding` pixels outside it.
    const float perPixel = 128.0f / static_cast<float>(padding);
    unsigned char* pixels =
        stbtt_GetGlyphSDF(&data->info, Scale(pixelHeight), glyph, padding, 128, perPixel,
                          &bitmap.width, &bitmap.height, &bitmap.offsetX, &bitmap.offsetY);
    if (!pixels) return {};
    // Copied so that the library's own buffer can be released at once.
    bitmap.pixels.assign(pixels, pixels + bitmap.width * bitmap.height);
    stbtt_FreeSDF(pixels, nullptr);
    return bitmap;
}

}  // namespace Runtime
