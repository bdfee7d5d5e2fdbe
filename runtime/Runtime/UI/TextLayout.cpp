/*
 * Turns UTF-8 text into positioned glyphs through buffers that Layout refills on each call. Decode
 * yields code points, glyph indices and advances are built beside them, BreakLines cuts them into
 * lines, and a last loop gives each glyph its origin. One index means the same character in all
 * three input buffers, so none may drop an entry alone. BreakLines reads those buffers and must
 * run after they are filled.
 */
#include "Runtime/UI/TextLayout.h"

#include <algorithm>

#include "Runtime/UI/Font.h"

namespace Runtime {
namespace {

constexpr char32_t replacement = 0xFFFD;

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t'; }

}  // namespace

void TextLayout::Decode(std::string_view text, std::vector<char32_t>& out) {
    out.clear();
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int length = lead < 0x80         ? 1
                     : (lead >> 5) == 6  ? 2
                     : (lead >> 4) == 14 ? 3
                     : (lead >> 3) == 30 ? 4
                                         : 0;
        if (length == 0 || i + length > text.size()) {
            out.push_back(replacement);
            ++i;
            continue;
        }
        // The mask strips the length marker from the lead byte. For 0xD0 0x96 the length is 2, the
        // mask 0x1F leaves 0x10, and the next byte adds 0x16: 0x10 << 6 | 0x16 = 0x416.
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        bool valid = true;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = valid && (next >> 6) == 2;
            code = (code << 6) | (next & 0x3F);
        }
        out.push_back(valid ? code : replacement);
        // After a bad sequence only its lead byte is skipped, so a character that starts inside it
        // is still read.
        i += valid ? length : 1;
    }
}

void TextLayout::Layout(const Font& font, std::string_view text, float pixelHeight, Vector2 box,
                        TextAlignment alignment, bool wrap, float lineSpacing) {
    Decode(text, codePoints);
    glyphIndices.clear();
    advances.clear();
    // A newline gets a placeholder index, which keeps the buffers aligned; no line includes it, so
    // it is never drawn.
    for (char32_t c : codePoints) glyphIndices.push_back(c == U'\n' ? 0 : font.GlyphIndex(c));
    for (std::size_t i = 0; i < codePoints.size(); ++i) {
        float advance = codePoints[i] == U'\n' ? 0 : font.Advance(glyphIndices[i], pixelHeight);
        if (i + 1 < codePoints.size() && codePoints[i + 1] != U'\n')
            advance += font.Kerning(glyphIndices[i], glyphIndices[i + 1], pixelHeight);
        advances.push_back(advance);
    }
    BreakLines(font, pixelHeight, box.x, wrap);

    const float ascent = font.Ascent(pixelHeight);
    const float lineHeight = font.LineHeight(pixelHeight) * lineSpacing;
    const float blockHeight = lines.empty() ? 0
                                            : ascent + font.Descent(pixelHeight) +
                                                  lineHeight * static_cast<float>(lines.size() - 1);
    // The y of the block's upper edge. In a box 80 high, a block of 40 centred in it gets 60,
    // leaving 20 above and below.
    float top = box.y;
    if (alignment.vertical == VerticalAlign::Middle) top = (box.y + blockHeight) / 2;
    if (alignment.vertical == VerticalAlign::Bottom) top = blockHeight;

    glyphs.clear();
    size = {0, blockHeight};
    for (std::size_t l = 0; l < lines.size(); ++l) {
        TextLine& line = lines[l];
        size.x = std::max(size.x, line.width);
        line.baseline = top - ascent - lineHeight * static_cast<float>(l);
        float x = 0;
        if (alignment.horizontal == HorizontalAlign::Center) x = (box.x - line.width) / 2;
        if (alignment.horizontal == HorizontalAlign::Right) x = box.x - line.width;
        // Until here first and count refer to code points; the loop rewrites them to index glyphs,
        // so the old end is saved before first changes.
        const std::size_t end = line.first + line.count;
        line.first = glyphs.size();
        for (std::size_t i = end - line.count; i < end; ++i) {
            glyphs.push_back({glyphIndices[i], {x, line.baseline}});
            x += advances[i];
        }
        line.count = glyphs.size() - line.first;
    }
}

void TextLayout::BreakLines(const Font& font, float pixelHeight, float width, bool wrap) {
    lines.clear();
    const std::size_t count = codePoints.size();
    // Ends a line of code points [start, end), leaving out its trailing spaces.
    auto endLine = [&](std::size_t start, std::size_t end) {
        while (end > start && IsSpace(codePoints[end - 1])) --end;
        float lineWidth = 0;
        for (std::size_t i = start; i < end; ++i) lineWidth += advances[i];
        // The last letter's advance held its kerning with a letter now on the next line.
        if (end > start && end < count && codePoints[end] != U'\n')
            lineWidth -= font.Kerning(glyphIndices[end - 1], glyphIndices[end], pixelHeight);
        lines.push_back({start, end - start, lineWidth, 0});
    };
    std::size_t start = 0;
    float lineWidth = 0;
    // No index reaches count, so it can stand for "no space".
    std::size_t lastSpace = count;  // none in this line yet
    for (std::size_t i = 0; i < count; ++i) {
        const char32_t c = codePoints[i];
        if (c == U'\n') {
            endLine(start, i);
            start = i + 1;
            lineWidth = 0;
            lastSpace = count;
            continue;
        }
        if (IsSpace(c)) lastSpace = i;
        // A space never forces a break, and i > start leaves at least one character on a line, so
        // a box narrower than a letter still makes progress.
        if (wrap && !IsSpace(c) && i > start && lineWidth + advances[i] > width) {
            // With "ab cd" overflowing at the d, the line ends at the space (index 2) and the next
            // starts at 3, the c.
            if (lastSpace != count && lastSpace > start) {
                endLine(start, lastSpace);
                start = lastSpace + 1;
            } else {
                endLine(start, i);
                start = i;
            }
            while (start < i && IsSpace(codePoints[start])) ++start;
            lineWidth = 0;
            // Characters already passed that move to the new line are measured again; the current
            // one is added below.
            for (std::size_t k = start; k < i; ++k) lineWidth += advances[k];
            lastSpace = count;
        }
        lineWidth += advances[i];
    }
    // Runs for empty text and after a final newline too, so there is always at least one line.
    endLine(start, count);
}

}  // namespace Runtime
