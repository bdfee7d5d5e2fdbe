// Draws a mesh with a list of materials. The materials are shared (several renderers
// may point at one); OwnMaterial() gives this renderer a private copy of its first material,
// named "<name> (Instance)", made on first use, so that changing it affects no one else.
// While enabled on an active object it stands in the world's list of renderers.
//   renderer.mesh = Runtime::MeshLibrary::Find("Water_Straight");  renderer.materials = {water};
//   renderer.OwnMaterial()->SetFloat("_Enabled", 0);
#pragma once

#include <memory>
#include <vector>

#include "Runtime/Rendering/Material.h"
#include "Runtime/Rendering/Mesh.h"
#include "Runtime/Scene/Component.h"
#include "Runtime/Scene/EnabledList.h"

namespace Runtime {

class MeshRenderer : public Component {
public:
    std::shared_ptr<const Mesh> mesh;
    std::vector<std::shared_ptr<Material>> materials;

    // This renderer's own copy of its first material (null when it has none).
    std::shared_ptr<Material> OwnMaterial() {
        if (materials.empty()) return nullptr;
        if (!ownCopy || materials.front() != ownCopy) {
            ownCopy = materials.front()->Instance();
            materials.front() = ownCopy;
        }
        return ownCopy;
    }

    void OnEnabled() override;
    void OnDisabled() override;

private:
    std::shared_ptr<Material> ownCopy;
    ListSlot listSlot;
};

}  // namespace Runtime
