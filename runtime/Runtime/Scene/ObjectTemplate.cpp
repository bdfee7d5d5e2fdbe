/*
 * Builds object trees from stored recipes and keeps those recipes in one process-wide map keyed by
 * path. Instantiating creates an empty root and passes it to the builder while life calls are
 * held. A lookup tries the map first and falls back to an authored asset, which then joins the
 * map.
 */
#include "Runtime/Scene/ObjectTemplate.h"

#include "Runtime/Core/Errors.h"
#include "Runtime/Resources/Resources.h"
#include "Runtime/Resources/TemplateAsset.h"
#include "Runtime/Scene/SceneObject.h"
#include "Runtime/Scene/World.h"

namespace Runtime {

SceneObject& ObjectTemplate::Instantiate(SceneObject* parent) const {
    // No life call runs before the whole copy exists.
    auto hold = World::Current().HoldLifeCalls();
    SceneObject& copy = SceneObject::Create(name + "(Clone)", parent);
    build(copy);
    return copy;
}

SceneObject& ObjectTemplate::Instantiate(const Vector3& position, const Quaternion& rotation,
                                         SceneObject* parent) const {
    // This outer hold keeps the hold depth above zero after the inner Instantiate drops its own,
    // so OnCreated already sees the final placement.
    auto hold = World::Current().HoldLifeCalls();
    SceneObject& copy = Instantiate(parent);
    copy.SetPosition(position);
    copy.SetRotation(rotation);
    return copy;
}

std::map<std::string, std::shared_ptr<const ObjectTemplate>>& ObjectTemplates::Registry() {
    static std::map<std::string, std::shared_ptr<const ObjectTemplate>> registry;
    return registry;
}

void ObjectTemplates::Register(const std::string& path,
                               std::shared_ptr<const ObjectTemplate> objectTemplate) {
    Registry()[path] = std::move(objectTemplate);
}

std::shared_ptr<const ObjectTemplate> ObjectTemplates::Find(const std::string& path) {
    auto it = Registry().find(path);
    if (it != Registry().end()) return it->second;
    // Not made in code: an authored template asset at that path, registered once found.
    auto asset = Resources::Load<TemplateAsset>(path);
    if (!asset) return nullptr;
    Registry()[path] = asset->Template();
    return asset->Template();
}

// The local share ends on return, so the reference relies on the registry's share: registering the
// path again or Clear may free the template.
const ObjectTemplate& ObjectTemplates::Get(const std::string& path) {
    auto found = Find(path);
    if (!found) throw KeyNotFoundError("No object template at '" + path + "'");
    return *found;
}

std::vector<std::string> ObjectTemplates::PathsUnder(const std::string& prefix) {
    std::vector<std::string> paths;
    // Keys are sorted, so matches sit side by side and the first mismatch ends the scan.
    for (auto it = Registry().lower_bound(prefix);
         it != Registry().end() && it->first.starts_with(prefix); ++it)
        paths.push_back(it->first);
    return paths;
}

void ObjectTemplates::Clear() { Registry().clear(); }

}  // namespace Runtime
