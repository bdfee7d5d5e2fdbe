/*
 * Runs the language and settings services against a preferences file on disk and checks what
 * reaches the scene components built on them. The fixture owns the services and the components
 * borrow them through plain pointers, so a component gets its service before it is stepped, and
 * the world is emptied before the services go. The start-up tests let the engine initialise the
 * languages ahead of the settings and read the order from the log. The facade and saver tests load
 * the languages by hand, then follow changes out to subscribers or to the file.
 */
#include <algorithm>
#include <filesystem>
#include <memory>

#include "Core/EngineBehaviour.h"
#include "Runtime/Localization/Localization.h"
#include "Runtime/Resources/AssetPaths.h"
#include "Runtime/Storage/Preferences.h"
#include "Runtime/Storage/StorageError.h"
#include "Services/LanguagesFacade.h"
#include "Services/LanguagesService.h"
#include "Services/SettingsFacade.h"
#include "Services/SettingsSaver.h"
#include "Services/SettingsService.h"
#include "Systems/LanguagesLoadSystem/LanguagesLoadSystem.h"
#include "Systems/SettingsLoadSystem/SettingsLoadSystem.h"
#include "support/SceneTest.h"
#include "support/TemporaryDirectory.h"

using namespace Runtime;

namespace {

// A scene with the settings of a player whose files live in a folder of their own.
class SettingsSceneTest : public SceneTest {
protected:
    // Members are built in the order of their declaration, not of this list: the folder exists
    // before its path is taken, and the languages before the settings that are given them.
    SettingsSceneTest()
        : localization(AssetPaths::FolderOf("Localization"), "en"),
          preferences(folder.Path() / "preferences.json"),
          settings(languages) {
        settings.UseLocalization(&localization);
        settings.UsePreferences(&preferences);
    }
    // This body runs before the members are destroyed, so components that point at the services go
    // while the services still exist.
    ~SettingsSceneTest() override { World::Reset(); }

    // The start-up scene's systems: the languages first, then the settings.
    Core::EngineBehaviour& BuildStartUpScene() {
        // The hold lasts until the function returns, so the service pointers and the engine's
        // systems are in place before the components' life calls run.
        auto hold = World::Current().HoldLifeCalls();
        SceneObject& root = Create("Engine");
        auto& engine = root.AddComponent<Core::EngineBehaviour>();
        SceneObject& systems = Create("Systems", &root);
        // Created ahead of the settings node, and so initialised ahead of it; the log checked in
        // the first test shows that order.
        auto& languagesLoad =
            Create("LanguagesLoad", &systems).AddComponent<Systems::LanguagesLoadSystem>();
        languagesLoad.service = &languages;
        languagesLoad.localization = &localization;
        Create("SettingsLoad", &systems).AddComponent<Systems::SettingsLoadSystem>().service =
            &settings;
        engine.SetSystems(&systems);
        return engine;
    }

    Services::SettingsFacade& CreateFacade() {
        auto hold = World::Current().HoldLifeCalls();
        auto& facade = Create("Settings").AddComponent<Services::SettingsFacade>();
        facade.service = &settings;
        return facade;
    }

    // Declared first and so destroyed last, after the preferences that keep their file in it.
    TemporaryDirectory folder;
    Localization localization;
    Preferences preferences;
    Services::LanguagesService languages;
    Services::SettingsService settings;
};

}  // namespace

TEST_F(SettingsSceneTest, StartUpLoadsLanguagesThenWaitsForTheTablesThenLoadsSettings) {
    bool ready = false;
    BuildStartUpScene().OnInitialized.Subscribe([&] { ready = true; });
    // Start-up spreads over frames, which is why subscribing after the scene is built is early
    // enough. The bound of five turns a start-up that hangs into a failed assertion instead of an
    // endless loop.
    for (int i = 0; i < 5 && !ready; ++i) Step();
    ASSERT_TRUE(ready);
    // The whole log is compared, so an extra line or a swapped order fails. The "0" appears
    // because the tables are not ready when the languages system first looks at them.
    EXPECT_EQ(log.Texts(),
              (std::vector<std::string>{"Initializing systems", "Loading localizations", "0",
                                        "Done", "Initialized LanguagesLoad (LanguagesLoadSystem)",
                                        "Initialized SettingsLoad (SettingsLoadSystem)",
                                        "All systems initialized"}));
    EXPECT_TRUE(settings.IsLoaded());
    ASSERT_NE(settings.Language(), nullptr);
    EXPECT_EQ(settings.Language()->Title(), "English");
}

TEST_F(SettingsSceneTest, AReadyFacilityIsReportedDoneAtOnce) {
    // Finishes loading before the engine exists, so the languages system has nothing to wait for
    // and logs "Done" without a "0" before it.
    localization.InitializationOperation().WaitForCompletion();
    BuildStartUpScene();
    Step(2);
    EXPECT_EQ(log.Count("Loading localizations"), 1);
    EXPECT_EQ(log.Count("0"), 0);
    EXPECT_EQ(log.Count("Done"), 1);
}

