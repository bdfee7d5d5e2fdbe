/*
 * Forwards a component's enabled state and its routines to the current World, and builds its
 * display name from its run-time type. Routines are started with the component as their owner,
 * which is how StopAllRoutines picks them out.
 */
#include "Runtime/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "Runtime/SceneObject.h"
#include "Runtime/World.h"

namespace Runtime {

void Component::SetEnabled(bool value) {
    if (enabled == value) return;
    // Stored before the world is told, so IsActiveAndEnabled already gives the new answer during
    // the refresh.
    enabled = value;
    World::Current().RefreshEnabled(*this);
}

bool Component::IsActiveAndEnabled() const {
    return enabled && owner && owner->ActiveInHierarchy();
}

RoutineId Component::StartRoutine(Routine routine) {
    return World::Current().Routines().Start(std::move(routine), this);
}

void Component::StopRoutine(RoutineId id) { World::Current().Routines().Stop(id); }

void Component::StopAllRoutines() { World::Current().Routines().StopAllOf(this); }

std::string Component::ClassName() const {
    int status = 0;
    // __cxa_demangle returns a malloc'ed buffer, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 ? demangled.get() : typeid(*this).name();
    // Drop template arguments' namespaces only from the outer name: "Ns::Class<Arg>" ->
    // "Class<Arg>".
    std::size_t bracket = name.find('<');
    // Searching backwards from the bracket skips any "::" inside the arguments: "Ns::Class<A::B>"
    // is cut at position 2, giving "Class<A::B>".
    std::size_t cut = name.rfind("::", bracket == std::string::npos ? std::string::npos : bracket);
    return cut == std::string::npos ? name : name.substr(cut + 2);
}

std::string Component::ToString() const {
    return (owner ? owner->Name() : std::string("null")) + " (" + ClassName() + ")";
}

}  // namespace Runtime
