/*
 * Triggers the settings load during initialisation, falling back to the shared service.
 */
#include "Systems/SettingsLoadSystem/SettingsLoadSystem.h"

#include "Services/SettingsService.h"

namespace Systems {

void SettingsLoadSystem::Initialize() {
    (service ? *service : Services::SettingsService::Instance()).Load();
}

}  // namespace Systems
