// The player's settings: music, sounds and vibrations on or off, whether the tutorial
// is still to be shown, and the display language. Writing a switch raises
// OnSettingsChange (also when the value stays the same); choosing another language
// raises OnLanguageChange with it as well. Nothing here saves by itself.
//
//   settings.OnSettingsChange().Subscribe([&] { musicSource.SetMuted(!settings.MusicEnabled()); });
//   settings.SetMusicEnabled(false);
#pragma once

#include "Definitions/Language.h"
#include "Runtime/Core/Event.h"
#include "Runtime/Localization/Locale.h"

namespace Services {

class ISettingsService {
public:
    virtual ~ISettingsService() = default;

    virtual Runtime::Event<>& OnSettingsChange() = 0;
    virtual Runtime::Event<const LanguagePtr&>& OnLanguageChange() = 0;

    virtual bool MusicEnabled() const = 0;
    virtual void SetMusicEnabled(bool enabled) = 0;
    virtual bool SoundsEnabled() const = 0;
    virtual void SetSoundsEnabled(bool enabled) = 0;
    virtual bool VibrationsEnabled() const = 0;
    virtual void SetVibrationsEnabled(bool enabled) = 0;
    // Writing it raises nothing.
    virtual bool TutorialEnabled() const = 0;
    virtual void SetTutorialEnabled(bool enabled) = 0;

    // The current language; empty before the settings are loaded.
    virtual LanguagePtr Language() const = 0;

    virtual void Load() = 0;
    virtual void ChangeLanguage(const LanguagePtr& language) = 0;
    // Chooses the first offered language of that locale (same code).
    virtual void ChangeLanguage(const Runtime::Locale& locale) = 0;
};

}  // namespace Services
