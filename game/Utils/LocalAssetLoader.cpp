/*
 * Switches off and releases the loader's current instance, then clears the shared reference to it.
 */
#include "Utils/LocalAssetLoader.h"

namespace Utils {

void LocalAssetLoader::Unload() {
    if (Runtime::SceneObject* object = state->cachedObject.Get()) {
        object->SetActive(false);
        Runtime::AddressedAssets::ReleaseInstance(object);
    }
    state->cachedObject = nullptr;
}

}  // namespace Utils
