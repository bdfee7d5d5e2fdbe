/*
 * Converts points between world, viewport and screen space from the owner's pose, the lens fields
 * and the Screen size, all read afresh on each call. Screen conversions pass through viewport
 * space, and rays are built from two unprojected points. Enabled cameras register themselves in a
 * shared list whose front is the main one.
 */
#include "Runtime/Rendering/Camera.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "Runtime/Platform/Screen.h"
#include "Runtime/Scene/SceneObject.h"

namespace Runtime {

Camera* Camera::Main() { return enabledCameras.empty() ? nullptr : enabledCameras.front(); }

void Camera::OnEnabled() { enabledCameras.push_back(this); }

// Erasing keeps the order of the rest, so when the front camera goes, the next one switched on
// takes over as Main.
void Camera::OnDisabled() { std::erase(enabledCameras, this); }

float Camera::PixelWidth() const { return static_cast<float>(Screen::Width()); }
float Camera::PixelHeight() const { return static_cast<float>(Screen::Height()); }
float Camera::Aspect() const { return PixelWidth() / PixelHeight(); }

Matrix4 Camera::WorldToCamera() const {
    // The owner's scale is left out, so local z stays a distance in world units.
    const Matrix4 cameraToWorld =
        glm::translate(Matrix4(1), Owner().Position()) * glm::mat4_cast(Owner().Rotation());
    return glm::inverse(cameraToWorld);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Vector3 local = Vector3(WorldToCamera() * Vector4(world, 1));
    // Half the view's height at the point's depth: 60 degrees at depth 10 gives tan(30°) * 10,
    // about 5.77. In perspective, depth 0 divides by zero below, and a negative depth mirrors x
    // and y, so check z before using them.
    const float halfHeight =
        orthographic ? orthographicSize : std::tan(glm::radians(fieldOfView) * 0.5f) * local.z;
    const float halfWidth = halfHeight * Aspect();
    return {0.5f + 0.5f * local.x / halfWidth, 0.5f + 0.5f * local.y / halfHeight, local.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    const float depth = viewport.z;
    const float halfHeight =
        orthographic ? orthographicSize : std::tan(glm::radians(fieldOfView) * 0.5f) * depth;
    const float halfWidth = halfHeight * Aspect();
    // Viewport 0.5 is the centre and 1 the right or top edge, a full half extent away.
    const Vector3 local{(viewport.x - 0.5f) * 2 * halfWidth, (viewport.y - 0.5f) * 2 * halfHeight,
                        depth};
    return Vector3(glm::inverse(WorldToCamera()) * Vector4(local, 1));
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
    return {screen.x / PixelWidth(), screen.y / PixelHeight(), screen.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
    return {viewport.x * PixelWidth(), viewport.y * PixelHeight(), viewport.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const Vector2& viewport) const {
    // The ray starts on the near plane, not at the camera. The second point, one unit deeper,
    // makes the direction right for both projections: spreading in perspective, parallel in
    // orthographic.
    const Vector3 nearPoint = ViewportToWorldPoint({viewport.x, viewport.y, nearClip});
    const Vector3 farPoint = ViewportToWorldPoint({viewport.x, viewport.y, nearClip + 1});
    return Ray{nearPoint, glm::normalize(farPoint - nearPoint)};
}

Ray Camera::ScreenPointToRay(const Vector2& screen) const {
    const Vector3 viewport = ScreenToViewportPoint({screen.x, screen.y, 0});
    return ViewportPointToRay({viewport.x, viewport.y});
}

}  // namespace Runtime
