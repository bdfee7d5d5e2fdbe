// Marks the root of a tree of interface elements that is drawn over the scene in screen
// space; canvases with a higher sorting order are drawn above (and hit first by the
// pointer) those with a lower one. A switched-on canvas is listed in its world
// (World::Canvases), so the renderer and the pointer find canvases without a search.
//
//   auto& canvas = SceneObject::Create("Canvas").AddComponent<Runtime::Canvas>();
#pragma once

#include "Runtime/Scene/Component.h"

namespace Runtime {

class Canvas : public Component {
public:
    int sortingOrder = 0;

    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace Runtime
