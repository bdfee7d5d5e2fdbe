#include "web/WebStorage.h"

#include <emscripten/emscripten.h>

#include "Runtime/Core/Log.h"
#include "Runtime/Storage/StorageFiles.h"

extern "C" {
void HexscapeStorageMount(const char* folder);
void HexscapeStorageSave();
}

namespace Backends {
namespace {

WebStorage::Ready whenReady = nullptr;

}  // namespace
}  // namespace Backends

// Called by the page's side once the folder was read from IndexedDB, and on a failed copy.
extern "C" {

EMSCRIPTEN_KEEPALIVE void HexscapeStorageLoaded(int loaded) {
    if (!loaded)
        Runtime::Log::Error(
            "The browser's storage cannot be read: saved games last only this visit");
    Runtime::StorageFiles::SetChangeObserver(Backends::WebStorage::Save);
    if (Backends::whenReady) Backends::whenReady(loaded != 0);
}

EMSCRIPTEN_KEEPALIVE void HexscapeStorageFailed() {
    Runtime::Log::Error("Could not keep the saved files in the browser's storage");
}
}

namespace Backends {

void WebStorage::Mount(const char* folder, Ready ready) {
    whenReady = ready;
    HexscapeStorageMount(folder);
}

void WebStorage::Save() { HexscapeStorageSave(); }

}  // namespace Backends
