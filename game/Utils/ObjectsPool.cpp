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

        Queue queue{pool, {}};
        AddCopies(queue);
        poolsDictionary.emplace(pool.poolableObject.get(), std::move(queue));
    }
}

void ObjectsPool::AddCopies(Queue& queue) {
    std::deque<Runtime::Ref<Runtime::SceneObject>> made;
    for (int i = 0; i < queue.pool.size; ++i) {
        // Made at the template's own placement in the world, then put under the root.
        Runtime::SceneObject& copy = queue.pool.poolableObject->Template()->Instantiate();
        copy.SetParent(queue.pool.root.Get(), true);
        copy.SetActive(false);
        made.push_back(&copy);
    }
    queue.copies.insert(queue.copies.begin(), made.begin(), made.end());
}

Runtime::SceneObject& ObjectsPool::Obtain(const PoolableObject& poolableObject) {
    auto found = poolsDictionary.find(&poolableObject);
    if (found == poolsDictionary.end())
        throw Runtime::KeyNotFoundError(
            Runtime::Format("There is no pool of {0}", poolableObject.Name()));
    Queue& queue = found->second;
    auto& copies = queue.copies;
    // A copy destroyed by its user can never come back; it leaves the queue when its turn
    // comes, so handing out costs the same whatever the pool's size.
    while (!copies.empty() && !copies.front()) copies.pop_front();
    // The next copy is the one handed out longest ago; a growing pool never takes it from a
    // user that still shows it, and makes more copies instead.
    if (queue.pool.grows && !copies.empty() && copies.front()->ActiveSelf()) AddCopies(queue);
    if (copies.empty())
        throw Runtime::InvalidOperationError(
            Runtime::Format("The pool of {0} has no objects", poolableObject.Name()));

    Runtime::SceneObject& object = *copies.front();
    copies.pop_front();
    copies.push_back(&object);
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
