// Vector and rotation types of the runtime and the Euler-angle helpers.
// The world is left-handed like a tabletop seen from above: +X east, +Y up, +Z north;
// a positive angle about +Y turns clockwise seen from above. Euler angles are degrees,
// applied as roll (z), then pitch (x), then yaw (y).
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Runtime {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

// Red, green, blue and alpha, each 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
    static Color White() { return {1, 1, 1, 1}; }
};

// An axis-aligned box: the smallest one that holds a set of points (a mesh's positions, a
// collider's shape in world space); both corners 0 when it holds nothing.
struct Bounds {
    Vector3 min{0};
    Vector3 max{0};
    Vector3 Center() const { return (min + max) * 0.5f; }
    Vector3 Size() const { return max - min; }
};

// A ray from an origin along a unit direction.
struct Ray {
    Vector3 origin{0};
    Vector3 direction{0, 0, 1};
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

// A plane: the points p with dot(normal, p) + distance = 0.
struct Plane {
    Vector3 normal{0, 1, 0};
    float distance = 0;
    // The plane through `point` facing along `normal` (normalised; zero if degenerate).
    static Plane Through(const Vector3& normal, const Vector3& point);
    // Whether the ray meets the plane ahead of its origin; `enter` gets the distance along
    // the ray (0 when it runs parallel, negative when the plane lies behind).
    bool Raycast(const Ray& ray, float& enter) const;
};

Quaternion EulerToQuaternion(const Vector3& degrees);
// Euler angles in degrees, each normalised into [0, 360).
Vector3 QuaternionToEuler(const Quaternion& rotation);
float NormalizeAngle(float degrees);

}  // namespace Runtime
