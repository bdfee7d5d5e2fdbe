// The glyphs that text has shown so far, as signed-distance bitmaps packed into one
// single-channel image that the renderer keeps as a texture. Glyphs are rendered once, at
// one base size, on first use; drawing scales them to any size with sharp edges. The
// image's changed rows are reported so that the renderer uploads only those.
//
//   const Runtime::AtlasGlyph* g = glyphs.Get(*font, glyphIndex);   // null: atlas full
//   if (glyphs.IsDirty()) { upload rows glyphs.DirtyRows(); glyphs.ClearDirty(); }
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "Runtime/Core/Math.h"
#include "Runtime/UI/ShelfPacker.h"

namespace Runtime {

class Font;

struct AtlasGlyph {
    // The bitmap's place in the atlas, 0..1, origin bottom-left.
    Vector2 uvMin{0}, uvMax{0};
    // The quad relative to the glyph's baseline origin, y up, in pixels at BaseSize.
    Vector2 offset{0}, size{0};
    bool empty = true;  // no outline (a space): nothing to draw
};

class GlyphAtlas {
public:
    static constexpr float BaseSize = 40;
    // Pixels of distance field around each glyph (at BaseSize).
    static constexpr int Padding = 5;

    explicit GlyphAtlas(int size = 1024);

    // The glyph, rendered into the atlas on first use; null once the atlas is full (logged
    // once).
    const AtlasGlyph* Get(const Font& font, int glyph);

    int Size() const { return size; }
    const std::vector<std::uint8_t>& Pixels() const { return pixels; }  // bottom row first
    bool IsDirty() const { return dirtyEnd > dirtyBegin; }
    // The rows changed since ClearDirty: [first, second).
    std::pair<int, int> DirtyRows() const { return {dirtyBegin, dirtyEnd}; }
    void ClearDirty() { dirtyBegin = dirtyEnd = 0; }

private:
    int size;
    std::vector<std::uint8_t> pixels;
    ShelfPacker packer;
    std::unordered_map<std::uint64_t, AtlasGlyph> glyphs;
    int dirtyBegin = 0, dirtyEnd = 0;
    bool reportedFull = false;
};

}  // namespace Runtime
