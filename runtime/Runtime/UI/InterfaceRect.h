// The rectangle of an interface element, laid out inside its parent's rectangle (or the
// screen, for a canvas root): anchors (0 to 1 of the parent), pivot (0 to 1 of itself),
// size added to the anchored span, and the pivot's offset from the anchors.
// Coordinates are screen pixels, origin bottom-left.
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

    // The element's rectangle on screen.
    ScreenRect Rect() const;
    // Its four corners in the order bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> WorldCorners() const;
    // The element's size after the anchors' span is added.
    Vector2 RectSize() const { return {Rect().width, Rect().height}; }
};

}  // namespace Runtime
