// The loading screen of a scene switch (the SceneSwitcher's view): OnStart shows it, each
// SetProgress(p) writes `format` with the whole percent ⌊p × 100⌋ into the label and p into
// the progress image's "_Progress", OnEnd hides it. A localised format arrives by SetFormat.
//   auto& view = screen.AddComponent<Entities::UI::LoadingView>();
//   view.label = &text;  view.progressImage = &bar;  switcher.viewObject = &screen;
#pragma once

#include <memory>
#include <string>

#include "Entities/ISceneSwitcherView.h"
#include "Runtime/Rendering/Material.h"
#include "Runtime/Scene/Component.h"
#include "Runtime/Scene/Object.h"
#include "Runtime/UI/Image.h"
#include "Runtime/UI/Text.h"

namespace Entities::UI {

class LoadingView : public Runtime::Component, public ISceneSwitcherView {
public:
    // Shows progress 0; the progress image keeps a private copy of its material.
    void OnCreated() override;

    void SetProgress(float value) override;
    void OnStart() override;
    void OnEnd() override;

    // Replaces the format ("{0}" stands for the percent) and shows the progress with it.
    void SetFormat(std::string value);
    float Progress() const { return progress; }

    // Authored.
    Runtime::Ref<Runtime::Text> label;
    std::string format = "Loading... {0}";
    Runtime::Ref<Runtime::Image> progressImage;

private:
    float progress = 0;
    std::shared_ptr<Runtime::Material> progressMaterial;
};

}  // namespace Entities::UI
