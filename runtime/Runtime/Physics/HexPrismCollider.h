// A collider shaped like a board cell: an upright prism on a flat-topped hexagon (corners
// to the east and west, an edge facing north), `radius` from centre to corner, from
// `bottom` to `top` on the object's own up axis. The object's position, rotation and scale
// place it in the world; a scale of 0 on any axis leaves nothing to hit.
//
//   auto& shape = tile.AddComponent<Runtime::HexPrismCollider>();
//   shape.radius = 0.5f;  shape.top = 0.1f;
#pragma once

#include <cstdint>

#include "Runtime/Physics/Collider.h"

namespace Runtime {

class HexPrismCollider : public Collider {
public:
    float radius = 0.5f;
    float bottom = 0;
    float top = 0.1f;

    std::optional<float> Raycast(const Ray& ray, float maxDistance) const override;
    Bounds WorldBounds() const override;

private:
    // The sphere round the prism in the world, kept while neither the object's chain nor
    // the shape has changed: most rays are ruled out by it alone.
    struct Sphere {
        std::uint64_t placedAt = 0;  // the chain's latest move when it was computed
        float radius = -1, bottom = 0, top = 0;
        Vector3 center{0};
        float reach = 0;
    };
    const Sphere& WorldSphere() const;
    mutable Sphere sphere;
};

}  // namespace Runtime