TEST_F(SettingsSceneTest, FacadeReRaisesTheServicesEventsUntilItIsDestroyed) {
    languages.LoadLanguages();
    auto& facade = CreateFacade();
    // The facade gets a frame to start before Load raises the first events.
    Step();
    int settingsChanges = 0;
    std::vector<std::string> languageChanges;
    facade.OnSettingsChange().Subscribe([&] { ++settingsChanges; });
    facade.OnLanguageChange().Subscribe(
        [&](const LanguagePtr& language) { languageChanges.push_back(language->LocaleCode()); });

    facade.Load();
    // The running count is 2 from loading, 5 after the three toggles, 6 after music is toggled
    // back, and 7 once the language changes too.
    EXPECT_EQ(settingsChanges, 2);
    EXPECT_EQ(languageChanges, (std::vector<std::string>{"en"}));

    facade.ToggleMusic();
    facade.ToggleSounds();
    facade.ToggleVibration();
    EXPECT_FALSE(settings.MusicEnabled() || settings.SoundsEnabled() ||
                 settings.VibrationsEnabled());
    facade.ToggleMusic();
    EXPECT_TRUE(facade.MusicEnabled());
    EXPECT_EQ(settingsChanges, 6);

    facade.ChangeLanguage(*localization.GetLocale("it"));
    EXPECT_EQ(facade.Language()->Title(), "Italiano");
    EXPECT_EQ(languageChanges, (std::vector<std::string>{"en", "it"}));

    SceneObject::DestroyImmediate(&facade.Owner());
    // Music is on here, so this is a real change, and a count that stays at 7 shows the handler is
    // no longer reached. The service outlives the facade, so a subscription left behind would call
    // into a destroyed component.
    settings.SetMusicEnabled(false);
    EXPECT_EQ(settingsChanges, 7);
    EXPECT_EQ(settings.OnSettingsChange().SubscriberCount(), 0u);
    EXPECT_EQ(settings.OnLanguageChange().SubscriberCount(), 0u);
}

TEST_F(SettingsSceneTest, LanguagesFacadeForwardsTheOfferedLanguages) {
    languages.LoadLanguages();
    Services::LanguagesFacade* facade = nullptr;
    {
        auto hold = World::Current().HoldLifeCalls();
        facade = &Create("Languages").AddComponent<Services::LanguagesFacade>();
        facade->service = &languages;
    }
    Step();
    EXPECT_EQ(facade->GetLanguages(), languages.GetLanguages());
    EXPECT_EQ(facade->GetLanguages().size(), 9u);
}

TEST_F(SettingsSceneTest, SaverSavesWhenTheApplicationGoesToTheBackgroundWhileItsObjectIsActive) {
    languages.LoadLanguages();
    settings.Load();
    settings.SetSoundsEnabled(false);
    SceneObject& object = Create("Saver");
    object.AddComponent<Services::SettingsSaver>().service = &settings;
    Step();

    // Coming back to the foreground saves nothing, and neither does going to the background while
    // the object is inactive; the count moves to 1 when the object is active and the application
    // pauses.
    Application::Pause(false);
    EXPECT_EQ(log.Count("Successfully saved settings"), 0);
    object.SetActive(false);
    Application::Pause(true);
    EXPECT_EQ(log.Count("Successfully saved settings"), 0);
    object.SetActive(true);
    Application::Pause(true);
    EXPECT_EQ(log.Count("Successfully saved settings"), 1);
    // A second Preferences reads the file afresh, and its fallback is 1, so the 0 can come only
    // from what was written to disk.
    EXPECT_EQ(Preferences(folder.Path() / "preferences.json").GetInt("Sounds", 1), 0);
}

TEST_F(SettingsSceneTest, SaverLogsAFailedSaveAndPassesItOn) {
    languages.LoadLanguages();
    settings.Load();
    // A folder with something in it takes the place of the preferences file, so writing the file
    // fails. It is made after Load, which leaves loading undisturbed.
    std::filesystem::create_directories(folder.Path() / "preferences.json" / "blocked");
    auto& saver = Create("Saver").AddComponent<Services::SettingsSaver>();
    saver.service = &settings;
    Step();
    EXPECT_THROW(saver.OnApplicationPause(true), StorageError);
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("preferences.json"), std::string::npos);

    // Passed on through the application's notice, the frame loop's guard reports it too.
    log.Clear();
    Application::Pause(true);
    ASSERT_EQ(log.Errors().size(), 2u);
    EXPECT_EQ(log.Errors()[0], log.Errors()[1]);
    EXPECT_FALSE(log.Contains("Successfully saved settings"));
}

TEST_F(SettingsSceneTest, RoutinesCanWaitForTheFacilityFrameByFrame) {
    struct Waiter : Component {
        Localization* facility = nullptr;
        bool done = false;
        // The routine sleeps until the facility completes and then sets the flag. It works on this
        // component's fields, so the component has to live until the routine ends.
        Routine Wait() {
            co_await facility->InitializationOperation().Completion();
            done = true;
        }
    };
    auto& waiter = Create("Waiter").AddComponent<Waiter>();
    waiter.facility = &localization;
    waiter.StartRoutine(waiter.Wait());
    std::vector<float> progress;
    // Progress is read before each step, so the first value is the one from before this loop's
    // frames. Equal neighbours still count as sorted, and the limit of 20 ends the loop if the
    // routine is not resumed.
    for (int i = 0; i < 20 && !waiter.done; ++i) {
        progress.push_back(localization.InitializationOperation().Progress());
        Step();
    }
    EXPECT_TRUE(waiter.done);
    EXPECT_GT(progress.size(), 5u);  // nine tables, one per frame
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
}
