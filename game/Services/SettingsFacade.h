// Scene component for authored bindings to the settings: when created it takes the
// settings service and re-raises its two events as its own; it forwards the settings,
// Load() and ChangeLanguage, and adds toggles for buttons.
//
//   auto& facade = object.AddComponent<Services::SettingsFacade>();
//   button.onClick.Add([&] { facade.ToggleMusic(); });
#pragma once

#include "Runtime/Scene/Component.h"
#include "Services/ISettingsService.h"

namespace Services {

class SettingsFacade : public Runtime::Component, public ISettingsService {
public:
    // The service to forward to; the process-wide one unless set before creation.
    ISettingsService* service = nullptr;

    void OnCreated() override;
    void OnDestroyed() override;

    Runtime::Event<>& OnSettingsChange() override { return onSettingsChange; }
    Runtime::Event<const LanguagePtr&>& OnLanguageChange() override { return onLanguageChange; }

    bool MusicEnabled() const override { return Service().MusicEnabled(); }
    void SetMusicEnabled(bool enabled) override { Service().SetMusicEnabled(enabled); }
    bool SoundsEnabled() const override { return Service().SoundsEnabled(); }
    void SetSoundsEnabled(bool enabled) override { Service().SetSoundsEnabled(enabled); }
    bool VibrationsEnabled() const override { return Service().VibrationsEnabled(); }
    void SetVibrationsEnabled(bool enabled) override { Service().SetVibrationsEnabled(enabled); }
    bool TutorialEnabled() const override { return Service().TutorialEnabled(); }
    void SetTutorialEnabled(bool enabled) override { Service().SetTutorialEnabled(enabled); }
    LanguagePtr Language() const override { return Service().Language(); }

    void Load() override { Service().Load(); }
    void ChangeLanguage(const LanguagePtr& language) override {
        Service().ChangeLanguage(language);
    }
    void ChangeLanguage(const Runtime::Locale& locale) override {
        Service().ChangeLanguage(locale);
    }

    void ToggleMusic() { SetMusicEnabled(!MusicEnabled()); }
    void ToggleSounds() { SetSoundsEnabled(!SoundsEnabled()); }
    void ToggleVibration() { SetVibrationsEnabled(!VibrationsEnabled()); }

private:
    ISettingsService& Service() const;

    Runtime::Event<> onSettingsChange;
    Runtime::Event<const LanguagePtr&> onLanguageChange;
    Runtime::SubscriptionHandle settingsSubscription = 0;
    Runtime::SubscriptionHandle languageSubscription = 0;
    bool subscribed = false;
};

}  // namespace Services
