// Settings for tests of what follows the music and sounds switches: both on unless set,
// every other setting off; the setters raise the change event, as the settings service does.
#pragma once

#include "Services/ISettingsService.h"

class FakeSettings : public Services::ISettingsService {
public:
    bool music = true;
    bool sounds = true;

    Runtime::Event<>& OnSettingsChange() override { return settingsChange; }
    Runtime::Event<const LanguagePtr&>& OnLanguageChange() override { return languageChange; }
    bool MusicEnabled() const override { return music; }
    void SetMusicEnabled(bool enabled) override {
        music = enabled;
        settingsChange.Raise();
    }
    bool SoundsEnabled() const override { return sounds; }
    void SetSoundsEnabled(bool enabled) override {
        sounds = enabled;
        settingsChange.Raise();
    }
    bool VibrationsEnabled() const override { return false; }
    void SetVibrationsEnabled(bool) override {}
    bool TutorialEnabled() const override { return false; }
    void SetTutorialEnabled(bool) override {}
    LanguagePtr Language() const override { return nullptr; }
    void Load() override {}
    void ChangeLanguage(const LanguagePtr&) override {}
    void ChangeLanguage(const Runtime::Locale&) override {}

private:
    Runtime::Event<> settingsChange;
    Runtime::Event<const LanguagePtr&> languageChange;
};
