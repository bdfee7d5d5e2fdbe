// A dependency slot: a member of a system that names a collaborator by interface.
// It registers itself with its system in declaration order; before the system
// initialises, the engine fills it with the first registered system that is (or
// implements) T, or empties it when none is.
//
//   class CellPlaceSystem : public Core::System {
//       Core::Dependency<ICellsProvider> cellsProvider{this};
//       ... cellsProvider->Peek() ...
//   };
#pragma once

#include "Runtime/Core/Errors.h"

namespace Core {

class Engine;
class System;

class DependencySlot {
public:
    virtual ~DependencySlot() = default;
    virtual void Fill(const Engine& engine) = 0;
};

template <typename T>
class Dependency : public DependencySlot {
public:
    explicit Dependency(System* owner);
    Dependency(const Dependency&) = delete;
    Dependency& operator=(const Dependency&) = delete;

    void Fill(const Engine& engine) override;

    T* Get() const { return value; }
    // The collaborator; an empty slot is an empty-reference error.
    T* operator->() const { return &Required(); }
    T& operator*() const { return Required(); }
    explicit operator bool() const { return value != nullptr; }
    void Set(T* system) { value = system; }

private:
    T& Required() const {
        if (!value)
            throw Runtime::EmptyReferenceError(
                "Object reference not set to an instance of an object.");
        return *value;
    }
    T* value = nullptr;
};

}  // namespace Core

#include "Core/Engine.h"
#include "Core/System.h"

namespace Core {

template <typename T>
Dependency<T>::Dependency(System* owner) {
    owner->RegisterDependencySlot(this);
}

template <typename T>
void Dependency<T>::Fill(const Engine& engine) {
    value = nullptr;
    for (System* system : engine.Systems()) {
        if (auto* typed = dynamic_cast<T*>(system)) {
            value = typed;
            return;
        }
    }
}

}  // namespace Core
