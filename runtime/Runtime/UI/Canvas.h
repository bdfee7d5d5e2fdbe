// Marks the root of a tree of interface elements that is drawn over the scene; canvases
// with a higher sorting order are drawn above (and hit first by the pointer) those with a
// lower one. A screen canvas covers the screen; a world canvas stands at its node's world
// position as the main camera sees it, facing the screen and shrinking with distance (the
// floating score over a tile). A switched-on canvas is listed in its world
// (World::Canvases), so the renderer and the pointer find canvases without a search.
//
//   auto& canvas = SceneObject::Create("Canvas").AddComponent<Runtime::Canvas>();
//   canvas.space = Runtime::CanvasSpace::World;  canvas.worldUnitsPerUnit = 0.01f;
#pragma once

#include "Runtime/Scene/Component.h"

namespace Runtime {

enum class CanvasSpace { Screen, World };

class Canvas : public Component {
public:
    int sortingOrder = 0;
    CanvasSpace space = CanvasSpace::Screen;
    // World canvases: the world size of one canvas unit.
    float worldUnitsPerUnit = 0.01f;

    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace Runtime
