/*
 * Computes where an element lies on screen by walking up to the topmost InterfaceRect, starting
 * from the screen or a world canvas's point, and applying anchors, pivot, offset and scale at each
 * level on the way down. A Placement carries three things between levels: the pixel rectangle, the
 * unscaled size in units, and the pixels per unit. Nothing is cached, so each query sees current
 * values and costs one step per level.
 */
#include "Runtime/UI/InterfaceRect.h"

#include <cmath>

#include "Runtime/Platform/Screen.h"
#include "Runtime/Rendering/Camera.h"
#include "Runtime/Scene/SceneObject.h"
#include "Runtime/UI/Canvas.h"
#include "Runtime/UI/CanvasScaler.h"

namespace Runtime {
namespace {

bool InWorld(const SceneObject& node) {
    const auto* canvas = node.GetComponent<Canvas>();
    return canvas && canvas->space == CanvasSpace::World;
}

}  // namespace

InterfaceRect::Placement InterfaceRect::RootPlacement() const {
    const Vector2 screen{static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    Placement root;
    if (InWorld(Owner())) {
        // A point on screen, with the scale of the camera's view at the node's depth; behind
        // the camera, or without one, the canvas has no size.
        root.pixelsPerUnit = Vector2(0);
        const Camera* camera = Camera::Main();
        if (!camera) return root;
        const Vector3 point = camera->WorldToScreenPoint(Owner().Position());
        if (point.z <= camera->nearClip) return root;
        // World units visible from bottom to top at that depth. With a 60 degree field of view and
        // depth 10 this is about 11.55, so a screen 1080 pixels high gives about 93.5 pixels per
        // world unit.
        const float viewHeight =
            camera->orthographic ? 2 * camera->orthographicSize
                                 : 2 * std::tan(glm::radians(camera->fieldOfView) * 0.5f) * point.z;
        // unitSize stays zero here, so the root element's anchors all fall on this point and only
        // its own size gives it extent.
        root.rect = {point.x, point.y, 0, 0};
        root.pixelsPerUnit =
            Vector2(Owner().GetComponent<Canvas>()->worldUnitsPerUnit * screen.y / viewHeight);
        return root;
    }
    const CanvasScaler* scaler = Owner().GetComponent<CanvasScaler>();
    const float scale = scaler && scaler->Enabled() ? scaler->ScaleFactor(screen) : 1.0f;
    root.rect = {0, 0, screen.x, screen.y};
    // On a 1920 x 1080 screen a scale of 1.5 gives a root of 1280 x 720 units.
    root.unitSize = screen / scale;
    root.pixelsPerUnit = Vector2(scale);
    return root;
}

InterfaceRect::Placement InterfaceRect::Place() const {
    // The parent's rectangle, and how its units map to the screen.
    const SceneObject* parentNode = Owner().Parent();
    const InterfaceRect* above =
        parentNode ? parentNode->GetComponentInParent<InterfaceRect>() : nullptr;
    const Placement parent = above ? above->Place() : RootPlacement();
    const Vector2 boxMin = anchorMin * parent.unitSize;
    const Vector2 boxMax = anchorMax * parent.unitSize;
    // Anchors 0 and 1 in a parent 800 wide with size -20 give 780; equal anchors leave just the
    // size.
    const Vector2 full = (boxMax - boxMin) + size;
    // A world canvas's node stands where its world position says; others also move by
    // their local position.
    const Vector2 moved =
        !above && InWorld(Owner()) ? Vector2(0) : Vector2(Owner().LocalPosition());
    const Vector2 pivotPoint = boxMin + (boxMax - boxMin) * pivot + anchoredPosition + moved;
    const Vector2 ownScale(Owner().LocalScale());
    // Scaling keeps the pivot in place: width 200, pivot 0.5 and scale 0.5 start the element 50
    // units before the pivot, for a scaled width of 100.
    const Vector2 origin = pivotPoint - full * pivot * ownScale;  // in the parent's units

    Placement placed;
    placed.unitSize = full;
    // Scale goes into pixelsPerUnit and not into unitSize, so children lay out in unscaled units
    // and the scale counts once.
    placed.pixelsPerUnit = parent.pixelsPerUnit * ownScale;
    const Vector2 screenOrigin =
        Vector2(parent.rect.x, parent.rect.y) + origin * parent.pixelsPerUnit;
    const Vector2 screenSize = full * placed.pixelsPerUnit;
    placed.rect = {screenOrigin.x, screenOrigin.y, screenSize.x, screenSize.y};
    return placed;
}

ScreenRect InterfaceRect::Rect() const { return Place().rect; }

// Despite the name these are screen pixels, for a world canvas too.
std::array<Vector3, 4> InterfaceRect::WorldCorners() const {
    const ScreenRect r = Rect();
    return {Vector3(r.x, r.y, 0), Vector3(r.x, r.y + r.height, 0),
            Vector3(r.x + r.width, r.y + r.height, 0), Vector3(r.x + r.width, r.y, 0)};
}

}  // namespace Runtime
