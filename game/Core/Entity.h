// Base of every entity: a scene object's behaviour that relies on ready systems.
// The engine object finds entities under its entity roots after all systems are ready,
// calls OnInitialize on each, then OnStart on each.
#pragma once

#include "Runtime/Scene/Component.h"

namespace Core {

class Engine;

class Entity : public Runtime::Component {
public:
    virtual void OnStart() {}
    virtual void OnInitialize() {}

    // The engine of the live engine object; with none (during teardown, or from a routine
    // that outlived its scene), an empty-reference error.
    Engine& GetEngine() const;
};

}  // namespace Core
