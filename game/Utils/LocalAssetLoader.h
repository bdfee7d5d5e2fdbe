// Loads one addressed asset at a time into the scene and releases it again: Load
// instantiates the asset (asynchronously, through Runtime::AddressedAssets) and gives its
// component of kind T; Unload switches the copy off and releases it.
//
//   auto load = loader.Load<LeaderboardPanel>("Prefabs/Panels/Leaderboard");
//   co_await Runtime::WaitUntil([load] { return load->IsDone(); });
//   LeaderboardPanel* panel = load->Result();   ...   loader.Unload();
#pragma once

#include <memory>
#include <string>

#include "Runtime/Core/AsyncOperation.h"
#include "Runtime/Core/Errors.h"
#include "Runtime/Core/TextForm.h"
#include "Runtime/Core/TypeName.h"
#include "Runtime/Scene/AddressedAssets.h"
#include "Runtime/Scene/Object.h"
#include "Runtime/Scene/SceneObject.h"

namespace Utils {

class LocalAssetLoader {
public:
    LocalAssetLoader() = default;
    LocalAssetLoader(const LocalAssetLoader&) = delete;
    LocalAssetLoader& operator=(const LocalAssetLoader&) = delete;

    // Instantiates the asset `assetId` as a root of the active scene; when it is made, it
    // becomes the cached object and the operation gives its T. A copy without a T fails
    // with an empty-reference error (the copy stays cached, so Unload still releases it);
    // a failure of the asset loader passes through unchanged.
    template <typename T>
    std::shared_ptr<const Runtime::AsyncOperation<T*>> Load(const std::string& assetId);

    // Switches the cached object off, releases it and forgets it; nothing when there is none.
    void Unload();

    // The last object this loader instantiated, while it exists.
    Runtime::SceneObject* CachedObject() const { return state->cachedObject.Get(); }

private:
    struct State {
        Runtime::Ref<Runtime::SceneObject> cachedObject;
    };
    // Shared with loads in flight, which may finish after the loader is gone.
    std::shared_ptr<State> state = std::make_shared<State>();
};

template <typename T>
std::shared_ptr<const Runtime::AsyncOperation<T*>> LocalAssetLoader::Load(
    const std::string& assetId) {
    auto result = std::make_shared<Runtime::AsyncOperation<T*>>();
    std::weak_ptr<State> owner = state;
    Runtime::AddressedAssets::InstantiateAsync(assetId)->WhenDone(
        [result, owner](const Runtime::AsyncOperation<Runtime::SceneObject*>& made) {
            if (made.Failed()) {
                result->Fail(made.Error());
                return;
            }
            Runtime::SceneObject* object = made.Result();
            if (auto loader = owner.lock()) loader->cachedObject = object;
            if (T* component = object->GetComponent<T>()) {
                result->Complete(component);
                return;
            }
            result->Fail(std::make_exception_ptr(Runtime::EmptyReferenceError(
                Runtime::Format("Could not instantiate object of type {0} from addressable",
                                Runtime::ClassNameOf<T>()))));
        });
    return result;
}

}  // namespace Utils
