// The outline effect of a model: while the component is enabled, the renderer draws an
// outline of `color`, `width` pixels wide, around the renderers of its object and their
// children. Data only; the window backend draws it from the world's list of outlines.
//
//   auto& outline = tile.AddComponent<Runtime::Outline>();
//   outline.color = {1, 0.8f, 0.2f, 1};  outline.SetEnabled(true);
#pragma once

#include "Runtime/Core/Math.h"
#include "Runtime/Scene/Component.h"
#include "Runtime/Scene/EnabledList.h"

namespace Runtime {

class Outline : public Component {
public:
    Color color = Color::White();
    float width = 4;

    void OnEnabled() override;
    void OnDisabled() override;

private:
    ListSlot listSlot;
};

}  // namespace Runtime
