// A loaded scene: a name and its root objects in order. The World keeps the active
// scene and the scene of objects that survive scene changes.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Runtime {

class SceneObject;

class Scene {
public:
    // Defined beside the destructor, where SceneObject is complete: a constructor may have
    // to destroy the roots, which this header alone cannot.
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name; }
    std::vector<SceneObject*> Roots() const;
    std::size_t RootCount() const { return roots.size(); }
    // The first root of that name, or null.
    SceneObject* FindRoot(const std::string& rootName) const;

private:
    friend class SceneObject;
    friend class World;

    std::string name;
    std::vector<std::unique_ptr<SceneObject>> roots;
};

}  // namespace Runtime
