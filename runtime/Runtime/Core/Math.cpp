/*
 * Intersects rays with planes and converts between quaternions and Euler degrees. Both conversions
 * use the same order, yaw times pitch times roll, so changing one means changing the other. Angles
 * read back pass through NormalizeAngle, so -90 returns as 270.
 */
#include "Runtime/Core/Math.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <cmath>
#include <glm/gtx/euler_angles.hpp>

namespace Runtime {

Plane Plane::Through(const Vector3& normal, const Vector3& point) {
    const float length = glm::length(normal);
    const Vector3 unit = length > 1e-12f ? normal / length : Vector3(0);
    return {unit, -glm::dot(unit, point)};
}

bool Plane::Raycast(const Ray& ray, float& enter) const {
    const float along = glm::dot(ray.direction, normal);
    if (std::abs(along) < 1e-6f) {
        enter = 0;
        return false;
    }
    // A ray from (0, 5, 0) straight down onto the plane y = 0 has along = -1, so enter is (-5 - 0)
    // / -1 = 5.
    enter = (-glm::dot(ray.origin, normal) - distance) / along;
    return enter > 0;
}

Quaternion EulerToQuaternion(const Vector3& degrees) {
    const Vector3 r = glm::radians(degrees);
    return glm::angleAxis(r.y, Vector3(0, 1, 0)) * glm::angleAxis(r.x, Vector3(1, 0, 0)) *
           glm::angleAxis(r.z, Vector3(0, 0, 1));
}

float NormalizeAngle(float degrees) {
    // fmod keeps the sign of its input: -450 gives -90, which the next step lifts to 270.
    float angle = std::fmod(degrees, 360.0f);
    if (angle < 0) angle += 360.0f;
    // Values a hair below 360 (rounding of -0.00001) are shown as 0.
    if (angle >= 359.9999f) angle = 0;
    return angle;
}

Vector3 QuaternionToEuler(const Quaternion& rotation) {
    float yaw = 0, pitch = 0, roll = 0;
    glm::extractEulerAngleYXZ(glm::mat4_cast(glm::normalize(rotation)), yaw, pitch, roll);
    return {NormalizeAngle(glm::degrees(pitch)), NormalizeAngle(glm::degrees(yaw)),
            NormalizeAngle(glm::degrees(roll))};
}

}  // namespace Runtime
