// The ring on the interface that fills while the player holds the preview: Show starts it
// empty and switches it on, Hide switches it off; every frame its progress (0 to 1) goes to
// the "_Progress" float of the image's own copy of its material, which draws the filled arc.
//   indicator.Show();  indicator.progress = controller.Progress();
#pragma once

#include <memory>
#include <string>

#include "Runtime/Rendering/Material.h"
#include "Runtime/Scene/Component.h"
#include "Runtime/Scene/Object.h"
#include "Runtime/UI/Image.h"

class PlacementIndicator : public Runtime::Component {
public:
    // The shader property the ring material fills by.
    static const std::string ProgressProp;

    // Gives the image a private copy of its material (one named "Ring" when it has none).
    void OnCreated() override;
    void Update() override;

    void Show();
    void Hide();

    const std::shared_ptr<Runtime::Material>& Material() const { return material; }

    // Authored.
    float progress = 0;
    Runtime::Ref<Runtime::Image> indicator;

private:
    std::shared_ptr<Runtime::Material> material;
};
