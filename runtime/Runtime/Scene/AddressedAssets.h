// Instantiates registered object templates by their id (resource path) asynchronously, the
// way assets that may come from elsewhere are loaded: InstantiateAsync makes the copy in
// the next frame and keeps track of it; ReleaseInstance destroys a tracked copy.
//
//   auto made = Runtime::AddressedAssets::InstantiateAsync("Prefabs/Panels/Leaderboard");
//   ... once made->IsDone():  Runtime::AddressedAssets::ReleaseInstance(made->Result());
#pragma once

#include <memory>
#include <string>

#include "Runtime/Core/AsyncOperation.h"

namespace Runtime {

class SceneObject;

class AddressedAssets {
public:
    // Starts instantiating the template registered under `assetId`, under `parent` (or as a
    // root of the active scene). The operation finishes in the routines of the next frame
    // with the copy, or fails: an unknown id with the registry's key-not-found error, a
    // parent destroyed in the meantime with an empty-reference error.
    static std::shared_ptr<const AsyncOperation<SceneObject*>> InstantiateAsync(
        const std::string& assetId, SceneObject* parent = nullptr);
    // Destroys a tracked copy (at the end of the frame) and stops tracking it; false, and
    // nothing done, for an object that was not made here.
    static bool ReleaseInstance(SceneObject* instance);
    static bool IsTracked(const SceneObject* instance);
    // The tracked copies that still exist.
    static std::size_t TrackedCount();
};

}  // namespace Runtime
