// The player's settings for the process, kept in the preferences store under "Music",
// "Sounds", "Vibrations", "Tutorial" (1 on, 0 off) and "Locale". Load() reads them once and
// raises OnSettingsChange, Save() writes them back; a chosen language also selects its locale.
//   auto& settings = Services::SettingsService::Instance();  settings.Load();
#pragma once

#include "Core/Service.h"
#include "Services/ILanguagesService.h"
#include "Services/ISettingsService.h"

namespace Runtime {
class Localization;
class Preferences;
}  // namespace Runtime

namespace Services {

class SettingsService : public Core::Service<SettingsService>, public ISettingsService {
public:
    static constexpr const char* MusicKey = "Music";
    static constexpr const char* SoundsKey = "Sounds";
    static constexpr const char* VibrationsKey = "Vibrations";
    static constexpr const char* LocaleKey = "Locale";
    static constexpr const char* TutorialKey = "Tutorial";

    // Uses the process-wide languages service, localisation facility and preferences.
    SettingsService();
    // Uses `languages`; the facility and the store stay the process-wide ones unless
    // set with UseLocalization / UsePreferences (tests).
    explicit SettingsService(ILanguagesService& languages);

    void UseLocalization(Runtime::Localization* localization) { this->localization = localization; }
    void UsePreferences(Runtime::Preferences* preferences) { this->preferences = preferences; }

    Runtime::Event<>& OnSettingsChange() override { return onSettingsChange; }
    Runtime::Event<const LanguagePtr&>& OnLanguageChange() override { return onLanguageChange; }

    bool MusicEnabled() const override { return musicEnabled; }
    void SetMusicEnabled(bool enabled) override;
    bool SoundsEnabled() const override { return soundsEnabled; }
    void SetSoundsEnabled(bool enabled) override;
    bool VibrationsEnabled() const override { return vibrationsEnabled; }
    void SetVibrationsEnabled(bool enabled) override;
    bool TutorialEnabled() const override { return tutorialEnabled; }
    void SetTutorialEnabled(bool enabled) override { tutorialEnabled = enabled; }
    LanguagePtr Language() const override { return language; }
    bool IsLoaded() const { return isLoaded; }

    void Load() override;
    void ChangeLanguage(const LanguagePtr& language) override;
    void ChangeLanguage(const Runtime::Locale& locale) override;

    // Writes every setting and flushes the store; throws StorageError when the file
    // cannot be written. Before Load() nothing was read, so nothing is written (the
    // unloaded values would overwrite the player's settings).
    void Save();

private:
    Runtime::Localization& GetLocalization() const;
    Runtime::Preferences& GetPreferences() const;
    // The language to use when a locale has none: English, else the first offered.
    LanguagePtr FallbackLanguage() const;

    bool musicEnabled = false;
    bool soundsEnabled = false;
    bool vibrationsEnabled = false;
    bool tutorialEnabled = false;
    LanguagePtr language;
    bool isLoaded = false;
    ILanguagesService& languagesService;
    Runtime::Localization* localization = nullptr;
    Runtime::Preferences* preferences = nullptr;
    Runtime::Event<> onSettingsChange;
    Runtime::Event<const LanguagePtr&> onLanguageChange;
};

}  // namespace Services
