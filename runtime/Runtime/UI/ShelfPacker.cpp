/*
 * Fills one open shelf from left to right and starts another above it when the width runs out;
 * closed shelves are not revisited.
 */
#include "Runtime/UI/ShelfPacker.h"

#include <algorithm>

namespace Runtime {

ShelfPacker::ShelfPacker(int width, int height, int gap)
    : width(width), height(height), gap(gap), cursorX(gap), shelfY(gap) {}

std::optional<PackedSpot> ShelfPacker::Place(int w, int h) {
    if (w <= 0 || h <= 0 || w + 2 * gap > width) return std::nullopt;
    // Width 100, gap 2: after a 60-wide spot the cursor is 64; 40 more would need 106, so a new
    // shelf starts.
    if (cursorX + w + gap > width) {
        shelfY += shelfHeight + gap;
        cursorX = gap;
        shelfHeight = 0;
    }
    if (shelfY + h + gap > height) return std::nullopt;
    const PackedSpot spot{cursorX, shelfY};
    cursorX += w + gap;
    shelfHeight = std::max(shelfHeight, h);
    return spot;
}

}  // namespace Runtime
