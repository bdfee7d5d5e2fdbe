/*
 * Relays the events of a settings service to listeners bound to this component. OnCreated picks
 * the service and subscribes, OnDestroyed undoes that, and forwarded calls pass through Service(),
 * which throws while no service is set.
 */
#include "Services/SettingsFacade.h"

#include "Runtime/Core/Errors.h"
#include "Services/SettingsService.h"

namespace Services {

void SettingsFacade::OnCreated() {
    if (!service) service = &SettingsService::Instance();
    settingsSubscription =
        service->OnSettingsChange().Subscribe([this] { onSettingsChange.Raise(); });
    languageSubscription = service->OnLanguageChange().Subscribe(
        [this](const LanguagePtr& language) { onLanguageChange.Raise(language); });
    subscribed = true;
}

void SettingsFacade::OnDestroyed() {
    // Without OnCreated `service` may be null, and a second call must not unsubscribe again.
    if (!subscribed) return;
    service->OnSettingsChange().Unsubscribe(settingsSubscription);
    service->OnLanguageChange().Unsubscribe(languageSubscription);
    subscribed = false;
}

ISettingsService& SettingsFacade::Service() const {
    if (!service) throw Runtime::EmptyReferenceError("SettingsFacade has no settings service yet");
    return *service;
}

}  // namespace Services
