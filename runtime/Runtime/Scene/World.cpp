#include "Runtime/Scene/World.h"

#include <exception>

#include "Runtime/Core/Errors.h"
#include "Runtime/Core/Log.h"
#include "Runtime/Core/Time.h"
#include "Runtime/Scene/Component.h"
#include "Runtime/Scene/SceneObject.h"

namespace Runtime {
namespace {

// The world lives until the process ends and is never destroyed by the exit's static
// destruction: its objects' last calls (OnDestroyed) may reach other process-wide objects
// that are gone by then. World::Reset ends the objects while everything is still alive.
World*& CurrentWorld() {
    static World* world = nullptr;
    return world;
}

// Runs one life call; an error that escapes it is logged and the frame goes on.
template <typename Call>
void Guarded(Call call) {
    try {
        call();
    } catch (const std::exception& e) {
        Log::Error("{0}", e.what());
    }
}

}  // namespace

World::World()
    : activeScene(std::make_unique<Scene>("Untitled")),
      survivorScene(std::make_unique<Scene>("Survivors")) {}

World::~World() { Clear(); }

void World::Clear() {
    routines.Clear();
    // Objects end while the world is still whole, so that their life calls can use it.
    for (Scene* scene : {activeScene.get(), survivorScene.get()})
        while (!scene->roots.empty()) DestroyImmediate(*scene->roots.back());
    routines.Clear();
    destroyQueue.clear();
    pendingStarts.clear();
    pendingLoads.clear();
    Compact();
}

World& World::Current() {
    World*& world = CurrentWorld();
    if (!world) world = new World();
    return *world;
}

void World::Reset() {
    World& world = Current();
    world.Clear();
    world.builders.clear();
    world.activeScene = std::make_unique<Scene>("Untitled");
}

void World::RegisterScene(const std::string& name, SceneBuilder builder) {
    builders[name] = std::move(builder);
}

void World::ReplaceActiveScene(const std::string& name) {
    auto it = builders.find(name);
    if (it == builders.end()) throw InvalidOperationError("Scene '" + name + "' is not registered");
    while (!activeScene->roots.empty()) DestroyImmediate(*activeScene->roots.back());
    activeScene = std::make_unique<Scene>(name);
    auto hold = HoldLifeCalls();
    it->second(*activeScene);
}

void World::LoadScene(const std::string& name) { ReplaceActiveScene(name); }

std::shared_ptr<const SceneLoad> World::LoadSceneAsync(const std::string& name) {
    if (!HasScene(name)) throw InvalidOperationError("Scene '" + name + "' is not registered");
    auto load = std::make_shared<SceneLoad>();
    load->sceneName = name;
    load->requestFrame = Time::FrameCount();
    pendingLoads.push_back(load);
    return load;
}

void World::ProcessSceneLoads() {
    // A load requested during one frame is half-way at the next and replaces the scene at
    // the one after, so that a loading screen can show its progress.
    std::vector<std::shared_ptr<SceneLoad>> loads;
    loads.swap(pendingLoads);
    for (auto& load : loads) {
        if (Time::FrameCount() <= load->requestFrame + 1) {
            load->progress = Time::FrameCount() > load->requestFrame ? 0.5f : 0.0f;
            pendingLoads.push_back(load);
            continue;
        }
        ReplaceActiveScene(load->sceneName);
        load->progress = 1;
        load->done = true;
    }
}

void World::AddCanvas(Canvas& canvas) { canvases.push_back(&canvas); }

void World::RemoveCanvas(Canvas& canvas) { std::erase(canvases, &canvas); }

void World::Register(Component& component, bool wantsUpdate, bool wantsLateUpdate) {
    component.registeredSlot = registered.size();
    registered.push_back(&component);
    if (wantsUpdate) {
        component.updateSlot = updaters.size();
        updaters.push_back(&component);
    }
    if (wantsLateUpdate) {
        component.lateUpdateSlot = lateUpdaters.size();
        lateUpdaters.push_back(&component);
    }
    if (component.owner->ActiveInHierarchy()) Activate(component);
}

void World::Unregister(Component& component) {
    if (component.registeredSlot == Component::notListed) return;
    registered[component.registeredSlot] = nullptr;
    ++registered.removed;
    if (component.updateSlot != Component::notListed) {
        updaters[component.updateSlot] = nullptr;
        ++updaters.removed;
    }
    if (component.lateUpdateSlot != Component::notListed) {
        lateUpdaters[component.lateUpdateSlot] = nullptr;
        ++lateUpdaters.removed;
    }
    component.registeredSlot = component.updateSlot = component.lateUpdateSlot =
        Component::notListed;
}

void World::SetUpdating(Component& component, bool updating) {
    if (component.registeredSlot == Component::notListed) return;  // ended
    const bool listed = component.updateSlot != Component::notListed;
    if (updating == listed) return;
    if (updating) {
        component.updateSlot = updaters.size();
        updaters.push_back(&component);
        // Put back during the update step by a component created after it, it would have
        // had its Update of this frame already, so its next one is the next frame's.
        if (runningUpdate && component.registeredSlot < runningUpdate->registeredSlot)
            component.firstUpdateFrame = Time::FrameCount() + 1;
        return;
    }
    updaters[component.updateSlot] = nullptr;
    ++updaters.removed;
    component.updateSlot = Component::notListed;
}

// Whether the component is to be switched on now: enabled, on an active object, not
// switched on already and not being destroyed.
bool World::DueToEnable(const Component& component) {
    return component.enabled && !component.enabledCalled && component.owner->ActiveInHierarchy() &&
           !component.IsDestroyPending();
}

void World::Activate(Component& component) {
    // A component switched on again (a pooled copy handed out) has started already: it
    // needs only its OnEnabled, and no reference to outlive the call.
    if (component.started) {
        if (DueToEnable(component)) {
            component.enabledCalled = true;
            component.OnEnabled();
        }
        return;
    }
    FirstActivation(component);
}

// A component not started yet: created first if need be (or held while life calls are
// held), then switched on, with its OnStarted queued.
void World::FirstActivation(Component& component) {
    if (holdDepth > 0 && !component.created) {
        held.emplace_back(&component);
        return;
    }
    if (!component.created) {
        Ref<Component> alive(&component);
        component.created = true;
        component.OnCreated();
        if (!alive) return;
    }
    if (DueToEnable(component)) {
        component.enabledCalled = true;
        Ref<Component> alive(&component);
        component.OnEnabled();
        if (alive && !component.started) pendingStarts.push_back(alive);
    }
}

void World::Deactivate(Component& component) {
    if (!component.enabledCalled) return;
    component.enabledCalled = false;
    component.OnDisabled();
}

void World::ReleaseHeld() {
    if (--holdDepth > 0) return;
    std::vector<Ref<Component>> release;
    release.swap(held);
    for (auto& component : release)
        if (component && !component->created && component->owner->ActiveInHierarchy())
            Activate(*component);
}

void World::ApplyActivation(SceneObject& object, bool parentActive) {
    if ((parentActive && object.activeSelf) == object.activeInHierarchy) return;
    struct Walk {
        World& world;
        explicit Walk(World& world) : world(world) { ++world.walkDepth; }
        ~Walk() {
            if (--world.walkDepth == 0) world.FreeEnded();
        }
    } walk(*this);
    WalkActivation(object, parentActive);
}

void World::FreeEnded() {
    if (endedComponents.empty() && endedObjects.empty()) return;
    // Destructors may end more; what they end now is freed at once.
    std::vector<std::unique_ptr<Component>> components;
    components.swap(endedComponents);
    std::vector<std::unique_ptr<SceneObject>> objects;
    objects.swap(endedObjects);
}

void World::WalkActivation(SceneObject& object, bool parentActive) {
    const bool nowActive = parentActive && object.activeSelf;
    if (nowActive == object.activeInHierarchy) return;
    object.activeInHierarchy = nowActive;
    // Life calls may destroy or add components and children. Both steps are idempotent
    // (a component already switched, a child already in step, is left as it is), so when
    // a list changes under the walk it simply starts over; nothing is copied per node. A
    // node destroyed meanwhile stays in memory until the walk is over (see walkDepth).
    auto stillInStep = [&] { return !object.destroying && object.activeInHierarchy == nowActive; };
    for (std::size_t i = 0; i < object.components.size() && stillInStep(); ++i) {
        Component* component = object.components[i].get();
        if (nowActive)
            Activate(*component);
        else
            Deactivate(*component);
        if (!object.destroying &&
            (i >= object.components.size() || object.components[i].get() != component))
            i = static_cast<std::size_t>(-1);
    }
    for (std::size_t i = 0; i < object.children.size() && stillInStep(); ++i) {
        SceneObject* child = object.children[i].get();
        WalkActivation(*child, nowActive);
        if (!object.destroying &&
            (i >= object.children.size() || object.children[i].get() != child))
            i = static_cast<std::size_t>(-1);
    }
}

void World::RefreshEnabled(Component& component) {
    if (!component.owner->ActiveInHierarchy()) return;
    if (component.enabled)
        Activate(component);
    else
        Deactivate(component);
}

void World::RunStarts() {
    std::vector<Ref<Component>> starting;
    starting.swap(pendingStarts);
    for (auto& component : starting) {
        if (!component || component->started || !component->enabledCalled ||
            component->IsDestroyPending())
            continue;
        component->started = true;
        Guarded([&] { component->OnStarted(); });
    }
}

void World::RunUpdates() {
    // Components put back during this step are reached too (see SetUpdating); those added
    // during it have not started yet and wait for the next frame.
    for (std::size_t i = 0; i < updaters.size(); ++i) {
        Component* component = updaters[i];
        if (component && component->started && component->enabledCalled &&
            !component->IsDestroyPending() && component->firstUpdateFrame <= Time::FrameCount()) {
            runningUpdate = component;
            Guarded([&] { component->Update(); });
        }
    }
    runningUpdate = nullptr;
    routines.Advance(RoutinePhase::Frame);
}

void World::RunLateUpdates() {
    const std::size_t count = lateUpdaters.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = lateUpdaters[i];
        if (component && component->started && component->enabledCalled &&
            !component->IsDestroyPending())
            Guarded([&] { component->LateUpdate(); });
    }
}

