/*
 * Hands out pre-made scene objects by index. A Queue's vector of copies never shrinks, so the
 * indexes held in `turn` and `indexOf` stay valid as copies are added. Initialize has to run
 * before Obtain and ReturnToPool, which find their queue by the asset's address.
 */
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

        // The queue takes its own copy of the Pool, so later edits to `pools` do nothing until
        // Initialize runs again; its shared pointer also keeps the asset alive while its address
        // is the key.
        Queue queue{pool, {}, {}, {}};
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
        // The size is read before the push_back, so it is the new copy's index: a second batch of
        // 12 starts at 12.
        queue.indexOf[&copy] = queue.copies.size();
        queue.turn.push_back(queue.copies.size());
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
    auto& turn = queue.turn;
    // A copy destroyed by its user can never come back; it leaves the turn when it comes
    // up, so handing out costs the same whatever the pool's size.
    while (!turn.empty() && !queue.copies[turn.front()].object) turn.pop_front();
    if (turn.empty() && queue.pool.grows) AddCopies(queue);
    if (turn.empty())
        throw Runtime::InvalidOperationError(
            Runtime::Format("The pool of {0} has no objects", poolableObject.Name()));

    const std::size_t index = turn.front();
    turn.pop_front();
    Copy& copy = queue.copies[index];
    // With three copies, a fixed pool's turn goes from 0 1 2 to 1 2 0, so the fourth Obtain gives
    // copy 0 again even if it is still in use; a growing pool's turn becomes 1 2.
    if (queue.pool.grows)
        copy.out = true;
    else
        turn.push_back(index);
    Runtime::SceneObject& object = *copy.object;
    object.SetActive(true);
    // The raw IPoolable pointer is used only while the Ref to its component holds. OnSpawn runs
    // with the object already switched on.
    if (copy.poolable && copy.poolableComponent) copy.poolable->OnSpawn();
    return object;
}

void ObjectsPool::ReturnToPool(Runtime::SceneObject& sceneObject,
                               const PoolableObject& poolableObject) {
    Queue& queue = QueueOf(poolableObject);
    sceneObject.SetParent(queue.pool.root.Get(), true);
    sceneObject.SetActive(false);
    auto found = queue.indexOf.find(&sceneObject);
    if (found == queue.indexOf.end()) return;
    Copy& copy = queue.copies[found->second];
    // `out` is false for a fixed pool's copies and for one already given back, so no index enters
    // the turn twice. The pointer test rejects an entry whose copy is gone but whose address
    // another object now has.
    if (!copy.out || copy.object.Get() != &sceneObject) return;
    copy.out = false;
    queue.turn.push_back(found->second);
}

}  // namespace Utils
