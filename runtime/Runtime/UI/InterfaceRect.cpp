#include "Runtime/UI/InterfaceRect.h"

#include "Runtime/Platform/Screen.h"
#include "Runtime/Scene/SceneObject.h"
#include "Runtime/UI/CanvasScaler.h"

namespace Runtime {

InterfaceRect::Placement InterfaceRect::Place() const {
    // The parent's rectangle, and how its units map to the screen.
    Placement parent;
    const SceneObject* parentNode = Owner().Parent();
    if (const InterfaceRect* above =
            parentNode ? parentNode->GetComponentInParent<InterfaceRect>() : nullptr) {
        parent = above->Place();
    } else {
        const Vector2 screen{static_cast<float>(Screen::Width()),
                             static_cast<float>(Screen::Height())};
        const CanvasScaler* scaler = Owner().GetComponent<CanvasScaler>();
        const float scale = scaler && scaler->Enabled() ? scaler->ScaleFactor(screen) : 1.0f;
        parent.rect = {0, 0, screen.x, screen.y};
        parent.unitSize = screen / scale;
        parent.pixelsPerUnit = Vector2(scale);
    }
    const Vector2 boxMin = anchorMin * parent.unitSize;
    const Vector2 boxMax = anchorMax * parent.unitSize;
    const Vector2 full = (boxMax - boxMin) + size;
    const Vector2 pivotPoint =
        boxMin + (boxMax - boxMin) * pivot + anchoredPosition + Vector2(Owner().LocalPosition());
    const Vector2 ownScale(Owner().LocalScale());
    const Vector2 origin = pivotPoint - full * pivot * ownScale;  // in the parent's units

    Placement placed;
    placed.unitSize = full;
    placed.pixelsPerUnit = parent.pixelsPerUnit * ownScale;
    const Vector2 screenOrigin =
        Vector2(parent.rect.x, parent.rect.y) + origin * parent.pixelsPerUnit;
    const Vector2 screenSize = full * placed.pixelsPerUnit;
    placed.rect = {screenOrigin.x, screenOrigin.y, screenSize.x, screenSize.y};
    return placed;
}

ScreenRect InterfaceRect::Rect() const { return Place().rect; }

std::array<Vector3, 4> InterfaceRect::WorldCorners() const {
    const ScreenRect r = Rect();
    return {Vector3(r.x, r.y, 0), Vector3(r.x, r.y + r.height, 0),
            Vector3(r.x + r.width, r.y + r.height, 0), Vector3(r.x + r.width, r.y, 0)};
}

}  // namespace Runtime