void World::RunEndOfFrame() { routines.Advance(RoutinePhase::EndOfFrame); }

template <typename Call>
void World::ForEachLiveComponent(Call call) {
    const std::size_t count = registered.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = registered[i];
        if (component && component->created && component->owner->ActiveInHierarchy())
            Guarded([&] { call(*component); });
    }
}

void World::NotifyApplicationPause(bool paused) {
    ForEachLiveComponent([paused](Component& c) { c.OnApplicationPause(paused); });
}
void World::NotifyApplicationFocus(bool focused) {
    ForEachLiveComponent([focused](Component& c) { c.OnApplicationFocus(focused); });
}
void World::NotifyApplicationQuit() {
    ForEachLiveComponent([](Component& c) { c.OnApplicationQuit(); });
}

void World::Destroy(SceneObject& object) {
    if (object.destroyPending) return;
    object.destroyPending = true;
    destroyQueue.emplace_back(Ref<SceneObject>(&object));
}

void World::Destroy(Component& component) {
    if (component.destroyPending) return;
    component.destroyPending = true;
    destroyQueue.emplace_back(Ref<Component>(&component));
}

void World::EndComponent(Component& component) {
    Ref<Component> alive(&component);
    Guarded([&] { Deactivate(component); });
    if (alive && component.created) Guarded([&] { component.OnDestroyed(); });
    routines.StopAllOf(&component);
    Unregister(component);
}

