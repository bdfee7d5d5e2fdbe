/*
 * Implements the component calls that need the world or the owning object: switching, routines and
 * naming.
 */
#include "Runtime/Scene/Component.h"

#include "Runtime/Core/TypeName.h"
#include "Runtime/Scene/SceneObject.h"
#include "Runtime/Scene/World.h"

namespace Runtime {

void Component::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    // Runs after the flag has changed, so the world sees the new value.
    World::Current().RefreshEnabled(*this);
}

bool Component::IsActiveAndEnabled() const {
    return enabled && owner && owner->ActiveInHierarchy();
}

RoutineId Component::StartRoutine(Routine routine) {
    // Passing this component as the routine's owner is what lets StopAllRoutines find it again.
    return World::Current().Routines().Start(std::move(routine), this);
}

void Component::StopRoutine(RoutineId id) { World::Current().Routines().Stop(id); }

void Component::StopAllRoutines() { World::Current().Routines().StopAllOf(this); }

// Dereferencing gives the dynamic type, so a derived component reports its own class.
std::string Component::ClassName() const { return ClassNameOf(typeid(*this)); }

std::string Component::ToString() const {
    return (owner ? owner->Name() : std::string("null")) + " (" + ClassName() + ")";
}

}  // namespace Runtime
