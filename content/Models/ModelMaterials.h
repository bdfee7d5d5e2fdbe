// The shared materials of the procedural models. Colour lives in the meshes' vertices, so
// every tile shares these few materials (tinted white) and the renderer can draw all tiles of
// one mesh in one batch. Model packs replace them by name ("Tile", "Water"...).
//   renderer.materials = {Models::ModelMaterials::Tile()};
#pragma once

#include <memory>

#include "Runtime/Rendering/Material.h"

namespace Models {

class ModelMaterials {
public:
    // Lit solid parts: ground, trees, houses, roads, stones ("Standard").
    static const std::shared_ptr<Runtime::Material>& Tile();
    // Open water of rivers, the lake and the pond ("Water").
    static const std::shared_ptr<Runtime::Material>& Water();
    // Wheat and meadow grass that sway by their vertices' sway weight ("Grass").
    static const std::shared_ptr<Runtime::Material>& Grass();
    // The marker of a free slot: a pale ring, unlit and half transparent ("Unlit").
    static const std::shared_ptr<Runtime::Material>& FreeSlot();
    // The ring around the previewed tile ("Unlit").
    static const std::shared_ptr<Runtime::Material>& PreviewRing();
};

}  // namespace Models
