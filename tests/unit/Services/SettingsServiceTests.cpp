/*
 * Runs the settings service through start, load, change, save and restart, against a real
 * preferences file and the shipped languages. Each Start builds a new store and service on the
 * same file, while the localization and the language list live on for the whole test. Load takes
 * stored values or defaults and picks a language, the setters change values in memory, and Save
 * brings them to the file. The fixture subscribes to both change events and records them, so the
 * tests can check what is raised as well as what is stored.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "Runtime/Core/Errors.h"
#include "Runtime/Core/Log.h"
#include "Runtime/Localization/Localization.h"
#include "Runtime/Resources/AssetPaths.h"
#include "Runtime/Storage/Preferences.h"
#include "Runtime/Storage/StorageError.h"
#include "Services/LanguagesService.h"
#include "Services/SettingsService.h"
#include "support/TemporaryDirectory.h"

using namespace Runtime;
using Services::SettingsService;

namespace {

// A settings service over the shipped languages and string tables, with its
// preferences file in a folder of its own. The facility starts in German, as on a
// player's machine whose system language is German.
class SettingsServiceTest : public testing::Test {
protected:
    SettingsServiceTest() : localization(AssetPaths::FolderOf("Localization"), "de") {
        languages.LoadLanguages();
    }

    // The temporary stream closes at the end of the statement, so the text is in the file before
    // Start opens it. Earlier content is replaced.
    void WritePreferences(const std::string& json) { std::ofstream(file) << json; }

    // A new service and store, as after a restart of the game.
    SettingsService& Start() {
        store = std::make_unique<Preferences>(file);
        service = std::make_unique<SettingsService>(languages);
        service->UseLocalization(&localization);
        service->UsePreferences(store.get());
        // Subscribed before the caller runs Load, so the changes that loading raises are recorded
        // too.
        service->OnSettingsChange().Subscribe([this] { ++settingsChanges; });
        service->OnLanguageChange().Subscribe([this](const LanguagePtr& language) {
            languageChanges.push_back(language->LocaleCode());
        });
        return *service;
    }

    // Returns the service's own object, so the tests compare identity and not just the code. An
    // unknown code gives nullptr, which would equal the language of a service that has not loaded.
    LanguagePtr LanguageOf(const std::string& code) const {
        for (const LanguagePtr& language : languages.GetLanguages())
            if (language->LocaleCode() == code) return language;
        return nullptr;
    }

    TemporaryDirectory folder;
    // Has to stay below folder: members are initialised in declaration order and this one uses its
    // path.
    std::filesystem::path file = folder.Path() / "preferences.json";
    // Declared before localization, so it already captures while the string tables are read.
    LogCapture log;
    Localization localization;
    Services::LanguagesService languages;
    // The service holds only a raw pointer to this store. Members are destroyed in reverse order,
    // so at the end of a test the service goes first.
    std::unique_ptr<Preferences> store;
    std::unique_ptr<SettingsService> service;
    // Both records run on across Start calls; a test that counts from a certain point resets them
    // itself.
    int settingsChanges = 0;
    std::vector<std::string> languageChanges;
};

}  // namespace

TEST_F(SettingsServiceTest, BeforeLoadingEverythingIsOffAndNoLanguageIsSet) {
    SettingsService& settings = Start();
    EXPECT_FALSE(settings.MusicEnabled() || settings.SoundsEnabled() ||
                 settings.VibrationsEnabled() || settings.TutorialEnabled());
    EXPECT_EQ(settings.Language(), nullptr);
    EXPECT_FALSE(settings.IsLoaded());
}

// The switch is not a truth test: 2 and -1 are whole numbers other than 1 and mean off, while the
// quoted 0 is text, falls back to the default and leaves the music on.
TEST_F(SettingsServiceTest, OnlyAStoredOneCountsAsOn) {
    struct Case {
        const char* stored;  // the value of "Music" in the file, or nullptr when absent
        bool musicOn;
    };
    // A value of another kind (a float, a text) reads as absent: the default, on.
    const Case cases[] = {{nullptr, true}, {"1", true},   {"0", false},   {"2", false},
                          {"-1", false},   {"1.0", true}, {"\"0\"", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "absent");
        WritePreferences(c.stored ? std::string("{\"Music\": ") + c.stored + "}" : "{}");
        SettingsService& settings = Start();
        settings.Load();
        EXPECT_EQ(settings.MusicEnabled(), c.musicOn);
        // These keys are not in the file in any case, so they take their default, on.
        EXPECT_TRUE(settings.SoundsEnabled() && settings.VibrationsEnabled() &&
                    settings.TutorialEnabled());
    }
}

TEST_F(SettingsServiceTest, FirstStartTakesTheFacilitysLocaleAndRaisesTheLanguageChangeOnce) {
    SettingsService& settings = Start();
    settings.Load();
    EXPECT_EQ(settings.Language(), LanguageOf("de"));
    // The facility was already in German, but the service had no language before, so its first
    // choice counts as a change.
    EXPECT_EQ(languageChanges, (std::vector<std::string>{"de"}));
    EXPECT_EQ(settingsChanges, 2);  // the language choice, then the end of loading
    EXPECT_TRUE(settings.IsLoaded());
    // A missing preferences file is a normal first start and is not logged, not even as a warning.
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SettingsServiceTest, StoredLocaleSelectsItsLanguageAndTheFacilitysLocale) {
    WritePreferences(R"({"Locale": "uk"})");
    Start().Load();
    EXPECT_EQ(service->Language(), LanguageOf("uk"));
    EXPECT_EQ(localization.SelectedLocale().code, "uk");
    // Looking up a text shows that the facility really switched its table, as it started in
    // German.
    EXPECT_EQ(localization.GetString("Menu", "Play"), "Грати");
    EXPECT_EQ(languageChanges, (std::vector<std::string>{"uk"}));
}

// The fallback is English, not the German the facility started with. The number 7 is not treated
// as an absent locale either, unlike a switch value of the wrong kind, which reads as its default.
TEST_F(SettingsServiceTest, StoredLocaleNoLongerOfferedFallsBackToEnglish) {
    for (const char* stored : {R"({"Locale": "xx"})", R"({"Locale": 7})"}) {
        SCOPED_TRACE(stored);
        WritePreferences(stored);
        Start().Load();
        EXPECT_EQ(service->Language(), LanguageOf("en"));
        EXPECT_EQ(localization.SelectedLocale().code, "en");
        EXPECT_TRUE(log.Errors().empty());
    }
}

TEST_F(SettingsServiceTest, LoadTakesEffectOncePerProcess) {
    SettingsService& settings = Start();
    settings.Load();
    settings.SetMusicEnabled(false);
    settingsChanges = 0;
    settings.Load();
    EXPECT_FALSE(settings.MusicEnabled());
    // The second load keeps the music off and raises one settings change. languageChanges was not
    // cleared, so its single entry comes from the first load.
    EXPECT_EQ(settingsChanges, 1);
    EXPECT_EQ(languageChanges.size(), 1u);
}

TEST_F(SettingsServiceTest, ChoosingTheCurrentLanguageRaisesOnlyTheSettingsChange) {
    SettingsService& settings = Start();
    settings.Load();
    settingsChanges = 0;
    languageChanges.clear();

    settings.ChangeLanguage(LanguageOf("de"));
    EXPECT_EQ(settingsChanges, 1);
    EXPECT_TRUE(languageChanges.empty());

    // This overload takes a locale; the service finds the language object that belongs to it.
    settings.ChangeLanguage(*localization.GetLocale("fr"));
    EXPECT_EQ(settings.Language(), LanguageOf("fr"));
    EXPECT_EQ(localization.SelectedLocale().code, "fr");
    // One from choosing German again and one from French.
    EXPECT_EQ(settingsChanges, 2);
    EXPECT_EQ(languageChanges, (std::vector<std::string>{"fr"}));
    EXPECT_THROW(settings.ChangeLanguage(LanguagePtr()), EmptyReferenceError);
}

TEST_F(SettingsServiceTest, EveryWriteOfASwitchRaisesTheChangeButTheTutorialRaisesNothing) {
    SettingsService& settings = Start();
    settings.Load();
    settingsChanges = 0;
    settings.SetMusicEnabled(true);  // unchanged value
    settings.SetSoundsEnabled(false);
    settings.SetVibrationsEnabled(false);
    EXPECT_EQ(settingsChanges, 3);
    settings.SetTutorialEnabled(false);
    EXPECT_EQ(settingsChanges, 3);
    EXPECT_FALSE(std::filesystem::exists(file));  // nothing is saved by itself
}

TEST_F(SettingsServiceTest, SettingsSurviveARestart) {
    {
        // The inner scope ends this reference before the second Start, which destroys the service
        // it refers to.
        SettingsService& settings = Start();
        settings.Load();
        settings.SetMusicEnabled(false);
        settings.SetVibrationsEnabled(false);
        settings.SetTutorialEnabled(false);
        settings.ChangeLanguage(LanguageOf("pl"));
        settings.Save();
        EXPECT_EQ(log.Texts().back(), "Successfully saved settings");
    }
    // Read through a separate store, with -1 as the fallback because no switch is saved as -1; a
    // missing key would therefore show.
    Preferences written(file);
    EXPECT_EQ(written.GetInt("Music", -1), 0);
    // Sounds was never set here, so Save also writes values that came from defaults.
    EXPECT_EQ(written.GetInt("Sounds", -1), 1);
    EXPECT_EQ(written.GetString("Locale"), "pl");

    SettingsService& settings = Start();
    settings.Load();
    EXPECT_FALSE(settings.MusicEnabled());
    EXPECT_TRUE(settings.SoundsEnabled());
    EXPECT_FALSE(settings.VibrationsEnabled());
    EXPECT_FALSE(settings.TutorialEnabled());
    EXPECT_EQ(settings.Language(), LanguageOf("pl"));
}

// Before Load the switches are off and there is no language. Saving that state would overwrite the
// player's file, so Save refuses and logs an error.
TEST_F(SettingsServiceTest, SaveBeforeLoadKeepsThePlayersSettings) {
    WritePreferences(R"({"Music": 0, "Locale": "it"})");
    Start().Save();
    EXPECT_EQ(log.Errors(),
              (std::vector<std::string>{"Settings are not loaded yet; nothing was saved"}));
    EXPECT_EQ(Preferences(file).GetString("Locale"), "it");
    EXPECT_EQ(Preferences(file).GetInt("Music", 1), 0);
}

TEST_F(SettingsServiceTest, MalformedPreferencesGiveTheDefaultsWithOneErrorLine) {
    // The text breaks off after the key "Sounds". The complete "Music": 0 before it is dropped as
    // well, so the music comes out on.
    WritePreferences(R"({"Music": 0, "Sounds")");
    SettingsService& settings = Start();
    settings.Load();
    EXPECT_TRUE(settings.MusicEnabled() && settings.SoundsEnabled() &&
                settings.VibrationsEnabled() && settings.TutorialEnabled());
    EXPECT_EQ(settings.Language(), LanguageOf("de"));
    EXPECT_EQ(log.Errors().size(), 1u);
    // Together with the count above, this means the error is the only line logged.
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(SettingsServiceTest, FailedSaveThrowsAndLogsNoSuccess) {
    Start().Load();
    // Made after Load, so loading still saw no file. The folder is not empty, so a file can be
    // neither opened at this path nor renamed over it.
    std::filesystem::create_directories(file / "blocked");  // a folder where the file goes
    EXPECT_THROW(service->Save(), StorageError);
    EXPECT_FALSE(log.Contains("Successfully saved settings"));
}
