// The scene's engine object. When it starts it registers the systems found on the
// children of `Systems` (in sibling and component order), initialises them one after
// another, raises OnInitialized, then initialises and starts the entities found under
// the `Entities` roots. Only one lives at a time: a second one removes its own object.
//
//   auto& engine = root.AddComponent<Core::EngineBehaviour>();
//   engine.SetSystems(&systemsNode);  engine.SetEntities({&panels});
//   auto& score = Core::EngineBehaviour::Get<IScoreSystem>();
#pragma once

#include <optional>
#include <vector>

#include "Core/Engine.h"
#include "Runtime/Core/Event.h"
#include "Runtime/Core/Routine.h"
#include "Runtime/Scene/Component.h"
#include "Runtime/Scene/Object.h"
#include "Runtime/Scene/SceneObject.h"

namespace Core {

class EngineBehaviour : public Runtime::Component {
public:
    // The live engine object, or null.
    static EngineBehaviour* Instance() { return instance.Get(); }

    Engine& GetEngine() { return engine; }
    Runtime::SceneObject* Systems() const { return systems.Get(); }
    void SetSystems(Runtime::SceneObject* node) { systems = node; }
    // The entity roots; absent until set.
    const std::optional<std::vector<Runtime::Ref<Runtime::SceneObject>>>& Entities() const {
        return entities;
    }
    void SetEntities(std::vector<Runtime::Ref<Runtime::SceneObject>> roots) {
        entities = std::move(roots);
    }

    Runtime::Event<> OnInitialized;
    // True from the moment OnInitialized is raised: every system is initialised.
    bool IsInitialized() const { return initialized; }

    // Lookups on the live engine; Get fails with a key-not-found error, TryGet turns
    // exactly that error into false (and an empty result).
    template <typename T>
    static T& Get() {
        return LiveEngine().Get<T>();
    }
    template <typename T>
    static bool TryGet(T*& system) {
        try {
            system = &Get<T>();
            return true;
        } catch (const Runtime::KeyNotFoundError&) {
            system = nullptr;
            return false;
        }
    }

    Runtime::Routine InitializeSystems();
    Runtime::Routine InitializeEntities();

    // The engine of the live engine object; with none, an empty-reference error.
    static Engine& LiveEngine();

    void OnCreated() override;
    void OnStarted() override;

private:
    Runtime::Routine StartUp();

    inline static Runtime::Ref<EngineBehaviour> instance;
    Engine engine;
    Runtime::Ref<Runtime::SceneObject> systems;
    std::optional<std::vector<Runtime::Ref<Runtime::SceneObject>>> entities;
    bool duplicate = false;
    bool initialized = false;
};

}  // namespace Core
