/*
 * Runs the scene's start-up as one chain of routines: OnStarted launches StartUp, which awaits the
 * systems and only then the entities. The engine member gathers the systems during the first
 * stage, and LiveEngine hands that engine to callers through the shared instance reference set in
 * OnCreated.
 */
#include "Core/EngineBehaviour.h"

#include <unordered_set>

#include "Core/Entity.h"
#include "Core/System.h"
#include "Runtime/Core/Errors.h"
#include "Runtime/Core/Log.h"

namespace Core {

Engine& EngineBehaviour::LiveEngine() {
    EngineBehaviour* live = Instance();
    if (!live) throw Runtime::EmptyReferenceError("There is no engine object in the scene");
    return live->engine;
}

void EngineBehaviour::OnCreated() {
    // The flag is set as well as the object destroyed, so that if OnStarted still reaches this
    // component it launches no second start-up.
    if (instance && instance.Get() != this) {
        duplicate = true;
        Runtime::SceneObject::Destroy(&Owner());
        return;
    }
    instance = this;
}

void EngineBehaviour::OnStarted() {
    if (!duplicate) StartRoutine(StartUp());
}

Runtime::Routine EngineBehaviour::StartUp() {
    co_await InitializeSystems();
    co_await InitializeEntities();
}

Runtime::Routine EngineBehaviour::InitializeSystems() {
    Runtime::SceneObject* node = systems.Get();
    // Without a systems node, initialized stays false and OnInitialized is not raised, yet StartUp
    // still goes on to the entities.
    if (!node) co_return;
    Runtime::Log::Info("Initializing systems");

    // Registration is a pass of its own, so a system can depend on one that comes later in the
    // order.
    for (Runtime::SceneObject* child : node->Children()) {
        for (System* system : child->GetComponents<System>()) {
            engine.Add(*system);
            system->OnAdded();
        }
    }

    for (System* system : engine.Systems()) {
        // A switched-off system stays registered but is never initialised.
        if (!system->Owner().ActiveSelf()) continue;
        engine.InjectDependenciesFor(*system);
        // Awaiting here holds back the next system until this one has finished.
        co_await system->InitializeAsync();
        system->Initialize();
        Runtime::Log::Info("Initialized {0}", *system);
    }

    initialized = true;
    OnInitialized.Raise();
    Runtime::Log::Info("All systems initialized");
}

Runtime::Routine EngineBehaviour::InitializeEntities() {
    if (!entities || entities->empty()) co_return;
    Runtime::Log::Info("Initializing entities");

    std::vector<Entity*> started;
    std::unordered_set<Entity*> seen;
    for (const auto& root : *entities) {
        if (!root) continue;
        for (Runtime::SceneObject* child : root->Children()) {
            // The child's own entities whatever its switch, then those of its active subtree.
            std::vector<Entity*> found = child->GetComponents<Entity>();
            for (Entity* entity : child->GetComponentsInChildren<Entity>(false))
                found.push_back(entity);
            for (Entity* entity : found) {
                // Both searches can report the same entity; the second insert returns false, so it
                // is initialised once.
                if (!entity || !seen.insert(entity).second) continue;
                entity->OnInitialize();
                started.push_back(entity);
            }
        }
    }

    // A separate loop, so that each OnStart can count on every OnInitialize having run.
    for (Entity* entity : started) {
        entity->OnStart();
        Runtime::Log::Info("Initialized {0}", *entity);
    }
    Runtime::Log::Info("All entities initialized");
}

}  // namespace Core
