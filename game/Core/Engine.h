// The registry of a scene's systems, keyed by concrete class and kept in registration
// order. Systems are found by class or by interface (the first registered system that is
// one), dependency slots are filled from it, and broadcast moments walk it in order.
//
//   auto& place = engine.Get<ICellPlaceSystem>();
//   engine.Broadcast<IEndGameListener>([](IEndGameListener& l) { l.OnEndGame(); });
#pragma once

#include <typeindex>
#include <unordered_map>
#include <vector>

#include "Runtime/Core/Errors.h"

namespace Core {

class System;

class Engine {
public:
    // Registers `system` under its concrete class; an earlier system of the same class
    // is replaced in place (it stays alive, but is no longer registered).
    void Add(System& system);
    void Remove(std::type_index type);

    // The system registered as T, else the first registered system that is a T.
    // Key-not-found error when none is.
    template <typename T>
    T& Get() const {
        return Get<T>(std::type_index(typeid(T)));
    }
    template <typename T>
    T& Get(std::type_index type) const;

    // Fills the dependency slots of `system` in declaration order.
    void InjectDependenciesFor(System& system) const;

    // Calls `call` on every registered system that implements I, in registration order.
    template <typename I, typename Call>
    void Broadcast(Call call) const {
        for (System* system : Systems())
            if (auto* listener = dynamic_cast<I*>(system)) call(*listener);
    }

    // The registered systems in registration order (a snapshot).
    std::vector<System*> Systems() const;
    std::size_t Count() const { return entries.size(); }

    using const_iterator = std::vector<System*>::const_iterator;

private:
    struct Entry {
        std::type_index type;
        System* system;
    };
    System* Find(std::type_index type) const;
    template <typename T>
    T* FirstThatIs() const;

    std::vector<Entry> entries;
    std::unordered_map<std::type_index, std::size_t> positions;
};

}  // namespace Core

#include "Core/System.h"

namespace Core {

template <typename T>
T* Engine::FirstThatIs() const {
    for (const Entry& entry : entries)
        if (auto* typed = dynamic_cast<T*>(entry.system)) return typed;
    return nullptr;
}

template <typename T>
T& Engine::Get(std::type_index type) const {
    if (System* registered = Find(type)) {
        if (auto* typed = dynamic_cast<T*>(registered)) return *typed;
        throw Runtime::InvalidCastError("Specified cast is not valid.");
    }
    if (T* found = FirstThatIs<T>()) return *found;
    throw Runtime::KeyNotFoundError();
}

}  // namespace Core
