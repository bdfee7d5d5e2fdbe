// The rectangle of an interface element, laid out inside its parent's rectangle (or the
// screen, for a canvas root): anchors (0 to 1 of the parent), pivot (0 to 1 of itself),
// size added to the anchored span, and the pivot's offset from the anchors. Sizes and
// offsets are canvas units: screen pixels, unless a CanvasScaler on the canvas root scales
// them; a world canvas (Canvas::space) lays its root out around its node's point on screen.
// The node's local position (x, y) adds to the anchored position and its local scale (x, y)
// scales the element about its pivot, so that moves and scale tweens show.
// Rect() is in screen pixels, origin bottom-left; drawing and pointer hit tests both use it.
//
//   auto& rect = panel.AddComponent<InterfaceRect>();  rect.size = {300, 200};
#pragma once

#include <array>

#include "Runtime/Core/Math.h"
#include "Runtime/Scene/Component.h"

namespace Runtime {

struct ScreenRect {
    float x = 0, y = 0, width = 0, height = 0;
    bool Contains(const Vector2& point) const {
        return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
    }
};

class InterfaceRect : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 size{100, 100};          // added to the span between the anchors
    Vector2 anchoredPosition{0, 0};  // the pivot's offset from the anchors' reference point

    // The element's rectangle on screen, in pixels.
    ScreenRect Rect() const;
    // Its four corners in the order bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> WorldCorners() const;
    // The element's size in its own units: the anchors' span plus `size`, before any scale.
    Vector2 RectSize() const { return Place().unitSize; }
    // Screen pixels per unit of this element (the canvas's scale times the nodes' scales).
    Vector2 PixelsPerUnit() const { return Place().pixelsPerUnit; }

private:
    struct Placement {
        ScreenRect rect;  // on screen
        Vector2 unitSize{0};
        Vector2 pixelsPerUnit{1};
    };
    Placement Place() const;
    // The screen (or, for a world canvas, its point on screen) that a root element lies in.
    Placement RootPlacement() const;
};

}  // namespace Runtime
