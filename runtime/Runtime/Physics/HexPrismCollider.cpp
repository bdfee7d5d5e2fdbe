#include "Runtime/Physics/HexPrismCollider.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "Runtime/Scene/SceneObject.h"

namespace Runtime {
namespace {

constexpr float Sqrt3Half = 0.8660254f;

// The normals of the three pairs of side faces on the ground plane (x, z): 30, 90 and 150
// degrees from east.
constexpr std::array<Vector2, 3> SideNormals{{{Sqrt3Half, 0.5f}, {0, 1}, {-Sqrt3Half, 0.5f}}};

// Narrows [near, far] to the part of the line a + b t that lies in [low, high]; false
// when nothing is left.
bool ClipSlab(float a, float b, float low, float high, float& near, float& far) {
    if (std::abs(b) < 1e-12f) return a >= low && a <= high;
    float t1 = (low - a) / b;
    float t2 = (high - a) / b;
    if (t1 > t2) std::swap(t1, t2);
    near = std::max(near, t1);
    far = std::min(far, t2);
    return near <= far;
}

// Whether the ray's part from 0 to maxDistance comes within `reach` of `center`.
bool PassesNear(const Ray& ray, float maxDistance, const Vector3& center, float reach) {
    const float along = std::clamp(glm::dot(center - ray.origin, ray.direction), 0.0f, maxDistance);
    const Vector3 closest = ray.origin + ray.direction * along;
    return glm::dot(center - closest, center - closest) <= reach * reach;
}

}  // namespace

const HexPrismCollider::Sphere& HexPrismCollider::WorldSphere() const {
    const std::uint64_t placedAt = Owner().LatestMoveOnChain();
    if (sphere.placedAt == placedAt && sphere.radius == radius && sphere.bottom == bottom &&
        sphere.top == top)
        return sphere;
    const Matrix4 toWorld = Owner().LocalToWorld();
    const float halfHeight = (top - bottom) * 0.5f;
    const float scale =
        std::max({glm::length(Vector3(toWorld[0])), glm::length(Vector3(toWorld[1])),
                  glm::length(Vector3(toWorld[2]))});
    sphere = {placedAt,
              radius,
              bottom,
              top,
              Vector3(toWorld * Vector4(0, bottom + halfHeight, 0, 1)),
              scale * std::sqrt(radius * radius + halfHeight * halfHeight)};
    return sphere;
}

std::optional<float> HexPrismCollider::Raycast(const Ray& ray, float maxDistance) const {
    // A ray that misses the sphere round the prism misses the prism: most colliders on a
    // board are ruled out here, before the matrix is inverted.
    const Sphere& bound = WorldSphere();
    if (!PassesNear(ray, maxDistance, bound.center, bound.reach)) return std::nullopt;
    const Matrix4 toWorld = Owner().LocalToWorld();
    if (std::abs(glm::determinant(toWorld)) < 1e-12f) return std::nullopt;
    // In the prism's own space the ray is still a straight line with the same parameter,
    // so the distances found there are world distances.
    const Matrix4 toLocal = glm::inverse(toWorld);
    const Vector3 origin = Vector3(toLocal * Vector4(ray.origin, 1));
    const Vector3 direction = Vector3(toLocal * Vector4(ray.direction, 0));
    float near = 0, far = maxDistance;
    if (!ClipSlab(origin.y, direction.y, bottom, top, near, far)) return std::nullopt;
    const float apothem = radius * Sqrt3Half;
    for (const Vector2& normal : SideNormals) {
        const float a = normal.x * origin.x + normal.y * origin.z;
        const float b = normal.x * direction.x + normal.y * direction.z;
        if (!ClipSlab(a, b, -apothem, apothem, near, far)) return std::nullopt;
    }
    return near;
}

Bounds HexPrismCollider::WorldBounds() const {
    const Matrix4 toWorld = Owner().LocalToWorld();
    Bounds bounds{Vector3(INFINITY), Vector3(-INFINITY)};
    for (int corner = 0; corner < 6; ++corner) {
        const float angle = glm::radians(60.0f * static_cast<float>(corner));
        const float x = radius * std::cos(angle), z = radius * std::sin(angle);
        for (const float y : {bottom, top}) {
            const Vector3 world = Vector3(toWorld * Vector4(x, y, z, 1));
            bounds.min = glm::min(bounds.min, world);
            bounds.max = glm::max(bounds.max, world);
        }
    }
    return bounds;
}

}  // namespace Runtime
