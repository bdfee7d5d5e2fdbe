/*
 * Remembers the last progress value so that the label can be rewritten when its format changes.
 */
#include "Entities/UI/LoadingView.h"

#include <cmath>

#include "Runtime/Core/TextForm.h"
#include "Runtime/Scene/SceneObject.h"

namespace Entities::UI {

void LoadingView::OnCreated() {
    if (Runtime::Image* image = progressImage.Get()) {
        if (!image->material) image->material = std::make_shared<Runtime::Material>("Progress");
        progressMaterial = image->material->Instance();
        image->material = progressMaterial;
    }
    SetProgress(0);
}

void LoadingView::SetProgress(float value) {
    progress = value;
    // Rounding down keeps 100 for the real end: 0.999 still reads 99.
    if (Runtime::Text* text = label.Get())
        text->text = Runtime::Format(format, static_cast<int>(std::floor(value * 100)));
    if (progressMaterial) progressMaterial->SetFloat("_Progress", value);
}

void LoadingView::SetFormat(std::string value) {
    format = std::move(value);
    // Applies the stored value again, so the new wording appears at once and not at the next
    // progress step.
    SetProgress(progress);
}

void LoadingView::OnStart() { Owner().SetActive(true); }

void LoadingView::OnEnd() { Owner().SetActive(false); }

}  // namespace Entities::UI
