// Dresses the model nodes of tiles, free slots and the preview with their procedural meshes.
// Each feature node (a ModelFeature under a "Model" node) gets a MeshRenderer with a shared
// mesh and material and keeps its name; a feature that reaches edges is turned by whole
// sixths so that every feature of one shape shares one mesh. Parts of another material
// become child nodes ("Banks", "Shore", "Sails"). Meshes are built on first use and kept in
// Runtime::MeshLibrary under their names ("Field 111000", "Hex Base").
//   Models::TileModels::Dress(tile.Child(0));           // the tile's "Model" node
//   auto mesh = Models::TileModels::Mesh("Road 100100");
#pragma once

#include <memory>
#include <string>

#include "Runtime/Scene/SceneObject.h"

namespace Runtime {
class Mesh;
}

namespace Models {

class TileModels {
public:
    // Every ModelFeature node among the direct children of `model`; nodes of a kind without
    // a model of its own are left as they are.
    static void Dress(Runtime::SceneObject& model);
    // The ring drawn around the previewed tile, on a node of its own.
    static void DressPreviewRing(Runtime::SceneObject& ring);

    // The mesh of that name, built the first time it is asked for; null for a name that
    // no model has.
    static std::shared_ptr<const Runtime::Mesh> Mesh(const std::string& name);
};

}  // namespace Models
