// Conversions between world, screen and interface-canvas coordinates: where a world point
// lies on a full-screen canvas, the screen rectangle of an interface element, and a world
// point moved to the depth at which interface effects are drawn.
//
//   Vector2 onCanvas = Utils::CanvasUtils::WorldToCanvasPosition(canvas, camera, tile.Position());
#pragma once

#include "Runtime/Core/Math.h"
#include "Runtime/Rendering/Camera.h"
#include "Runtime/UI/InterfaceRect.h"

namespace Utils {

class CanvasUtils {
public:
    // The position relative to the canvas's pivot, in canvas units.
    static Runtime::Vector2 WorldToCanvasPosition(const Runtime::InterfaceRect& canvas,
                                                  const Runtime::Camera& camera,
                                                  const Runtime::Vector3& position);
    // The element's rectangle from its world corners: bottom-left corner, width and height.
    static Runtime::ScreenRect GetScreenCoordinates(const Runtime::InterfaceRect& uiElement);
    // The screen point of `position`, taken back into the world at a depth of minus the
    // camera's world z.
    static Runtime::Vector3 WorldToUIPosition(const Runtime::Camera& camera,
                                              const Runtime::Vector3& position);
};

}  // namespace Utils
