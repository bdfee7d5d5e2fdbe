/*
 * Serves glyphs from a map keyed by font and index. On a miss, Get renders the glyph's distance
 * field, packs it, copies it into the image and widens the dirty row range that the renderer reads
 * and then clears.
 */
#include "Runtime/UI/GlyphAtlas.h"

#include <algorithm>

#include "Runtime/Core/Log.h"
#include "Runtime/UI/Font.h"

namespace Runtime {

GlyphAtlas::GlyphAtlas(int size)
    : size(size), pixels(static_cast<std::size_t>(size) * size, 0), packer(size, size, 1) {}

const AtlasGlyph* GlyphAtlas::Get(const Font& font, int glyph) {
    // The shift leaves the low 20 bits to the glyph index. The key holds the Font object's
    // address, so two Font objects never share entries by having equal names.
    const std::uint64_t key =
        (static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(&font)) << 20) ^
        static_cast<std::uint64_t>(glyph);
    if (auto known = glyphs.find(key); known != glyphs.end()) return &known->second;

    const GlyphBitmap bitmap = font.RenderDistance(glyph, BaseSize, Padding);
    AtlasGlyph placed;
    if (bitmap.width > 0 && bitmap.height > 0) {
        const auto spot = packer.Place(bitmap.width, bitmap.height);
        // A glyph that finds no room is not stored: each later request renders it and tries to
        // place it again.
        if (!spot) {
            if (!reportedFull) Log::Error("The glyph atlas is full: some letters are not drawn");
            reportedFull = true;
            return nullptr;
        }
        // The bitmap's rows run top to bottom; the atlas's bottom to top.
        for (int row = 0; row < bitmap.height; ++row)
            std::copy_n(&bitmap.pixels[static_cast<std::size_t>(row) * bitmap.width], bitmap.width,
                        &pixels[static_cast<std::size_t>(spot->y + bitmap.height - 1 - row) * size +
                                spot->x]);
        const float s = static_cast<float>(size);
        placed.uvMin = Vector2(spot->x, spot->y) / s;
        placed.uvMax = Vector2(spot->x + bitmap.width, spot->y + bitmap.height) / s;
        // Bitmap offsets count downwards, the quad's upwards: offsetY -30 with height 40 puts the
        // quad's bottom at -10, below the baseline.
        placed.offset = {static_cast<float>(bitmap.offsetX),
                         -static_cast<float>(bitmap.offsetY + bitmap.height)};
        placed.size = {static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)};
        placed.empty = false;
        // A clean atlas has dirtyBegin at 0, so taking the minimum then would mark every row from
        // the bottom up.
        dirtyBegin = IsDirty() ? std::min(dirtyBegin, spot->y) : spot->y;
        dirtyEnd = std::max(dirtyEnd, spot->y + bitmap.height);
    }
    // Map nodes do not move when the table grows, so the pointer stays valid while the atlas
    // lives.
    return &glyphs.emplace(key, placed).first->second;
}

}  // namespace Runtime
