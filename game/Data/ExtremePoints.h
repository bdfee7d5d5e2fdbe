// The running bounds of the landscape, in grid units scaled by xRatio and zRatio; the
// camera clamps its panning to them. Widen once with SetAdditionalBoundary, then call
// CalculateExtremePoints with the point of every tile added to the board.
#pragma once

#include <cstdint>
#include <string_view>

#include "Data/Point.h"

namespace Data {

class ExtremePoints {
public:
    // Saved with the camera data in this order.
    float minX = 0;
    float maxX = 0;
    float minZ = 0;
    float maxZ = 0;
    std::int32_t addHorizontalBorder = 0;
    std::int32_t addVerticalBorder = 0;
    float xRatio = 1.5f;
    float zRatio = 1.7320508f;

    // Stores both borders and widens the current bounds by them.
    void SetAdditionalBoundary(std::int32_t horizontalBorder, std::int32_t verticalBorder);
    // Grows the bounds, borders included, to cover a tile placed at the point.
    void CalculateExtremePoints(const Point& cellPoint);
    // Writes the four bounds to the log.
    void Log() const;

    static constexpr std::string_view RecordName = "Data.ExtremePoints";
    template <typename Self, typename Visitor>
    static void Members(Self& self, Visitor& visit) {
        visit("minX", self.minX);
        visit("maxX", self.maxX);
        visit("minZ", self.minZ);
        visit("maxZ", self.maxZ);
        visit("addHorizontalBorder", self.addHorizontalBorder);
        visit("addVerticalBorder", self.addVerticalBorder);
        visit("xRatio", self.xRatio);
        visit("zRatio", self.zRatio);
    }
};

}  // namespace Data
