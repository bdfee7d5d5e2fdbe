// Holds the pending strip at one place of the view: its node, a child of the main camera,
// stands every late frame at a viewport point `depth` units ahead, tilted by `tilt` degrees
// about the camera's x axis, at `scale` on a view at least `fullSizeAspect` wide; a narrower
// view (a phone held upright) shrinks it with its width, so that it keeps to its corner.
//   anchor.viewportPoint = {0.07f, 0.1f};   anchor.depth = 2;   anchor.scale = 0.5f;
#pragma once

#include "Runtime/Core/Math.h"
#include "Runtime/Scene/Component.h"

class PendingCellsAnchor : public Runtime::Component {
public:
    void LateUpdate() override;

    // The node's scale on a view of the camera's aspect (width over height).
    float ScaleFor(float aspect) const;

    // Authored: 0 to 1 across the view from the bottom left; in front of the nearest zoom.
    Runtime::Vector2 viewportPoint{0.1f, 0.1f};
    float depth = 2;
    float tilt = 0;
    float scale = 1;
    float fullSizeAspect = 1;
};
