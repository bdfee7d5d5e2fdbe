/*
 * Makes copies of object templates one frame after the request and remembers them until they are
 * released or destroyed. A routine in the current world does the work and reports through the
 * shared operation, which the caller holds as read-only. The list of copies is process-wide and
 * holds checked references.
 */
#include "Runtime/Scene/AddressedAssets.h"

#include <algorithm>
#include <vector>

#include "Runtime/Core/Routine.h"
#include "Runtime/Scene/Object.h"
#include "Runtime/Scene/ObjectTemplate.h"
#include "Runtime/Scene/SceneObject.h"
#include "Runtime/Scene/World.h"

namespace Runtime {
namespace {

// Each access first prunes dead references, so callers see living copies only.
std::vector<Ref<SceneObject>>& Tracked() {
    static std::vector<Ref<SceneObject>> tracked;
    // Copies destroyed by other means drop out here.
    std::erase_if(tracked, [](const Ref<SceneObject>& instance) { return !instance; });
    return tracked;
}

// Parameters are taken by value because the coroutine outlives the call that starts it.
Routine Instantiation(std::string assetId, bool hasParent, Ref<SceneObject> parent,
                      std::shared_ptr<AsyncOperation<SceneObject*>> operation) {
    co_await NextFrame();
    SceneObject* copy = nullptr;
    try {
        // An empty reference alone could mean "no parent requested" or "parent destroyed"; the
        // flag separates the two.
        if (hasParent && !parent)
            throw EmptyReferenceError("The parent of " + assetId +
                                      " was destroyed before it could be instantiated");
        copy = &ObjectTemplates::Get(assetId).Instantiate(parent.Get());
    } catch (...) {
        operation->Fail(std::current_exception());
        co_return;
    }
    // Tracked before completion, so whoever sees the operation done can already release the copy.
    Tracked().emplace_back(copy);
    operation->Complete(copy);
}

}  // namespace

std::shared_ptr<const AsyncOperation<SceneObject*>> AddressedAssets::InstantiateAsync(
    const std::string& assetId, SceneObject* parent) {
    auto operation = std::make_shared<AsyncOperation<SceneObject*>>();
    World::Current().Routines().Start(
        Instantiation(assetId, parent != nullptr, Ref<SceneObject>(parent), operation));
    return operation;
}

bool AddressedAssets::ReleaseInstance(SceneObject* instance) {
    auto& tracked = Tracked();
    auto it = std::find(tracked.begin(), tracked.end(), instance);
    if (!instance || it == tracked.end()) return false;
    tracked.erase(it);
    SceneObject::Destroy(instance);
    return true;
}

bool AddressedAssets::IsTracked(const SceneObject* instance) {
    auto& tracked = Tracked();
    return instance && std::any_of(tracked.begin(), tracked.end(),
                                   [instance](const auto& ref) { return ref.Get() == instance; });
}

std::size_t AddressedAssets::TrackedCount() { return Tracked().size(); }

}  // namespace Runtime
