#include "PointerDriver.h"

#include <vector>

#include "Runtime/Rendering/Camera.h"
#include "Runtime/Scene/Component.h"

namespace App {

Runtime::Vector2 PointerDriver::ScreenPositionOf(const Runtime::SceneObject& target) {
    Runtime::Camera* camera = Runtime::Camera::Main();
    if (!camera) return {0, 0};
    const Runtime::Vector3 screen = camera->WorldToScreenPoint(target.Position());
    return {screen.x, screen.y};
}

template <typename Call>
void PointerDriver::Deliver(Runtime::SceneObject& object, Call call) {
    // Collect first: a notice may create or destroy objects under the target.
    std::vector<Runtime::Ref<Runtime::Component>> receivers;
    std::vector<Runtime::SceneObject*> pending{&object};
    while (!pending.empty()) {
        Runtime::SceneObject* node = pending.back();
        pending.pop_back();
        if (!node->ActiveInHierarchy()) continue;
        for (const auto& component : node->Components())
            if (component->Enabled() && !component->IsDestroyPending())
                receivers.emplace_back(component.get());
        const auto children = node->Children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) pending.push_back(*it);
    }
    for (auto& receiver : receivers)
        if (receiver && receiver->IsActiveAndEnabled()) call(*receiver);
}

void PointerDriver::Press(Runtime::SceneObject& object) {
    if (pressed) Release();
    target = &object;
    position = ScreenPositionOf(object);
    pressed = true;
    Runtime::Input::SetMousePosition(position);
    Runtime::Input::SetMouseButton(0, true);
    const Runtime::PointerEvent event{position, {0, 0}, 0};
    Deliver(object, [&](Runtime::Component& c) { c.OnPointerDown(event); });
}

void PointerDriver::Drag(Runtime::Vector2 delta) {
    if (!pressed) return;
    position += delta;
    Runtime::Input::SetMousePosition(position);
    const Runtime::PointerEvent event{position, delta, 0};
    if (Runtime::SceneObject* object = target.Get())
        Deliver(*object, [&](Runtime::Component& c) { c.OnPointerDrag(event); });
}

void PointerDriver::Release() {
    if (!pressed) return;
    pressed = false;
    Runtime::Input::SetMouseButton(0, false);
    const Runtime::PointerEvent event{position, {0, 0}, 0};
    if (Runtime::SceneObject* object = target.Get()) {
        Deliver(*object, [&](Runtime::Component& c) { c.OnPointerUp(event); });
        if (Runtime::SceneObject* still = target.Get())
            Deliver(*still, [&](Runtime::Component& c) { c.OnPointerClick(event); });
    }
    target = nullptr;
}

}  // namespace App
