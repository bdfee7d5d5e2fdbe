/*
 * Compares the running platform and its touch screen with the component's settings, and clears
 * away the listed objects on a mismatch.
 */
#include "Core/OperationSystemManager.h"

#include <algorithm>

#include "Runtime/Core/Log.h"
#include "Runtime/Platform/Application.h"

namespace Core {

void OperationSystemManager::OnCreated() {
    const Runtime::PlatformKind running = Runtime::Application::RunningPlatform();
    Runtime::Log::Info("Current OS platform: {0}", Runtime::PlatformKindName(running));
    const bool listed = std::find(operationSystems.begin(), operationSystems.end(), running) !=
                        operationSystems.end();
    // An unset touchScreen accepts either kind; false on a window with a touch screen gives false
    // == true, a mismatch.
    const bool touchFits =
        !touchScreen || *touchScreen == Runtime::Application::CurrentWindow().HasTouchScreen();
    if (listed && touchFits) return;
    for (auto& object : destroyableObjects)
        if (object) Runtime::SceneObject::DestroyImmediate(object.Get());
}

}  // namespace Core
