// Places rectangles into a fixed area row by row (shelves): each goes to the right of the
// last one in the current row, or starts a new row above it. Good enough for icons and
// glyphs of similar heights, and it never moves what it has placed.
//
//   Runtime::ShelfPacker packer(1024, 1024, 2);
//   if (auto spot = packer.Place(40, 52)) ...   // spot->x, spot->y: bottom-left corner
#pragma once

#include <optional>

namespace Runtime {

struct PackedSpot {
    int x = 0, y = 0;
};

class ShelfPacker {
public:
    // `gap`: empty pixels kept around every rectangle, so that filtering never reads a
    // neighbour.
    ShelfPacker(int width, int height, int gap);
    // Nothing when the rectangle no longer fits.
    std::optional<PackedSpot> Place(int width, int height);
    // The height used so far.
    int UsedHeight() const { return shelfY + shelfHeight; }

private:
    int width, height, gap;
    int cursorX, shelfY, shelfHeight = 0;
};

}  // namespace Runtime
