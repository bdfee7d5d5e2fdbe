// The colliders that stay put (their objects are marked static), filed by the squares of
// the ground plane (x, z) that their bounds cover, so that a ray looks only at the
// colliders in the squares it crosses, however many there are elsewhere. Physics keeps one.
//
//   grid.Insert(collider);   ...   float reach = 36;
//   grid.ForEachAlong(ray, reach, [&](Collider& c) { /* a hit at d < reach: reach = d */ });
#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "Runtime/Core/Math.h"

namespace Runtime {

class Collider;

class ColliderGrid {
public:
    // The side of a square, in world units: a few board cells.
    static constexpr float SquareSize = 2;

    // Files the collider by its bounds as they are now.
    void Insert(Collider& collider);
    void Remove(Collider& collider);
    // Calls `visit` with every collider filed in a square that the ray crosses within
    // `reach` (a collider filed in several squares may come more than once), square by
    // square along the ray. The visitor may shorten `reach` to the nearest hit so far: a
    // collider is filed in every square its bounds cover, so one the ray meets nearer lies
    // in a square the ray has entered by then, and the squares beyond are not visited.
    void ForEachAlong(const Ray& ray, const float& reach,
                      const std::function<void(Collider&)>& visit) const;
    bool Empty() const { return squares.empty(); }

private:
    static std::int64_t Key(int x, int z) {
        return (static_cast<std::int64_t>(x) << 32) ^ static_cast<std::uint32_t>(z);
    }
    void VisitSquare(int x, int z, const std::function<void(Collider&)>& visit) const;

    std::unordered_map<std::int64_t, std::vector<Collider*>> squares;
    // The squares that were ever filled: a ray walks only through this rectangle.
    int minX = 0, minZ = 0, maxX = -1, maxZ = -1;
};

}  // namespace Runtime
