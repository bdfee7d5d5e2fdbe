// Holds the pending strip at one place of the view. Its node is a child of the main camera
// and stands, every late frame, at the viewport point `viewportPoint` `depth` units in
// front of the camera, tilted by `tilt` degrees about the camera's x axis (level rows stay
// level on screen): the strip keeps its corner and its look while the camera pans and
// zooms, and when the window changes shape.
//   anchor.viewportPoint = {0.06f, 0.1f};   anchor.depth = 2;   anchor.tilt = -55;
#pragma once

#include "Runtime/Core/Math.h"
#include "Runtime/Scene/Component.h"

class PendingCellsAnchor : public Runtime::Component {
public:
    void LateUpdate() override;

    // Authored: 0 to 1 across the view from the bottom left; in front of the nearest zoom.
    Runtime::Vector2 viewportPoint{0.1f, 0.1f};
    float depth = 2;
    float tilt = 0;
};
