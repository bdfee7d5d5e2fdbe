/*
 * Turns edge numbers and compass angles into ground-plane vectors, all through Direction, whose
 * sine-first order puts 0 degrees on +Z.
 */
#include "Models/HexLayout.h"

#include <cmath>

namespace Models {

Runtime::Vector2 HexLayout::Direction(float degrees) {
    const float radians = glm::radians(degrees);
    return {std::sin(radians), std::cos(radians)};
}

Runtime::Vector2 HexLayout::EdgeDirection(int edge) {
    return Direction(60.0f * static_cast<float>(edge));
}

Runtime::Vector2 HexLayout::CornerDirection(int edge) {
    return Direction(60.0f * static_cast<float>(edge) + 30.0f);
}

Runtime::Vector2 HexLayout::InWedge(int edge, float across, float out) {
    const Runtime::Vector2 axis = EdgeDirection(edge);
    // Clockwise of the axis, seen from above (+X east, +Z north).
    const Runtime::Vector2 side{axis.y, -axis.x};
    // For edge 0 the axis is (0, 1) and side is (1, 0), giving simply (across, out).
    return axis * out + side * across;
}

}  // namespace Models
