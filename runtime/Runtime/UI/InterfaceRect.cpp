#include "Runtime/UI/InterfaceRect.h"

#include "Runtime/Platform/Screen.h"
#include "Runtime/Scene/SceneObject.h"

namespace Runtime {

ScreenRect InterfaceRect::Rect() const {
    ScreenRect parentRect{0, 0, static_cast<float>(Screen::Width()),
                          static_cast<float>(Screen::Height())};
    if (SceneObject* parent = Owner().Parent())
        if (auto* parentElement = parent->GetComponentInParent<InterfaceRect>())
            parentRect = parentElement->Rect();
    const Vector2 boxMin{parentRect.x + anchorMin.x * parentRect.width,
                         parentRect.y + anchorMin.y * parentRect.height};
    const Vector2 boxMax{parentRect.x + anchorMax.x * parentRect.width,
                         parentRect.y + anchorMax.y * parentRect.height};
    const Vector2 full = (boxMax - boxMin) + size;
    const Vector2 pivotPoint = boxMin + (boxMax - boxMin) * pivot + anchoredPosition;
    const Vector2 origin = pivotPoint - full * pivot;
    return {origin.x, origin.y, full.x, full.y};
}

std::array<Vector3, 4> InterfaceRect::WorldCorners() const {
    const ScreenRect r = Rect();
    return {Vector3(r.x, r.y, 0), Vector3(r.x, r.y + r.height, 0),
            Vector3(r.x + r.width, r.y + r.height, 0), Vector3(r.x + r.width, r.y, 0)};
}

}  // namespace Runtime
