// Ray tests against the scene's colliders. Raycast finds the nearest enabled collider on
// a ray. Colliders of objects marked static, and colliders marked still, are filed once in
// a grid of the ground plane (they do not move while so marked), so a ray costs what the
// colliders in the squares it crosses cost, plus the few colliders that may move.
//
//   if (auto hit = Runtime::Physics::Raycast(camera.ScreenPointToRay(point), camera.farClip))
//       hit->collider->Owner() ...
#pragma once

#include <optional>
#include <vector>

#include "Runtime/Core/Math.h"
#include "Runtime/Physics/ColliderGrid.h"

namespace Runtime {

class Collider;

struct RaycastHit {
    Collider* collider = nullptr;
    float distance = 0;
    Vector3 point{0};
};

class Physics {
public:
    // The nearest collider that the ray (unit direction) enters within maxDistance.
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance);

private:
    friend class Collider;
    static void Add(Collider& collider);
    static void Remove(Collider& collider);
    static void RemoveMoving(Collider& collider);
    // Takes a collider that may move again out of the grid.
    static void Unsettle(Collider& collider);
    // Files the colliders whose objects became static since the last ray.
    static void FileSettled();

    inline static std::vector<Collider*> moving;
    inline static ColliderGrid settled;
    inline static std::uint64_t queries = 0;
};

}  // namespace Runtime
