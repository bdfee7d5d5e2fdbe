// Base of the shapes that the pointer's ray can hit. A collider takes part while it is
// enabled and its object is active; Physics::Raycast finds the nearest one on a ray, and
// the pointer router sends the pointer notices to the object it sits on.
//
//   auto& shape = tile.AddComponent<Runtime::HexPrismCollider>();  shape.radius = 0.5f;
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "Runtime/Core/Math.h"
#include "Runtime/Scene/Component.h"

namespace Runtime {

class Collider : public Component {
public:
    // The distance along the ray (a unit direction) to where it enters the shape as it
    // stands now, if that is within maxDistance; 0 when the ray starts inside.
    virtual std::optional<float> Raycast(const Ray& ray, float maxDistance) const = 0;
    // A box in world space that holds the shape as it stands now.
    virtual Bounds WorldBounds() const = 0;

    void OnEnabled() final;
    void OnDisabled() final;

    // Whether the collider stays put (so far only a static object's did): while set, rays
    // find it through the grid of colliders that stay put. Clear it before its object
    // moves again.
    bool Still() const { return still; }
    void SetStill(bool value);

private:
    friend class Physics;
    friend class ColliderGrid;

    static constexpr std::size_t notListed = static_cast<std::size_t>(-1);
    std::size_t movingSlot = notListed;  // place in Physics' list of colliders that may move
    bool indexed = false;                // kept in the grid of colliders that stay put
    bool still = false;
    int cellMinX = 0, cellMinZ = 0, cellMaxX = 0, cellMaxZ = 0;  // its cells in that grid
    std::uint64_t lastQuery = 0;                                 // the last ray that tested it
};

}  // namespace Runtime
