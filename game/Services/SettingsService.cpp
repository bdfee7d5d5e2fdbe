/*
 * Holds the player's settings in memory between a single read from the preferences and explicit
 * saves. Setters change only memory, and those for music, sounds and vibrations also notify
 * listeners. Each language choice ends in ChangeLanguage(LanguagePtr), which keeps the language
 * and the localisation facility's selected locale in step; the Locale overload first looks for a
 * matching language. Load has to come before Save.
 */
#include "Services/SettingsService.h"

#include "Runtime/Core/Errors.h"
#include "Runtime/Core/Log.h"
#include "Runtime/Localization/Localization.h"
#include "Runtime/Storage/Preferences.h"
#include "Services/LanguagesService.h"

namespace Services {

SettingsService::SettingsService() : SettingsService(LanguagesService::Instance()) {}

// The languages service is kept by reference, so it must outlive this object.
SettingsService::SettingsService(ILanguagesService& languages) : languagesService(languages) {}

Runtime::Localization& SettingsService::GetLocalization() const {
    return localization ? *localization : Runtime::Localization::Instance();
}

Runtime::Preferences& SettingsService::GetPreferences() const {
    return preferences ? *preferences : Runtime::Preferences::Current();
}

void SettingsService::SetMusicEnabled(bool enabled) {
    musicEnabled = enabled;
    onSettingsChange.Raise();
}

void SettingsService::SetSoundsEnabled(bool enabled) {
    soundsEnabled = enabled;
    onSettingsChange.Raise();
}

void SettingsService::SetVibrationsEnabled(bool enabled) {
    vibrationsEnabled = enabled;
    onSettingsChange.Raise();
}

void SettingsService::Load() {
    // A repeated Load only notifies; rereading the store would discard changes not yet saved.
    if (isLoaded) {
        onSettingsChange.Raise();
        return;
    }
    Runtime::Preferences& store = GetPreferences();
    // A missing key counts as on, while a stored value other than 1 reads as off.
    musicEnabled = store.GetInt(MusicKey, 1) == 1;
    soundsEnabled = store.GetInt(SoundsKey, 1) == 1;
    vibrationsEnabled = store.GetInt(VibrationsKey, 1) == 1;
    tutorialEnabled = store.GetInt(TutorialKey, 1) == 1;

    Runtime::Localization& facility = GetLocalization();
    const Runtime::Locale* locale = nullptr;
    if (store.HasKey(LocaleKey)) {
        const std::string code = store.GetString(LocaleKey);
        locale = facility.GetLocale(code);
        if (!locale) {
            Runtime::Log::Info("The stored locale \"{0}\" is not offered; using English", code);
            // This can be null as well; the language is then taken from the languages list below.
            locale = facility.GetLocale(Runtime::Localization::FallbackCode);
        }
    } else if (!facility.AvailableLocales().empty()) {
        locale = &facility.SelectedLocale();
    }
    if (locale)
        ChangeLanguage(*locale);
    else if (LanguagePtr fallback = FallbackLanguage())
        ChangeLanguage(fallback);
    else
        Runtime::Log::Error("No language is offered; the language stays unset");

    // Set after the language step, so a listener that ChangeLanguage calls during the first Load
    // still sees IsLoaded() false. When a language was found, OnSettingsChange is raised there and
    // once more below.
    isLoaded = true;
    onSettingsChange.Raise();
}

LanguagePtr SettingsService::FallbackLanguage() const {
    const auto& languages = languagesService.GetLanguages();
    for (const LanguagePtr& candidate : languages)
        if (candidate->LocaleCode() == Runtime::Localization::FallbackCode) return candidate;
    // Null only when the list is empty.
    return languages.empty() ? nullptr : languages.front();
}

void SettingsService::ChangeLanguage(const Runtime::Locale& locale) {
    for (const LanguagePtr& candidate : languagesService.GetLanguages()) {
        // Codes must match exactly, and the first match wins if two languages share a code.
        if (candidate->LocaleCode() == locale.code) {
            ChangeLanguage(candidate);
            return;
        }
    }
    LanguagePtr fallback = FallbackLanguage();
    if (!fallback) {
        Runtime::Log::Error("No language is offered for locale {0}", locale.code);
        return;
    }
    Runtime::Log::Error("No language is offered for locale {0}; using {1}", locale.code,
                        fallback->Title());
    ChangeLanguage(fallback);
}

void SettingsService::ChangeLanguage(const LanguagePtr& newLanguage) {
    if (!newLanguage) throw Runtime::EmptyReferenceError("ChangeLanguage needs a language");
    // Compared before the assignment, which would make the two always equal. Identity is enough
    // because the languages service keeps one object per language.
    const bool same = newLanguage == language;
    language = newLanguage;
    // Raised even for the same language, and before the locale is selected: listeners here see the
    // new Language() but possibly the old locale. OnLanguageChange comes after the selection and
    // only on a real change.
    onSettingsChange.Raise();

    Runtime::Localization& facility = GetLocalization();
    if (const Runtime::Locale* locale = facility.GetLocale(newLanguage->LocaleCode()))
        facility.SetSelectedLocale(*locale);
    else
        Runtime::Log::Error("The locale {0} of {1} is not available", newLanguage->LocaleCode(),
                            newLanguage);

    if (!same) onLanguageChange.Raise(newLanguage);
}

void SettingsService::Save() {
    if (!isLoaded) {
        Runtime::Log::Error("Settings are not loaded yet; nothing was saved");
        return;
    }
    Runtime::Preferences& store = GetPreferences();
    store.SetInt(MusicKey, musicEnabled ? 1 : 0);
    store.SetInt(SoundsKey, soundsEnabled ? 1 : 0);
    store.SetInt(VibrationsKey, vibrationsEnabled ? 1 : 0);
    // With no language set, a locale stored earlier stays as it is.
    if (language) store.SetString(LocaleKey, language->LocaleCode());
    store.SetInt(TutorialKey, tutorialEnabled ? 1 : 0);
    store.Save();
    Runtime::Log::Info("Successfully saved settings");
}

}  // namespace Services
