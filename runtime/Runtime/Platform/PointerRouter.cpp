#include "Runtime/Platform/PointerRouter.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "Runtime/Core/Log.h"
#include "Runtime/Physics/Collider.h"
#include "Runtime/Physics/Physics.h"
#include "Runtime/Platform/Input.h"
#include "Runtime/Platform/Screen.h"
#include "Runtime/Rendering/Camera.h"
#include "Runtime/Scene/Object.h"
#include "Runtime/Scene/SceneObject.h"
#include "Runtime/Scene/World.h"
#include "Runtime/UI/Button.h"
#include "Runtime/UI/Canvas.h"
#include "Runtime/UI/InterfaceRect.h"
#include "Runtime/UI/PointerTarget.h"

namespace Runtime {
namespace {

// A mouse button or a finger, and what its press reached.
struct Pointer {
    explicit Pointer(int id) : id(id) {}
    int id;
    Ref<SceneObject> target;
    Vector2 position{0};
    bool pressed = false;
    bool seen = false;  // among this frame's touches
};

Pointer mouse(PointerRouter::MousePointerId);
std::vector<Pointer> fingers;

bool TakesPointer(const SceneObject& node) {
    const auto* rect = node.GetComponent<InterfaceRect>();
    if (!rect || !rect->Enabled()) return false;
    const auto* button = node.GetComponent<Button>();
    const auto* target = node.GetComponent<PointerTarget>();
    return (button && button->Enabled()) || (target && target->Enabled());
}

// The element of the tree under `node` drawn last (so on top) that takes the pointer at
// `point`. A nested canvas is left to its own turn, by its own sorting order.
SceneObject* TopmostElement(SceneObject& node, Vector2 point) {
    if (!node.ActiveInHierarchy()) return nullptr;
    const std::vector<SceneObject*> children = node.Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if ((*child)->GetComponent<Canvas>()) continue;
        if (SceneObject* hit = TopmostElement(**child, point)) return hit;
    }
    if (TakesPointer(node) && node.GetComponent<InterfaceRect>()->Rect().Contains(point))
        return &node;
    return nullptr;
}

SceneObject* InterfaceTarget(Vector2 point) {
    // Highest sorting order first; of equal ones, the canvas switched on last.
    const std::vector<Canvas*>& enabled = World::Current().Canvases();
    std::vector<Canvas*> canvases(enabled.rbegin(), enabled.rend());
    std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder > b->sortingOrder;
    });
    for (Canvas* canvas : canvases)
        if (canvas->IsActiveAndEnabled())
            if (SceneObject* hit = TopmostElement(canvas->Owner(), point)) return hit;
    return nullptr;
}

SceneObject* ColliderTarget(Vector2 point) {
    const Camera* camera = Camera::Main();
    if (!camera) return nullptr;
    const auto hit = Physics::Raycast(camera->ScreenPointToRay(point), camera->farClip);
    return hit ? &hit->collider->Owner() : nullptr;
}

// Sends one notice to the components of `object` and of its active descendants. They are
// collected first: a notice may create or destroy objects under it. An error that escapes
// a notice is logged and the others still get theirs.
template <typename Call>
void Deliver(SceneObject* object, Call call) {
    if (!object) return;
    std::vector<Ref<Component>> receivers;
    std::vector<SceneObject*> pending{object};
    while (!pending.empty()) {
        SceneObject* node = pending.back();
        pending.pop_back();
        if (!node->ActiveInHierarchy()) continue;
        for (const auto& component : node->Components())
            if (component->Enabled() && !component->IsDestroyPending())
                receivers.emplace_back(component.get());
        const auto children = node->Children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) pending.push_back(*it);
    }
    for (auto& receiver : receivers) {
        if (!receiver || !receiver->IsActiveAndEnabled()) continue;
        try {
            call(*receiver);
        } catch (const std::exception& error) {
            Log::Error("{0}", error.what());
        }
    }
}

void Press(Pointer& pointer, Vector2 at) {
    pointer.pressed = true;
    pointer.position = at;
    pointer.target = PointerRouter::HitTest(at);
    const PointerEvent event{at, {0, 0}, pointer.id};
    Deliver(pointer.target.Get(), [&](Component& c) { c.OnPointerDown(event); });
}

void Drag(Pointer& pointer, Vector2 at) {
    const PointerEvent event{at, at - pointer.position, pointer.id};
    pointer.position = at;
    Deliver(pointer.target.Get(), [&](Component& c) { c.OnPointerDrag(event); });
}

// The release goes to what was pressed; the click only when the pointer is still over it.
void Release(Pointer& pointer, bool click) {
    pointer.pressed = false;
    const PointerEvent event{pointer.position, {0, 0}, pointer.id};
    Deliver(pointer.target.Get(), [&](Component& c) { c.OnPointerUp(event); });
    if (click && pointer.target && PointerRouter::HitTest(pointer.position) == pointer.target)
        Deliver(pointer.target.Get(), [&](Component& c) { c.OnPointerClick(event); });
    pointer.target = nullptr;
}

void RouteMouse() {
    const bool held = Input::GetMouseButton(0);
    const bool down = Input::GetMouseButtonDown(0);
    const bool up = Input::GetMouseButtonUp(0);
    const Vector2 at = Input::MousePosition();
    if (mouse.pressed && at != mouse.position) Drag(mouse, at);
    // A release this frame ends the earlier press, even when the button went down again.
    if (mouse.pressed && up && (!held || down)) Release(mouse, true);
    if (!mouse.pressed && down) Press(mouse, at);
    // Pressed and let go within this one frame (a touchpad tap), or the input was reset.
    if (mouse.pressed && !held) Release(mouse, true);
}

void RouteTouches() {
    for (Pointer& finger : fingers) finger.seen = false;
    for (int i = 0; i < Input::TouchCount(); ++i) {
        const Touch& touch = Input::GetTouch(i);
        auto finger = std::find_if(fingers.begin(), fingers.end(),
                                   [&](const Pointer& p) { return p.id == touch.fingerId; });
        if (touch.phase == TouchPhase::Began) {
            if (finger == fingers.end())
                finger = fingers.insert(fingers.end(), Pointer(touch.fingerId));
            else if (finger->pressed)
                Release(*finger, false);
            finger->seen = true;
            Press(*finger, touch.position);
            continue;
        }
        if (finger == fingers.end()) continue;
        finger->seen = true;
        if (touch.position != finger->position) Drag(*finger, touch.position);
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
            Release(*finger, touch.phase == TouchPhase::Ended);
            fingers.erase(finger);
        }
    }
    // A finger that vanished without ending lets go without a click.
    for (auto finger = fingers.begin(); finger != fingers.end();) {
        if (finger->seen) {
            ++finger;
            continue;
        }
        Release(*finger, false);
        finger = fingers.erase(finger);
    }
}

}  // namespace

SceneObject* PointerRouter::HitTest(Vector2 screenPoint) {
    const ScreenRect screen{0, 0, static_cast<float>(Screen::Width()),
                            static_cast<float>(Screen::Height())};
    if (!screen.Contains(screenPoint)) return nullptr;
    if (SceneObject* element = InterfaceTarget(screenPoint)) return element;
    return ColliderTarget(screenPoint);
}

void PointerRouter::Update() {
    RouteMouse();
    RouteTouches();
}

void PointerRouter::Reset() {
    mouse = Pointer(MousePointerId);
    fingers.clear();
}

}  // namespace Runtime
