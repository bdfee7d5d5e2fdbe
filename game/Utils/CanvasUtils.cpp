/*
 * Leaves projection to the camera and layout to the interface element, and only shifts, scales or
 * combines their results; nothing is kept between calls.
 */
#include "Utils/CanvasUtils.h"

#include "Runtime/Scene/SceneObject.h"

namespace Utils {

Runtime::Vector2 CanvasUtils::WorldToCanvasPosition(const Runtime::InterfaceRect& canvas,
                                                    const Runtime::Camera& camera,
                                                    const Runtime::Vector3& position) {
    const Runtime::Vector3 viewport = camera.WorldToViewportPoint(position);
    const Runtime::Vector2 size = canvas.RectSize();
    // Scales the viewport fraction to the canvas, then moves the origin to the pivot: viewport
    // (0.75, 0.5) on an 800 by 600 canvas with pivot (0.5, 0.5) gives (200, 0).
    return {viewport.x * size.x - size.x * canvas.pivot.x,
            viewport.y * size.y - size.y * canvas.pivot.y};
}

Runtime::ScreenRect CanvasUtils::GetScreenCoordinates(const Runtime::InterfaceRect& uiElement) {
    const auto corners =
        uiElement.WorldCorners();  // bottom-left, top-left, top-right, bottom-right
    // Opposite corners give the size, which holds for an element that is not rotated.
    return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
}

Runtime::Vector3 CanvasUtils::WorldToUIPosition(const Runtime::Camera& camera,
                                                const Runtime::Vector3& position) {
    Runtime::Vector3 screen = camera.WorldToScreenPoint(position);
    // Replaces the point's own depth: a camera at z -10 gives 10, whatever the distance of the
    // original point.
    screen.z = -camera.Owner().Position().z;
    return camera.ScreenToWorldPoint(screen);
}

}  // namespace Utils
