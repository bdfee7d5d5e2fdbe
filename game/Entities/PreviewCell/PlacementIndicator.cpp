/*
 * Draws the hold progress by writing it to the image's own material every frame; without an image
 * only showing and hiding have an effect.
 */
#include "Entities/PreviewCell/PlacementIndicator.h"

#include "Runtime/Scene/SceneObject.h"

const std::string PlacementIndicator::ProgressProp = "_Progress";

void PlacementIndicator::OnCreated() {
    Runtime::Image* image = indicator.Get();
    if (!image) return;
    if (!image->material) image->material = std::make_shared<Runtime::Material>("Ring");
    // Copied so that the progress written here does not show on other images that share the
    // material.
    material = image->material->Instance();
    image->material = material;
}

void PlacementIndicator::Update() {
    if (material) material->SetFloat(ProgressProp, progress);
}

void PlacementIndicator::Show() {
    progress = 0;
    Owner().SetActive(true);
}

void PlacementIndicator::Hide() { Owner().SetActive(false); }
