// Pools of pre-made scene objects, keyed by their PoolableObject asset. Obtain switches the
// next copy on and hands it out (copies go round in turn; the pool never grows), and
// ReturnToPool puts one back under its pool's root, switched off.
//   auto* slot = objectsPool.Obtain<EmptyCellBehaviour>(*cellsDescriptor.poolableEmptyCell);
#pragma once

#include "Runtime/Scene/SceneObject.h"
#include "Utils/PoolableObject.h"

namespace Utils {

class IObjectsPool {
public:
    virtual ~IObjectsPool() = default;

    virtual Runtime::SceneObject& Obtain(const PoolableObject& poolableObject) = 0;
    // The obtained object's component of kind T, or null if it has none.
    template <typename T>
    T* Obtain(const PoolableObject& poolableObject) {
        return Obtain(poolableObject).template GetComponent<T>();
    }
    virtual void ReturnToPool(Runtime::SceneObject& sceneObject,
                              const PoolableObject& poolableObject) = 0;
};

}  // namespace Utils
