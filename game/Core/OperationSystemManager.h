// Removes the scene objects that belong to other platforms. When created it logs the
// running platform; unless that platform is one of `operationSystems` (and, when
// `touchScreen` is set, has a touch screen or has none as it says), it destroys every
// object of `destroyableObjects` at once, before the engine object starts, so that their
// systems and entities never take part in start-up.
#pragma once

#include <optional>
#include <vector>

#include "Runtime/Platform/Window.h"
#include "Runtime/Scene/Component.h"
#include "Runtime/Scene/Object.h"
#include "Runtime/Scene/SceneObject.h"

namespace Core {

class OperationSystemManager : public Runtime::Component {
public:
    std::vector<Runtime::PlatformKind> operationSystems;
    // The browser runs on phones and desktops alike: it is the touch screen that tells.
    std::optional<bool> touchScreen;
    std::vector<Runtime::Ref<Runtime::SceneObject>> destroyableObjects;

    void OnCreated() override;
};

}  // namespace Core
