// The system that keeps the scene's pools of pre-made objects. When the engine initialises
// it, it makes `size` switched-off copies of each authored Pool under the pool's root; from
// then on Obtain hands the copies out in turn, the oldest first, switched on. A pool that
// grows never takes a copy from its user: it hands out the copies given back with
// ReturnToPool (or never handed out) and makes another `size` copies when there are none.
//   objectsPool.pools = {{12, &slotsRoot, poolableEmptyCell, true}};   // authored
//   SceneObject& slot = objectsPool.Obtain(*poolableEmptyCell);
#pragma once

#include <deque>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "Core/System.h"
#include "Runtime/Scene/Component.h"
#include "Runtime/Scene/Object.h"
#include "Runtime/Scene/SceneObject.h"
#include "Utils/IObjectsPool.h"
#include "Utils/IPoolable.h"
#include "Utils/Pool.h"
#include "Utils/PoolableObject.h"

namespace Utils {

class ObjectsPool : public Core::System, public IObjectsPool {
public:
    std::vector<Pool> pools;

    // Builds the queues. A second pool for the same PoolableObject, or a pool without a
    // PoolableObject or template, is an invalid-operation error.
    void Initialize() override;

    using IObjectsPool::Obtain;
    // A PoolableObject without a pool is a key-not-found error; a pool without copies (size
    // 0, or all destroyed) is an invalid-operation error.
    Runtime::SceneObject& Obtain(const PoolableObject& poolableObject) override;
    // Moves the object under its pool's root and switches it off. In a pool that does not
    // grow it keeps its place in the queue; a growing pool may hand it out again.
    // A PoolableObject without a pool is a key-not-found error.
    void ReturnToPool(Runtime::SceneObject& sceneObject,
                      const PoolableObject& poolableObject) override;

private:
    // A copy with its IPoolable component, looked up once.
    struct Copy {
        Runtime::Ref<Runtime::SceneObject> object;
        Runtime::Ref<Runtime::Component> poolableComponent;
        IPoolable* poolable = nullptr;
        bool out = false;  // handed out by a growing pool and not given back
    };
    struct Queue {
        Pool pool;
        std::vector<Copy> copies;
        std::unordered_map<const Runtime::SceneObject*, std::size_t> indexOf;
        // The copies in turn; in a growing pool, the free copies only.
        std::deque<std::size_t> turn;
    };
    // Makes `pool.size` switched-off copies at the end of the turn.
    static void AddCopies(Queue& queue);
    Queue& QueueOf(const PoolableObject& poolableObject);

    std::unordered_map<const PoolableObject*, Queue> poolsDictionary;
};

}  // namespace Utils
