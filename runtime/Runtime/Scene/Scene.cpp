/*
 * Owns a scene's root objects and hands out plain pointers to them; a list from Roots is a
 * snapshot that later changes to the scene do not update.
 */
#include "Runtime/Scene/Scene.h"

#include <utility>

#include "Runtime/Scene/SceneObject.h"

namespace Runtime {

Scene::Scene(std::string name) : name(std::move(name)) {}

Scene::~Scene() = default;

std::vector<SceneObject*> Scene::Roots() const {
    std::vector<SceneObject*> out;
    out.reserve(roots.size());
    for (const auto& root : roots) out.push_back(root.get());
    return out;
}

SceneObject* Scene::FindRoot(const std::string& rootName) const {
    for (const auto& root : roots)
        if (root->Name() == rootName) return root.get();
    return nullptr;
}

}  // namespace Runtime
