// Base of every behaviour on a scene object. Override the life calls you need; they come
// in this order: OnCreated (when added to an active object, or on its first activation),
// OnEnabled, OnStarted (before the first Update), Update and LateUpdate every frame,
// OnDisabled, OnDestroyed. Application and pointer notices arrive as they happen.
//
//   class Spinner : public Runtime::Component { void Update() override { ... } };
//   object.AddComponent<Spinner>();
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "Runtime/Core/Routine.h"
#include "Runtime/Scene/Object.h"

namespace Runtime {

class SceneObject;
struct PointerEvent;

class Component : public Object {
public:
    ~Component() override = default;

    SceneObject& Owner() const { return *owner; }
    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    // Enabled, and its object active in the hierarchy.
    bool IsActiveAndEnabled() const;
    bool WasCreated() const { return created; }
    bool WasStarted() const { return started; }

    // Runs the routine at once up to its first wait; it dies with this component.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    // "Name (ClassName)".
    std::string ToString() const;
    // The class name without namespaces, e.g. "CellPlaceSystem".
    std::string ClassName() const;

    // Life calls.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    virtual void OnStarted() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisabled() {}
    virtual void OnDestroyed() {}

    // Application notices.
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    // Pointer notices on this object's collider or interface element.
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    virtual void OnPointerDrag(const PointerEvent& /*event*/) {}
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}

private:
    friend class SceneObject;
    friend class World;

    SceneObject* owner = nullptr;
    bool enabled = true;
    bool created = false;
    bool started = false;
    bool enabledCalled = false;  // OnEnabled ran and OnDisabled did not yet
    // Positions in the world's component lists (none: not listed there).
    static constexpr std::size_t notListed = static_cast<std::size_t>(-1);
    std::size_t registeredSlot = notListed;
    std::size_t updateSlot = notListed;
    std::size_t lateUpdateSlot = notListed;
    std::uint64_t firstUpdateFrame = 0;  // no Update before this frame (World::SetUpdating)
};

}  // namespace Runtime
