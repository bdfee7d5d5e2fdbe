// System of the start-up scene whose initialisation loads the player's settings. It
// stands after LanguagesLoadSystem, which makes the languages known first.
#pragma once

#include "Core/System.h"

namespace Services {
class ISettingsService;
}

namespace Systems {

class SettingsLoadSystem : public Core::System {
public:
    // The settings to load; the process-wide service unless set.
    Services::ISettingsService* service = nullptr;

    void Initialize() override;
};

}  // namespace Systems
