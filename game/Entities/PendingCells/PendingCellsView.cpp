/*
 * Swaps the water and grass materials of a model between the animated originals and still copies.
 * OnCreated must run first, since the copies it makes are both what ReplaceWithStatic puts on and
 * what ReplaceWithDynamic recognises as its own work. A material that was not authored is left out
 * of the swap.
 */
#include "Entities/PendingCells/PendingCellsView.h"

#include "Runtime/Rendering/MeshRenderer.h"
#include "Utils/SceneNodeExtensions.h"

namespace {

std::shared_ptr<Runtime::Material> StillCopy(const std::shared_ptr<Runtime::Material>& animated) {
    if (!animated) return nullptr;
    std::shared_ptr<Runtime::Material> still = animated->Instance();
    // Set on the instance only; writing to the shared material would stop the animation on the
    // board's tiles too.
    still->SetFloat(PendingCellsView::EnabledProp, 0);
    return still;
}

}  // namespace

void PendingCellsView::OnCreated() {
    staticWater = StillCopy(water);
    staticGrass = StillCopy(grass);
}

void PendingCellsView::SetWater(Runtime::SceneObject& target,
                                const std::shared_ptr<Runtime::Material>& shown) const {
    if (!shown) return;
    Runtime::SceneObject* node = Utils::SceneNodeExtensions::MatchDeepChild(target, "Water_");
    auto* renderer = node ? node->GetComponent<Runtime::MeshRenderer>() : nullptr;
    if (!renderer) return;
    // Only the first material slot is replaced, and a renderer without slots gets one; further
    // slots keep their materials.
    if (renderer->materials.empty())
        renderer->materials.push_back(shown);
    else
        renderer->materials.front() = shown;
}

// Tiles share the grass material itself; a renderer that asked for its own copy shows one
// named "<grass> (Instance)".
bool PendingCellsView::ShowsGrass(const Runtime::Material& material) const {
    // Reads grass without a check, so callers must have made sure that it is set.
    return &material == grass.get() || material.Name() == grass->Name() + " (Instance)";
}

void PendingCellsView::ReplaceWithStatic(Runtime::SceneObject& target) const {
    SetWater(target, staticWater);
    if (!grass || !staticGrass) return;
    // A private copy of the grass is replaced as well and is not remembered: when the model leaves
    // the strip, that renderer gets the shared grass.
    for (Runtime::MeshRenderer* renderer : target.GetComponentsInChildren<Runtime::MeshRenderer>())
        if (renderer->Enabled() && !renderer->materials.empty() && renderer->materials.front() &&
            renderer->materials.front() != staticGrass && ShowsGrass(*renderer->materials.front()))
            renderer->materials.front() = staticGrass;
}

void PendingCellsView::ReplaceWithDynamic(Runtime::SceneObject& target) const {
    SetWater(target, water);
    if (!grass || !staticGrass) return;
    // Inactive nodes are included here, so a part hidden while the model waited does not keep the
    // still grass.
    for (Runtime::MeshRenderer* renderer :
         target.GetComponentsInChildren<Runtime::MeshRenderer>(true))
        if (!renderer->materials.empty() && renderer->materials.front() == staticGrass)
            renderer->materials.front() = grass;
}
