/*
 * Keeps systems in a vector in registration order, with a map from concrete class to vector index
 * for quick lookup. Add and Remove must keep the two in step, since Find uses the stored index
 * unchecked.
 */
#include "Core/Engine.h"

#include "Core/Dependency.h"

namespace Core {

void Engine::Add(System& system) {
    // Through the reference, typeid gives the object's concrete class, not System.
    const std::type_index type(typeid(system));
    auto it = positions.find(type);
    if (it != positions.end()) {
        entries[it->second].system = &system;
        return;
    }
    positions.emplace(type, entries.size());
    entries.push_back({type, &system});
}

void Engine::Remove(std::type_index type) {
    auto it = positions.find(type);
    if (it == positions.end()) return;
    entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(it->second));
    // Erasing shifts the later entries down: with A, B, C at 0, 1, 2, removing A leaves B at 0 and
    // C at 1, so the indices are rebuilt.
    positions.clear();
    for (std::size_t i = 0; i < entries.size(); ++i) positions.emplace(entries[i].type, i);
}

System* Engine::Find(std::type_index type) const {
    auto it = positions.find(type);
    return it == positions.end() ? nullptr : entries[it->second].system;
}

std::vector<System*> Engine::Systems() const {
    std::vector<System*> out;
    out.reserve(entries.size());
    for (const Entry& entry : entries) out.push_back(entry.system);
    return out;
}

void Engine::InjectDependenciesFor(System& system) const {
    for (DependencySlot* slot : system.DependencySlots()) {
        try {
            slot->Fill(*this);
        } catch (const Runtime::KeyNotFoundError&) {
            // A slot that cannot be filled stays empty; the next slot is processed.
        } catch (const Runtime::EmptyReferenceError&) {
        }
    }
}

}  // namespace Core
