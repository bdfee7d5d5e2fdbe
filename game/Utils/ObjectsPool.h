// The system that keeps the scene's pools of pre-made objects. When the engine initialises
// it, it makes `size` switched-off copies of each authored Pool under the pool's root; from
// then on Obtain hands the copies out in turn, the oldest first, switched on. A pool that
// grows never takes a copy that is still switched on: it makes another `size` copies.
//   objectsPool.pools = {{12, &slotsRoot, poolableEmptyCell, true}};   // authored
//   SceneObject& slot = objectsPool.Obtain(*poolableEmptyCell);
#pragma once

#include <deque>
#include <unordered_map>
#include <vector>

#include "Core/System.h"
#include "Runtime/Scene/Object.h"
#include "Runtime/Scene/SceneObject.h"
#include "Utils/IObjectsPool.h"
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
    // Moves the object under its pool's root and switches it off; it keeps its place in
    // the queue. A PoolableObject without a pool is a key-not-found error.
    void ReturnToPool(Runtime::SceneObject& sceneObject,
                      const PoolableObject& poolableObject) override;

private:
    struct Queue {
        Pool pool;
        std::deque<Runtime::Ref<Runtime::SceneObject>> copies;
    };
    // Makes `pool.size` switched-off copies at the head of the queue.
    static void AddCopies(Queue& queue);

    std::unordered_map<const PoolableObject*, Queue> poolsDictionary;
};

}  // namespace Utils
