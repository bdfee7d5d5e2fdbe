// The materials of the pending strip: still copies of the tiles' water and grass materials
// (shader float "_Enabled" = 0, made once when the view is created and shared by every
// waiting model), swapped onto a model that joins the strip and back when it leaves.
//   view.ReplaceWithStatic(model);   ...   view.ReplaceWithDynamic(model);
#pragma once

#include <memory>

#include "Runtime/Rendering/Material.h"
#include "Runtime/Scene/Component.h"
#include "Runtime/Scene/SceneObject.h"

class PendingCellsView : public Runtime::Component {
public:
    // The shader float that switches the surface animation of water and grass.
    static constexpr const char* EnabledProp = "_Enabled";

    void OnCreated() override;

    // The first node (breadth-first) whose name contains "Water_" shows the still water, if it
    // has a renderer; every switched-on renderer that shows the grass material (the shared one
    // or a renderer's private copy of it) shows the still grass.
    void ReplaceWithStatic(Runtime::SceneObject& target) const;
    // The reverse: the "Water_" node shows water again, every still grass shows grass.
    void ReplaceWithDynamic(Runtime::SceneObject& target) const;

    const std::shared_ptr<Runtime::Material>& StaticWater() const { return staticWater; }
    const std::shared_ptr<Runtime::Material>& StaticGrass() const { return staticGrass; }

    // Authored: the animated materials of the tile models.
    std::shared_ptr<Runtime::Material> water;
    std::shared_ptr<Runtime::Material> grass;

private:
    void SetWater(Runtime::SceneObject& target,
                  const std::shared_ptr<Runtime::Material>& shown) const;
    bool ShowsGrass(const Runtime::Material& material) const;

    std::shared_ptr<Runtime::Material> staticWater;
    std::shared_ptr<Runtime::Material> staticGrass;
};
