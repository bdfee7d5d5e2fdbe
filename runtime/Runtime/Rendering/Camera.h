// A camera component: looks along its object's +Z with +Y up. Converts between world,
// viewport (0 to 1 across the view, z = distance in front of the camera) and screen
// (pixels, origin bottom-left) coordinates, and casts rays from screen points.
//
//   Ray ray = camera.ScreenPointToRay(Input::MousePosition());
#pragma once

#include <vector>

#include "Runtime/Core/Math.h"
#include "Runtime/Scene/Component.h"

namespace Runtime {

enum DepthTextureMode { DepthTextureNone = 0, DepthTextureDepth = 1, DepthTextureDepthNormals = 2 };

class Camera : public Component {
public:
    float fieldOfView = 60;  // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 1000;
    bool orthographic = false;
    float orthographicSize = 5;  // half the view's height in world units
    int depthTextureMode = DepthTextureNone;
    Color backgroundColor{0.5f, 0.7f, 0.9f, 1};

    // The first active, enabled camera in the loaded scenes (in the order they were
    // switched on), or null. Cameras keep their own list, so this costs nothing per object.
    static Camera* Main();

    void OnEnabled() override;
    void OnDisabled() override;

    float Aspect() const;
    float PixelWidth() const;
    float PixelHeight() const;

    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    Ray ViewportPointToRay(const Vector2& viewport) const;
    Ray ScreenPointToRay(const Vector2& screen) const;

    // World to the camera's own axes (x right, y up, z forward), without scale.
    Matrix4 WorldToCamera() const;

private:
    inline static std::vector<Camera*> enabledCameras;
};

}  // namespace Runtime
