/*
 * Builds the object tree a scene starts from and hands the engine component its systems node and
 * entity roots.
 */
#include "Scenes/SceneSkeleton.h"

#include <vector>

#include "Core/FrameRateSetter.h"

namespace Content {

SceneSkeleton::SceneSkeleton()
    : root(Runtime::SceneObject::Create("Engine")),
      engine(root.AddComponent<Core::EngineBehaviour>()),
      systems(Runtime::SceneObject::Create("Systems", &root)),
      platforms(
          Runtime::SceneObject::Create("Platforms").AddComponent<Core::OperationSystemManager>()) {
    engine.SetSystems(&systems);
    engine.SetEntities({});
    root.AddComponent<Core::FrameRateSetter>();
}

Runtime::SceneObject& SceneSkeleton::AddEntityRoot(const std::string& name) {
    Runtime::SceneObject& entityRoot = Runtime::SceneObject::Create(name);
    // The engine's list is copied, extended and set back whole, so earlier roots stay in it; an
    // unset list counts as empty.
    auto roots = engine.Entities().value_or(std::vector<Runtime::Ref<Runtime::SceneObject>>{});
    roots.emplace_back(&entityRoot);
    engine.SetEntities(std::move(roots));
    return entityRoot;
}

}  // namespace Content
