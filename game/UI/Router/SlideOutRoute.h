// A menu panel that is a route: mounted, it slides to the middle of its parent (local
// (0, 0)); unmounted, it slides `distance` local units out along `direction`. The first
// time it is placed unmatched it jumps out at once, so at start-up the panels that do
// not match the first address are simply out of view. Slides are tweens of `duration`
// seconds with the Swing easing; a later slide runs beside an earlier one and wins.
//
//   auto& panel = node.AddComponent<UI::SlideOutRoute>();
//   panel.path = "/settings";  panel.exact = true;  panel.direction = {0, -1};
#pragma once

#include "Runtime/Core/Math.h"
#include "UI/Router/Route.h"

namespace UI {

class SlideOutRoute : public Route {
public:
    Runtime::Vector2 direction{1, 0};
    float distance = 1000;
    float duration = 0.3f;

    void OnMount() override;
    void OnUnmount() override;

    bool WasMounted() const { return wasMounted; }
    // Where the panel goes when unmounted: the unit direction times the distance, or
    // (0, 0) for a direction too short to have one.
    Runtime::Vector2 OutPosition() const;

private:
    bool wasMounted = false;
};

}  // namespace UI
