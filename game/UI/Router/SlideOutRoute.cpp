/*
 * Turns mounting and unmounting into movements of the panel's own object, with wasMounted deciding
 * whether an unmount slides or jumps.
 */
#include "UI/Router/SlideOutRoute.h"

#include <glm/geometric.hpp>

#include "Runtime/Scene/SceneObject.h"
#include "Utils/Tween/Tween.h"

namespace UI {

using Utils::Tween::Interpolation;
using Utils::Tween::Tween;

void SlideOutRoute::OnMount() {
    Tween::Add(Tween::MoveLocal(&Owner(), Runtime::Vector2(0, 0), duration, Interpolation::Swing));
    wasMounted = true;
}

void SlideOutRoute::OnUnmount() {
    const Runtime::Vector2 target = OutPosition();
    // Either call sets wasMounted, so the jump happens only when the very first call is an
    // unmount.
    if (wasMounted) {
        Tween::Add(Tween::MoveLocal(&Owner(), target, duration, Interpolation::Swing));
        return;
    }
    Owner().SetLocalPosition({target.x, target.y, 0});
    wasMounted = true;
}

Runtime::Vector2 SlideOutRoute::OutPosition() const {
    const float length = glm::length(direction);
    // The threshold prevents a division by zero; direction (3, 4) has length 5 and, at distance
    // 1000, gives (600, 800).
    const Runtime::Vector2 unit = length > 0.00001f ? direction / length : Runtime::Vector2(0, 0);
    return unit * distance;
}

}  // namespace UI
