/*
 * Keeps a rectangle that only moves outward as tiles arrive, each axis scaled by its own ratio and
 * padded by the stored border.
 */
#include "Data/ExtremePoints.h"

#include "Runtime/Core/Log.h"

namespace Data {

// The borders are added to the present bounds, so a second call would widen them again, while the
// stored borders are merely replaced.
void ExtremePoints::SetAdditionalBoundary(std::int32_t horizontalBorder,
                                          std::int32_t verticalBorder) {
    addHorizontalBorder = horizontalBorder;
    addVerticalBorder = verticalBorder;
    minX -= xRatio * static_cast<float>(horizontalBorder);
    maxX += xRatio * static_cast<float>(horizontalBorder);
    minZ -= zRatio * static_cast<float>(verticalBorder);
    maxZ += zRatio * static_cast<float>(verticalBorder);
}

void ExtremePoints::CalculateExtremePoints(const Point& cellPoint) {
    // Widened in 64 bits so that a border never overflows the coordinate.
    const std::int64_t x = cellPoint.x;
    const std::int64_t y = cellPoint.y;
    // With xRatio 1.5, border 2 and x 3, right is 7.5 and left 1.5; bounds of -3 to 3 become -3 to
    // 7.5.
    const float right = xRatio * static_cast<float>(x + addHorizontalBorder);
    const float top = zRatio * static_cast<float>(y + addVerticalBorder);
    const float left = xRatio * static_cast<float>(x - addHorizontalBorder);
    const float bottom = zRatio * static_cast<float>(y - addVerticalBorder);
    if (right > maxX) maxX = right;
    if (top > maxZ) maxZ = top;
    if (left < minX) minX = left;
    if (bottom < minZ) minZ = bottom;
}

void ExtremePoints::Log() const {
    Runtime::Log::Info("~Min x: {0}", minX);
    Runtime::Log::Info("~Min z: {0}", minZ);
    Runtime::Log::Info("~Max x: {0}", maxX);
    Runtime::Log::Info("~Max z: {0}", maxZ);
}

}  // namespace Data
