// A collider shaped like a board cell: an upright prism on a flat-topped hexagon (corners
// to the east and west, an edge facing north), `radius` from centre to corner, from
// `bottom` to `top` on the object's own up axis. The object's position, rotation and scale
// place it in the world; a scale of 0 on any axis leaves nothing to hit.
//
//   auto& shape = tile.AddComponent<Runtime::HexPrismCollider>();
//   shape.radius = 0.5f;  shape.top = 0.1f;
#pragma once

#include "Runtime/Physics/Collider.h"

namespace Runtime {

class HexPrismCollider : public Collider {
public:
    float radius = 0.5f;
    float bottom = 0;
    float top = 0.1f;

    std::optional<float> Raycast(const Ray& ray, float maxDistance) const override;
    Bounds WorldBounds() const override;
};

}  // namespace Runtime
