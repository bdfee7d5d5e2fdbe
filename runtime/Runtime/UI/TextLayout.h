// Lays a text out in a box: decodes UTF-8, breaks lines at "\n" and, when wrapping, at
// spaces to fit the width (a word wider than the box breaks between letters), then aligns
// the lines horizontally and the block vertically. Positions are pixels from the box's
// bottom-left corner, y up; each glyph stands on its baseline point. The layout keeps its
// buffers, so laying out again allocates nothing once they are large enough.
//
//   Runtime::TextLayout layout;
//   layout.Layout(*font, "Привет, мир", 32, {200, 80}, {}, true, 1);
//   for (const PlacedGlyph& g : layout.Glyphs()) ...   // layout.Size(): the block's extent
#pragma once

#include <string_view>
#include <vector>

#include "Runtime/Core/Math.h"
#include "Runtime/UI/Text.h"

namespace Runtime {

class Font;

struct PlacedGlyph {
    int glyph = 0;
    Vector2 origin{0};  // on the baseline
};

struct TextLine {
    std::size_t first = 0, count = 0;  // its glyphs
    float width = 0;
    float baseline = 0;  // y
};

class TextLayout {
public:
    void Layout(const Font& font, std::string_view text, float pixelHeight, Vector2 box,
                TextAlignment alignment, bool wrap, float lineSpacing);

    const std::vector<PlacedGlyph>& Glyphs() const { return glyphs; }
    const std::vector<TextLine>& Lines() const { return lines; }
    // The widest line and the height of the block of lines.
    Vector2 Size() const { return size; }

    // The code points of UTF-8 text; a malformed byte reads as U+FFFD.
    static void Decode(std::string_view text, std::vector<char32_t>& out);

private:
    void BreakLines(const Font& font, float pixelHeight, float width, bool wrap);

    std::vector<char32_t> codePoints;
    std::vector<int> glyphIndices;
    std::vector<float> advances;  // of each code point, kerning with the next included
    std::vector<PlacedGlyph> glyphs;
    std::vector<TextLine> lines;
    Vector2 size{0};
};

}  // namespace Runtime
