/*
 * Turns a pause notice into SettingsService::Save, which itself writes nothing while the settings
 * are unloaded.
 */
#include "Services/SettingsSaver.h"

#include <exception>

#include "Runtime/Core/Log.h"
#include "Runtime/Scene/SceneObject.h"
#include "Services/SettingsService.h"

namespace Services {

void SettingsSaver::OnApplicationPause(bool paused) {
    if (!paused || !Owner().ActiveInHierarchy()) return;
    try {
        (service ? *service : SettingsService::Instance()).Save();
    } catch (const std::exception& error) {
        Runtime::Log::Error("{0}", error.what());
        // Logging does not swallow the failure; the notice's sender still receives it.
        throw;
    }
}

}  // namespace Services
