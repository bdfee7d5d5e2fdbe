// Implemented by a component of a pooled object that wants to know each time the pool
// hands its object out (for instance to reset itself). Objects without one are handed out
// unchanged.
#pragma once

namespace Utils {

class IPoolable {
public:
    virtual ~IPoolable() = default;
    virtual void OnSpawn() = 0;
};

}  // namespace Utils
