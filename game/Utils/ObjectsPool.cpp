#include "Utils/ObjectsPool.h"

#include <algorithm>

#include "Runtime/Core/Errors.h"
#include "Runtime/Core/TextForm.h"
#include "Runtime/Scene/ObjectTemplate.h"
#include "Utils/IPoolable.h"

namespace Utils {

void ObjectsPool::Initialize() {
    poolsDictionary.clear();
    for (const Pool& pool : pools) {
        if (!pool.poolableObject || !pool.poolableObject->Template())
            throw Runtime::InvalidOperationError(
                Runtime::Format("A pool of {0} has no poolable object template", ToString()));
        if (poolsDictionary.count(pool.poolableObject.get()))
            throw Runtime::InvalidOperationError(
                Runtime::Format("There is more than one pool of {0}", pool.poolableObject->Name()));

        Queue queue;
        for (int i = 0; i < pool.size; ++i) {
            // Made at the template's own placement in the world, then put under the root.
            Runtime::SceneObject& copy = pool.poolableObject->Template()->Instantiate();
            copy.SetParent(pool.root.Get(), true);
            copy.SetActive(false);
            queue.push_back(&copy);
        }
        poolsDictionary.emplace(pool.poolableObject.get(), std::move(queue));
    }
}

Runtime::SceneObject& ObjectsPool::Obtain(const PoolableObject& poolableObject) {
    auto found = poolsDictionary.find(&poolableObject);
    if (found == poolsDictionary.end())
        throw Runtime::KeyNotFoundError(
            Runtime::Format("There is no pool of {0}", poolableObject.Name()));
    Queue& queue = found->second;
    // A copy destroyed by its user can never come back; it leaves the queue when its turn
    // comes, so handing out costs the same whatever the pool's size.
    while (!queue.empty() && !queue.front()) queue.pop_front();
    if (queue.empty())
        throw Runtime::InvalidOperationError(
            Runtime::Format("The pool of {0} has no objects", poolableObject.Name()));

    Runtime::SceneObject& object = *queue.front();
    queue.pop_front();
    queue.push_back(&object);
    object.SetActive(true);
    if (auto* poolable = object.GetComponent<IPoolable>()) poolable->OnSpawn();
    return object;
}

void ObjectsPool::ReturnToPool(Runtime::SceneObject& sceneObject,
                               const PoolableObject& poolableObject) {
    auto pool = std::find_if(pools.begin(), pools.end(), [&](const Pool& candidate) {
        return candidate.poolableObject.get() == &poolableObject;
    });
    if (pool == pools.end())
        throw Runtime::KeyNotFoundError(
            Runtime::Format("There is no pool of {0}", poolableObject.Name()));
    sceneObject.SetParent(pool->root.Get(), true);
    sceneObject.SetActive(false);
}

}  // namespace Utils
