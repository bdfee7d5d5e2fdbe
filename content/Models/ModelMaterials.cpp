/*
 * Hands out shared materials, each made by Make on the first call of its accessor and kept in a
 * function-local static from then on. Callers get a reference to the same pointer, so changing a
 * material through it affects all its users.
 */
#include "Models/ModelMaterials.h"

#include <string>

namespace Models {
namespace {

std::shared_ptr<Runtime::Material> Make(std::string name, std::string shader, Runtime::Color tint) {
    auto material = std::make_shared<Runtime::Material>(std::move(name));
    material->SetShader(std::move(shader));
    material->SetColor("_Color", tint);
    return material;
}

}  // namespace

const std::shared_ptr<Runtime::Material>& ModelMaterials::Tile() {
    static const auto material = Make("Tile", "Standard", Runtime::Color::White());
    return material;
}

const std::shared_ptr<Runtime::Material>& ModelMaterials::Water() {
    static const auto material = Make("Water", "Water", Runtime::Color::White());
    return material;
}

const std::shared_ptr<Runtime::Material>& ModelMaterials::Grass() {
    static const auto material = Make("Grass", "Grass", Runtime::Color::White());
    return material;
}

const std::shared_ptr<Runtime::Material>& ModelMaterials::FreeSlot() {
    // The ring meshes have white vertices, so the colour comes from this tint; its last component
    // is the alpha.
    static const auto material = Make("Free Slot", "Unlit", {1.0f, 0.97f, 0.88f, 0.7f});
    return material;
}

const std::shared_ptr<Runtime::Material>& ModelMaterials::PreviewRing() {
    static const auto material = Make("Preview Ring", "Unlit", {1.0f, 0.84f, 0.42f, 0.9f});
    return material;
}

}  // namespace Models
