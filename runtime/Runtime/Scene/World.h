// Everything that is loaded: the active scene, the scene of objects that survive scene
// changes, the per-frame component lists, the running routines and the objects waiting
// to be destroyed at the end of the frame, and the lists of what the platform draws
// (renderers, lights, outlines, particle effects, canvases switched on). Scenes are
// registered by name with a builder and loaded synchronously (start-up) or asynchronously
// (with progress, replacing the active scene). The frame loop (FrameLoop) drives it.
//
//   World::Current().RegisterScene("GameScene", BuildGameScene);
//   auto load = World::Current().LoadSceneAsync("GameScene");   // load->Progress(), load->IsDone()
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "Runtime/Scene/EnabledList.h"
#include "Runtime/Scene/Object.h"
#include "Runtime/Scene/RoutineRunner.h"
#include "Runtime/Scene/Scene.h"
#include "Runtime/Scene/SceneObject.h"

namespace Runtime {

class Canvas;
class Component;
class SceneObject;
class MeshRenderer;
class Light;
class Outline;
class ParticleEffect;
class Canvas;

// An asynchronous scene load: Progress runs from 0 to 1, IsDone when the scene is active.
class SceneLoad {
public:
    float Progress() const { return progress; }
    bool IsDone() const { return done; }
    const std::string& SceneName() const { return sceneName; }

private:
    friend class World;
    std::string sceneName;
    float progress = 0;
    bool done = false;
    std::uint64_t requestFrame = 0;
};

class World {
public:
    using SceneBuilder = std::function<void(Scene&)>;

    static World& Current();
    // Destroys every object and routine and starts over with an empty active scene.
    static void Reset();

    Scene& ActiveScene() { return *activeScene; }
    Scene& SurvivorScene() { return *survivorScene; }
    RoutineRunner& Routines() { return routines; }

    // What the renderer draws: each component joins its list when it is switched on and
    // leaves it when switched off, so the renderer never walks the scene.
    EnabledList<MeshRenderer>& Renderers() { return renderers; }
    EnabledList<Light>& Lights() { return lights; }
    EnabledList<Outline>& Outlines() { return outlines; }
    EnabledList<ParticleEffect>& ParticleEffects() { return particleEffects; }
    // The switched-on interface elements that take the pointer (Button, PointerTarget),
    // so that a hit test weighs only those.
    EnabledList<Component>& PointerElements() { return pointerElements; }

    // Scenes.
    void RegisterScene(const std::string& name, SceneBuilder builder);
    bool HasScene(const std::string& name) const { return builders.count(name) > 0; }
    // Replaces the active scene at once. An unknown name is an invalid-operation error.
    void LoadScene(const std::string& name);
    std::shared_ptr<const SceneLoad> LoadSceneAsync(const std::string& name);

    // Holds back the life calls of components added while the returned guard lives; when
    // the last guard ends, those whose objects are active get them, in the order they were
    // added. Scene builders and templates use it so that authored fields are set before
    // OnCreated runs and the whole tree exists when it does.
    class LifeCallHold {
    public:
        explicit LifeCallHold(World& world) : world(world) { ++world.holdDepth; }
        ~LifeCallHold() { world.ReleaseHeld(); }
        LifeCallHold(const LifeCallHold&) = delete;
        LifeCallHold& operator=(const LifeCallHold&) = delete;

    private:
        World& world;
    };
    LifeCallHold HoldLifeCalls() { return LifeCallHold(*this); }

    // The switched-on canvases, in the order they were switched on (Canvas keeps it): of
    // canvases with the same sorting order, the later one is drawn above and hit first.
    const std::vector<Canvas*>& Canvases() const { return canvases; }
    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);

    // Every live, created component of kind T whose object is active, in creation order.
    template <typename T>
    std::vector<T*> FindComponents() const;

    // Frame phases, called by the frame loop in this order.
    void ProcessSceneLoads();
    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void RunEndOfFrame();
    void RunDestruction();

    // Application notices go to every created component whose object is active.
    void NotifyApplicationPause(bool paused);
    void NotifyApplicationFocus(bool focused);
    void NotifyApplicationQuit();

    // Used by SceneObject and Component.
    void Register(Component& component, bool wantsUpdate, bool wantsLateUpdate);
    void ApplyActivation(SceneObject& object, bool parentActive);
    void RefreshEnabled(Component& component);
    // Takes a component out of the per-frame Update list while it has nothing to do, or
    // puts it back (after the others), so a component taken out costs no frame anything.
    // Put back during the update step, it gets this frame's Update only if it comes after
    // the running component in creation order, as it would had it stayed in the list.
    void SetUpdating(Component& component, bool updating);
    void Destroy(SceneObject& object);
    void Destroy(Component& component);
    void DestroyImmediate(SceneObject& object);
    void DestroyImmediate(Component& component);

    ~World();

private:
    World();
    void Clear();
    void Activate(Component& component);
    void FirstActivation(Component& component);
    static bool DueToEnable(const Component& component);
    void Deactivate(Component& component);
    void WalkActivation(SceneObject& object, bool parentActive);
    void FreeEnded();
    static void MarkEnded(SceneObject& object);
    void Unregister(Component& component);
    void EndComponent(Component& component);
    void EndSubtree(SceneObject& object);
    template <typename Call>
    void ForEachLiveComponent(Call call);
    void Compact();
    void ReleaseHeld();
    void ReplaceActiveScene(const std::string& name);

    std::unique_ptr<Scene> activeScene;
    std::unique_ptr<Scene> survivorScene;
    RoutineRunner routines;
    std::map<std::string, SceneBuilder> builders;
    std::vector<std::shared_ptr<SceneLoad>> pendingLoads;
    EnabledList<MeshRenderer> renderers;
    EnabledList<Light> lights;
    EnabledList<Outline> outlines;
    EnabledList<ParticleEffect> particleEffects;
    EnabledList<Component> pointerElements;

    // Components in creation order: all of them, and those that override Update or
    // LateUpdate. A destroyed one leaves a null in its slots; Compact closes the gaps of a
    // list once they make up half of it, so registering and removing cost the same at any
    // size, and a frame walks about as many updaters as are alive.
    struct ComponentList : std::vector<Component*> {
        std::size_t removed = 0;  // the nulls left since the list was last closed
    };
    ComponentList registered;
    ComponentList updaters;
    ComponentList lateUpdaters;
    Component* runningUpdate = nullptr;  // whose Update runs now
    std::vector<Ref<Component>> pendingStarts;
    std::vector<std::variant<Ref<SceneObject>, Ref<Component>>> destroyQueue;
    int holdDepth = 0;
    std::vector<Ref<Component>> held;
    // While an activation walk runs, what is destroyed at once is ended (and reads as
    // destroyed) but freed when the outermost walk is over, so the walk can read a node's
    // own flags after each life call instead of holding a reference to every node it passes.
    int walkDepth = 0;
    std::vector<std::unique_ptr<SceneObject>> endedObjects;
    std::vector<std::unique_ptr<Component>> endedComponents;
    std::vector<Canvas*> canvases;
};

template <typename T>
std::vector<T*> World::FindComponents() const {
    std::vector<T*> out;
    for (Component* component : registered)
        if (component && component->WasCreated() && !component->IsDestroyPending())
            if (auto* typed = dynamic_cast<T*>(component);
                typed && component->Owner().ActiveInHierarchy())
                out.push_back(typed);
    return out;
}

}  // namespace Runtime
