// Object templates: a named recipe that builds a fresh object tree each time it is
// instantiated. The copy is named "<template name>(Clone)"; its components get their
// life calls only after the whole tree is built. Templates are registered and looked up
// by resource path ("Prefabs/Cells/Forest").
//
//   ObjectTemplates::Register("Prefabs/Marker", std::make_shared<ObjectTemplate>("Marker",
//       [](SceneObject& root) { root.AddComponent<Marker>(); }));
//   SceneObject& copy = ObjectTemplates::Get("Prefabs/Marker").Instantiate(&parent);
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Runtime/Core/Math.h"

namespace Runtime {

class SceneObject;

class ObjectTemplate {
public:
    using Builder = std::function<void(SceneObject& root)>;

    ObjectTemplate(std::string name, Builder build)
        : name(std::move(name)), build(std::move(build)) {}

    const std::string& Name() const { return name; }
    // A new copy at the template's own placement, under `parent` (or a scene root).
    SceneObject& Instantiate(SceneObject* parent = nullptr) const;
    // A new copy at a world position and rotation.
    SceneObject& Instantiate(const Vector3& position, const Quaternion& rotation,
                             SceneObject* parent = nullptr) const;

private:
    std::string name;
    Builder build;
};

class ObjectTemplates {
public:
    static void Register(const std::string& path,
                         std::shared_ptr<const ObjectTemplate> objectTemplate);
    // The template at `path`, or null. A path that nothing registered is looked up among
    // the authored template assets (TemplateAsset); a malformed one is an AssetError.
    static std::shared_ptr<const ObjectTemplate> Find(const std::string& path);
    // The template at `path`; a missing one is a key-not-found error naming the path.
    static const ObjectTemplate& Get(const std::string& path);
    // Every registered path that starts with `prefix`, sorted.
    static std::vector<std::string> PathsUnder(const std::string& prefix);
    static void Clear();

private:
    static std::map<std::string, std::shared_ptr<const ObjectTemplate>>& Registry();
};

}  // namespace Runtime
