/*
 * Checks how command line options become settings. Extract moves the options it knows out of the
 * argument list into a SettingsArguments and returns an error text; Apply then sets the data
 * directory and saves the preferences there. Apply changes storage state of the whole process, so
 * the tests share a fixture that resets it.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "Runtime/Storage/Preferences.h"
#include "Runtime/Storage/StoragePaths.h"
#include "Services/SettingsArguments.h"
#include "support/TemporaryDirectory.h"

using namespace Runtime;
using Services::SettingsArguments;

namespace {

// Leaves the process's storage as it found it: no data directory, a fresh store.
class SettingsArgumentsTest : public testing::Test {
protected:
    // The directory is cleared first, so the store is not reopened on the test's own folder. The
    // body also runs before the member folder is destroyed.
    ~SettingsArgumentsTest() override {
        StoragePaths::SetDataDirectory({});
        Preferences::ReopenCurrent();
    }
    TemporaryDirectory folder;
};

}  // namespace

TEST_F(SettingsArgumentsTest, TakesItsFlagsOutAndLeavesTheRest) {
    std::vector<std::string> arguments{"--scene", "MenuScene",     "--data-dir",
                                       "/tmp/p",  "--no-tutorial", "--lang",
                                       "uk",      "--frames",      "3"};
    SettingsArguments result;
    EXPECT_EQ(SettingsArguments::Extract(arguments, result), "");
    // Five of the nine arguments are taken: two options with their values and --no-tutorial, which
    // has none. The other four keep their order.
    EXPECT_EQ(arguments, (std::vector<std::string>{"--scene", "MenuScene", "--frames", "3"}));
    EXPECT_EQ(result.dataDirectory, std::filesystem::path("/tmp/p"));
    EXPECT_TRUE(result.noTutorial);
    EXPECT_EQ(result.languageCode, "uk");
}

TEST_F(SettingsArgumentsTest, FlagWithoutValueIsAnError) {
    struct Case {
        std::vector<std::string> arguments;
        const char* error;
    };
    const Case cases[] = {
        {{"--data-dir"}, "Option --data-dir needs a value DIR"},
        {{"--lang", ""}, "Option --lang needs a value CODE"},
        {{"--no-tutorial", "--lang"}, "Option --lang needs a value CODE"},
    };
    // Copied by value, since Extract edits the list it is given and the table is const.
    for (Case c : cases) {
        SettingsArguments result;
        EXPECT_EQ(SettingsArguments::Extract(c.arguments, result), c.error);
    }
}

TEST_F(SettingsArgumentsTest, DataDirectoryHoldsThePreferencesThatTheFlagsSave) {
    SettingsArguments arguments;
    arguments.dataDirectory = folder.Path() / "profile";
    arguments.noTutorial = true;
    arguments.languageCode = "pt";
    arguments.Apply();

    EXPECT_EQ(StoragePaths::DataDirectory(), folder.Path() / "profile");
    // A second store reads the file itself. The fallback of 1 differs from the expected 0, so a
    // missing key would fail.
    Preferences saved(folder.Path() / "profile" / "preferences.json");
    EXPECT_EQ(saved.GetInt("Tutorial", 1), 0);
    EXPECT_EQ(saved.GetString("Locale"), "pt");
}

TEST_F(SettingsArgumentsTest, UnknownLanguageIsRefusedAndNothingIsWritten) {
    SettingsArguments arguments;
    arguments.dataDirectory = folder.Path() / "profile";
    arguments.noTutorial = true;
    arguments.languageCode = "xx";
    try {
        arguments.Apply();
        FAIL() << "an unknown language was accepted";
    } catch (const std::invalid_argument& error) {
        // The codes are offered in alphabetical order, not in the order of the language list.
        EXPECT_EQ(
            std::string(error.what()),
            "Unknown language code 'xx' for --lang; offered: de, en, es, fr, it, pl, pt, ru, uk");
    }
    // The directory and the tutorial flag were valid, yet neither took effect: the language is
    // checked before anything is changed.
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "profile"));
    EXPECT_FALSE(StoragePaths::HasDataDirectoryOverride());
}
