#include "Utils/ObjectsPool.h"

#include "Runtime/Core/Errors.h"
#include "Runtime/Core/TextForm.h"
#include "Runtime/Scene/ObjectTemplate.h"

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

        Queue queue{pool, {}, {}};
        AddCopies(queue);
        poolsDictionary.emplace(pool.poolableObject.get(), std::move(queue));
    }
}

void ObjectsPool::AddCopies(Queue& queue) {
    for (int i = 0; i < queue.pool.size; ++i) {
        // Made at the template's own placement in the world, then put under the root.
        Runtime::SceneObject& copy = queue.pool.poolableObject->Template()->Instantiate();
        copy.SetParent(queue.pool.root.Get(), true);
        copy.SetActive(false);
        IPoolable* poolable = copy.GetComponent<IPoolable>();
        queue.copies.push_back({&copy, dynamic_cast<Runtime::Component*>(poolable), poolable});
    }
}

ObjectsPool::Queue& ObjectsPool::QueueOf(const PoolableObject& poolableObject) {
    auto found = poolsDictionary.find(&poolableObject);
    if (found == poolsDictionary.end())
        throw Runtime::KeyNotFoundError(
            Runtime::Format("There is no pool of {0}", poolableObject.Name()));
    return found->second;
}

Runtime::SceneObject& ObjectsPool::Obtain(const PoolableObject& poolableObject) {
    Queue& queue = QueueOf(poolableObject);
    auto& copies = queue.copies;
    // A copy destroyed by its user can never come back; it leaves the queue when its turn
    // comes, so handing out costs the same whatever the pool's size.
    while (!copies.empty() && !copies.front().object) copies.pop_front();
    if (copies.empty() && queue.pool.grows) AddCopies(queue);
    if (copies.empty())
        throw Runtime::InvalidOperationError(
            Runtime::Format("The pool of {0} has no objects", poolableObject.Name()));

    const Copy copy = copies.front();
    copies.pop_front();
    if (queue.pool.grows)
        queue.out.emplace(copy.object.Get(), copy);
    else
        copies.push_back(copy);
    Runtime::SceneObject& object = *copy.object;
    object.SetActive(true);
    if (copy.poolable && copy.poolableComponent) copy.poolable->OnSpawn();
    return object;
}

void ObjectsPool::ReturnToPool(Runtime::SceneObject& sceneObject,
                               const PoolableObject& poolableObject) {
    Queue& queue = QueueOf(poolableObject);
    sceneObject.SetParent(queue.pool.root.Get(), true);
    sceneObject.SetActive(false);
    auto out = queue.out.find(&sceneObject);
    if (out == queue.out.end()) return;
    queue.copies.push_back(out->second);
    queue.out.erase(out);
}

}  // namespace Utils