void World::EndSubtree(SceneObject& object) {
    object.destroying = true;
    object.destroyPending = true;
    for (auto& component : object.components) component->destroyPending = true;
    for (std::size_t i = 0; i < object.components.size(); ++i) EndComponent(*object.components[i]);
    for (std::size_t i = 0; i < object.children.size(); ++i) EndSubtree(*object.children[i]);
}

void World::DestroyImmediate(SceneObject& object) {
    if (object.destroying) return;
    EndSubtree(object);
    auto& list = object.parent ? object.parent->children : object.scene->roots;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == &object) {
            std::unique_ptr<SceneObject> owned = std::move(*it);
            list.erase(it);
            if (walkDepth > 0) {
                MarkEnded(*owned);
                endedObjects.push_back(std::move(owned));
            }
            break;
        }
    }
}

void World::DestroyImmediate(Component& component) {
    SceneObject& owner = *component.owner;
    if (owner.destroying) return;
    component.destroyPending = true;
    EndComponent(component);
    for (auto it = owner.components.begin(); it != owner.components.end(); ++it) {
        if (it->get() == &component) {
            std::unique_ptr<Component> owned = std::move(*it);
            owner.components.erase(it);
            if (walkDepth > 0) {
                owned->MarkEnded();
                endedComponents.push_back(std::move(owned));
            }
            break;
        }
    }
}

// References to a subtree kept for later freeing turn empty now, as if it were freed.
void World::MarkEnded(SceneObject& object) {
    object.MarkEnded();
    for (auto& component : object.components) component->MarkEnded();
    for (auto& child : object.children) MarkEnded(*child);
}

void World::RunDestruction() {
    while (!destroyQueue.empty()) {
        auto queue = std::move(destroyQueue);
        destroyQueue.clear();
        for (auto& entry : queue) {
            if (auto* object = std::get_if<Ref<SceneObject>>(&entry)) {
                if (*object) DestroyImmediate(**object);
            } else if (auto& component = std::get<Ref<Component>>(entry)) {
                DestroyImmediate(*component);
            }
        }
    }
    Compact();
}

void World::Compact() {
    auto close = [](ComponentList& list, std::size_t Component::*slot) {
        if (list.removed == 0 || list.removed * 2 < list.size()) return;
        std::size_t kept = 0;
        for (Component* component : list) {
            if (!component) continue;
            component->*slot = kept;
            list[kept++] = component;
        }
        list.resize(kept);
        list.removed = 0;
    };
    close(registered, &Component::registeredSlot);
    close(updaters, &Component::updateSlot);
    close(lateUpdaters, &Component::lateUpdateSlot);
}

}  // namespace Runtime
