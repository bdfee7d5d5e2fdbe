// Base of every system: a component on a child of the engine object's systems node.
// The engine registers it (OnAdded, which sees only the systems registered before it),
// fills its dependency slots, runs InitializeAsync to completion (it may span frames),
// then calls Initialize.
//
//   class ScoreSystem : public Core::System, public IScoreSystem {
//       void Initialize() override { ... }
//   };
#pragma once

#include <vector>

#include "Runtime/Core/Routine.h"
#include "Runtime/Scene/Component.h"

namespace Core {

class Engine;
class DependencySlot;

class System : public Runtime::Component {
public:
    // Default: a routine that finishes at once.
    virtual Runtime::Routine InitializeAsync();
    virtual void Initialize() {}
    virtual void OnAdded() {}

    // The engine of the live engine object; with none (during teardown, or from a routine
    // that outlived its scene), an empty-reference error.
    Engine& GetEngine() const;

    const std::vector<DependencySlot*>& DependencySlots() const { return dependencySlots; }
    void RegisterDependencySlot(DependencySlot* slot) { dependencySlots.push_back(slot); }

private:
    std::vector<DependencySlot*> dependencySlots;
};

}  // namespace Core
