#include "Runtime/Platform/PointerRouter.h"

#include <algorithm>
#include <exception>
#include <optional>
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

// A switched-on pointer element (a Button or a PointerTarget) under `point`, where it stands
// in the drawing: its canvas (the nearest one at or above it; a nested canvas draws its
// own elements) and its path of sibling indices below that canvas's node.
struct ElementHit {
    SceneObject* node = nullptr;
    const Canvas* canvas = nullptr;
    std::size_t canvasIndex = 0;  // in the world's switched-on canvases
    std::vector<std::size_t> path;
};

std::optional<ElementHit> HitOf(Component& element, Vector2 point) {
    SceneObject& node = element.Owner();
    const auto* rect = node.GetComponent<InterfaceRect>();
    if (!rect || !rect->Enabled() || !rect->Rect().Contains(point)) return std::nullopt;
    ElementHit hit;
    hit.node = &node;
    SceneObject* at = &node;
    for (; at && !(hit.canvas = at->GetComponent<Canvas>()); at = at->Parent())
        hit.path.push_back(at->SiblingIndex());
    if (!hit.canvas || !hit.canvas->IsActiveAndEnabled()) return std::nullopt;
    const std::vector<Canvas*>& canvases = World::Current().Canvases();
    const auto listed = std::find(canvases.begin(), canvases.end(), hit.canvas);
    if (listed == canvases.end()) return std::nullopt;
    hit.canvasIndex = static_cast<std::size_t>(listed - canvases.begin());
    std::reverse(hit.path.begin(), hit.path.end());
    return hit;
}

// Whether `a` is drawn above `b`: the higher sorting order, of equal ones the canvas
// switched on later; within one canvas the element drawn later (children after their
// node, later siblings after earlier ones).
bool Above(const ElementHit& a, const ElementHit& b) {
    if (a.canvas->sortingOrder != b.canvas->sortingOrder)
        return a.canvas->sortingOrder > b.canvas->sortingOrder;
    if (a.canvasIndex != b.canvasIndex) return a.canvasIndex > b.canvasIndex;
    return std::lexicographical_compare(b.path.begin(), b.path.end(), a.path.begin(), a.path.end());
}

// Weighs only the switched-on pointer elements, so the hit test costs what takes the
// pointer, not the size of the interface.
SceneObject* InterfaceTarget(Vector2 point) {
    const EnabledList<Component>& elements = World::Current().PointerElements();
    std::optional<ElementHit> top;
    for (std::size_t i = 0; i < elements.Size(); ++i)
        if (auto hit = HitOf(elements[i], point); hit && (!top || Above(*hit, *top)))
            top = std::move(hit);
    return top ? top->node : nullptr;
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
