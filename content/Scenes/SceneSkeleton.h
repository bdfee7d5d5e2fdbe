// The frame every scene shares: the engine object with its systems node (systems are
// its children, in start-up order), the entity roots, the frame rate setter and the
// platform filter. Scene builders add their systems with AddSystem in authored order.
//
//   SceneSkeleton skeleton("GameScene");
//   skeleton.AddSystem<GridCreateSystem>("GridCreateSystem");
#pragma once

#include <string>

#include "Core/EngineBehaviour.h"
#include "Core/OperationSystemManager.h"
#include "Runtime/Scene/SceneObject.h"

namespace Content {

class SceneSkeleton {
public:
    SceneSkeleton();

    // A new child of the systems node named `name`, carrying a T; returns the T.
    template <typename T>
    T& AddSystem(const std::string& name) {
        return Runtime::SceneObject::Create(name, &systems).AddComponent<T>();
    }
    // A new entity root; its children carry the scene's entities.
    Runtime::SceneObject& AddEntityRoot(const std::string& name);

    Runtime::SceneObject& Root() { return root; }
    Runtime::SceneObject& Systems() { return systems; }
    Core::EngineBehaviour& Engine() { return engine; }
    Core::OperationSystemManager& Platforms() { return platforms; }

private:
    Runtime::SceneObject& root;
    Core::EngineBehaviour& engine;
    Runtime::SceneObject& systems;
    Core::OperationSystemManager& platforms;
};

}  // namespace Content
