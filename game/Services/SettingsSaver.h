// Scene component that saves the settings when the application goes to the background
// (pause notice with true) while its own scene object is active. A failed save is
// logged with its message and passed on.
#pragma once

#include "Runtime/Scene/Component.h"

namespace Services {

class SettingsService;

class SettingsSaver : public Runtime::Component {
public:
    // The service to save; the process-wide one unless set.
    SettingsService* service = nullptr;

    void OnApplicationPause(bool paused) override;
};

}  // namespace Services
