/*
 * Exercises the storage layer against real files: where paths resolve, how files are replaced or
 * set aside, and how the preferences store reads, saves and recovers. Each test gets its own
 * temporary folder from the fixture, and most work on a preferences file one level below it. What
 * was saved is checked by opening the file again through a second store or a raw read, so values
 * held in memory cannot hide a lost write. The data directory override and the current store are
 * shared by the whole process, so tests that change them put them back at the end.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "Runtime/Core/Log.h"
#include "Runtime/Storage/Preferences.h"
#include "Runtime/Storage/StorageError.h"
#include "Runtime/Storage/StorageFiles.h"
#include "Runtime/Storage/StoragePaths.h"
#include "support/TemporaryDirectory.h"

using namespace Runtime;
namespace fs = std::filesystem;

namespace {

// Creates the parent folder first, because the fixture only names "config" without making it. The
// unnamed stream is destroyed at the end of its statement, so the text is on disk when the
// function returns.
void WriteFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// The marker text keeps a missing file apart from an empty one, which reads as "".
std::string ReadFile(const fs::path& path) { return StorageFiles::Read(path).value_or("<absent>"); }

// Counts the direct entries only, and folders count as well as files.
int CountFiles(const fs::path& folder) {
    return static_cast<int>(
        std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

// `file` is built from `folder`, so `folder` must stay declared first. Neither the file nor its
// "config" folder exists when a test starts.
class StorageTest : public testing::Test {
protected:
    TemporaryDirectory folder;
    fs::path file = folder.Path() / "config" / "preferences.json";
};

}  // namespace

TEST_F(StorageTest, PathsFollowXdgVariablesAndHome) {
    ScopedEnvironment home("HOME", folder.Path().c_str());
    {
        // With neither XDG variable given, both paths are expected below the HOME set above.
        ScopedEnvironment data("XDG_DATA_HOME", nullptr), config("XDG_CONFIG_HOME", nullptr);
        EXPECT_EQ(StoragePaths::DataDirectory(), folder.Path() / ".local/share/hexscape");
        EXPECT_EQ(StoragePaths::PreferencesFile(),
                  folder.Path() / ".config/hexscape/preferences.json");
    }
    {
        ScopedEnvironment data("XDG_DATA_HOME", "/xdg/data"),
            config("XDG_CONFIG_HOME", "/xdg/config");
        EXPECT_EQ(StoragePaths::DataDirectory(), fs::path("/xdg/data/hexscape"));
        EXPECT_EQ(StoragePaths::DataFile("statistics.dat"),
                  fs::path("/xdg/data/hexscape/statistics.dat"));
        EXPECT_EQ(StoragePaths::PreferencesFile(),
                  fs::path("/xdg/config/hexscape/preferences.json"));
    }
    {
        // Relative XDG values are invalid and ignored.
        ScopedEnvironment data("XDG_DATA_HOME", "relative"), config("XDG_CONFIG_HOME", "");
        // "relative" and the empty string must give the same HOME paths as unset variables.
        EXPECT_EQ(StoragePaths::DataDirectory(), folder.Path() / ".local/share/hexscape");
        EXPECT_EQ(StoragePaths::PreferencesFile(),
                  folder.Path() / ".config/hexscape/preferences.json");
    }
}

TEST_F(StorageTest, DataDirectoryOverrideHoldsDataFilesAndPreferences) {
    // With an override the preferences file sits beside the data files, instead of in a separate
    // configuration folder.
    StoragePaths::SetDataDirectory(folder.Path() / "profile");
    EXPECT_TRUE(StoragePaths::HasDataDirectoryOverride());
    EXPECT_EQ(StoragePaths::DataFile("achievements.dat"),
              folder.Path() / "profile/achievements.dat");
    EXPECT_EQ(StoragePaths::PreferencesFile(), folder.Path() / "profile/preferences.json");
    // An empty path removes the override. The checks above are EXPECT, not ASSERT, so a failure
    // there still reaches this reset and later tests do not inherit the folder.
    StoragePaths::SetDataDirectory({});
    EXPECT_FALSE(StoragePaths::HasDataDirectoryOverride());
}

TEST_F(StorageTest, AtomicWriteReplacesTheFileAndLeavesNoTemporaryFile) {
    // The first write must also create "config"; the second has an existing file to replace.
    StorageFiles::WriteAtomically(file, "first");
    StorageFiles::WriteAtomically(file, "second");
    EXPECT_EQ(ReadFile(file), "second");
    EXPECT_EQ(CountFiles(file.parent_path()), 1);
}

TEST_F(StorageTest, FailedWriteKeepsThePreviousFile) {
    StorageFiles::WriteAtomically(file, "kept");
    // A folder standing where the file should go cannot be replaced by a rename.
    fs::path blocked = folder.Path() / "blocked";
    // The inner folder makes `blocked` non-empty, and finding it afterwards shows that the failed
    // write did not clear the way by deleting.
    fs::create_directories(blocked / "inside");
    EXPECT_THROW(StorageFiles::WriteAtomically(blocked, "x"), StorageError);
    EXPECT_TRUE(fs::is_directory(blocked / "inside"));
    EXPECT_EQ(CountFiles(folder.Path()), 2);  // "config" and "blocked", no temporary left
    EXPECT_EQ(ReadFile(file), "kept");
}

// Setting aside moves the file, which is why it has to be written again before the second call.
// The number at the end rises when a name is taken: "one" goes to malformed-1 and "two" to
// malformed-2.
TEST_F(StorageTest, KeepAsideNeverOverwritesAnEarlierCopy) {
    WriteFile(file, "one");
    auto first = StorageFiles::KeepAside(file, "malformed");
    WriteFile(file, "two");
    auto second = StorageFiles::KeepAside(file, "malformed");
    // Both results are dereferenced below, so an empty one has to end the test here.
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->filename(), "preferences.json.malformed-1");
    EXPECT_EQ(second->filename(), "preferences.json.malformed-2");
    EXPECT_EQ(ReadFile(*first), "one");
    EXPECT_EQ(ReadFile(*second), "two");
    EXPECT_FALSE(fs::exists(file));
}

TEST_F(StorageTest, PreferencesSurviveReopening) {
    {
        // The inner scope destroys this store before the next one opens the file, so the values
        // below can only come from disk.
        Preferences preferences(file);
        preferences.SetInt("Music", 0);
        preferences.SetFloat("Volume", 0.25f);
        preferences.SetString("Locale", "de");
        preferences.SetString("Name", "Zoë «ü»");
        preferences.Save();
    }
    Preferences preferences(file);
    // The default differs from the stored value, so a lost key would show as 1 instead of 0. The
    // volume check works the same way.
    EXPECT_EQ(preferences.GetInt("Music", 1), 0);
    EXPECT_FLOAT_EQ(preferences.GetFloat("Volume", 1.0f), 0.25f);
    EXPECT_EQ(preferences.GetString("Locale"), "de");
    EXPECT_EQ(preferences.GetString("Name"), "Zoë «ü»");
    EXPECT_TRUE(preferences.HasKey("Music"));
}

TEST_F(StorageTest, PreferencesGiveDefaultsForMissingKeysAndOtherKinds) {
    // One key for each JSON kind. Big exceeds the largest 32-bit int, 2147483647, so it reads as a
    // float but gives the default as an int. Int also reads as the float 7.0, while Float 2.5 is
    // not cut down to 2 but gives -1.
    WriteFile(file, R"({"Int": 7, "Float": 2.5, "Text": "x", "Big": 9999999999, "Flag": true})");
    LogCapture capture;
    Preferences preferences(file);
    struct Case {
        const char* key;
        int asInt;
        float asFloat;
        const char* asString;
    };
    // Defaults below: int -1, float -1.5, string "default".
    const Case cases[] = {
        {"Missing", -1, -1.5f, "default"},     {"Int", 7, 7.0f, "default"},
        {"Float", -1, 2.5f, "default"},        {"Text", -1, -1.5f, "x"},
        {"Big", -1, 9999999999.0f, "default"}, {"Flag", -1, -1.5f, "default"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(preferences.GetInt(c.key, -1), c.asInt);
        EXPECT_FLOAT_EQ(preferences.GetFloat(c.key, -1.5f), c.asFloat);
        EXPECT_EQ(preferences.GetString(c.key, "default"), c.asString);
    }
    // Asking for a value as another kind is an ordinary miss and must not log an error.
    EXPECT_TRUE(capture.Errors().empty());
}

TEST_F(StorageTest, MissingFileGivesDefaultsSilentlyAndSaveCreatesIt) {
    LogCapture capture;
    Preferences preferences(file);
    EXPECT_EQ(preferences.GetInt("Music", 1), 1);
    EXPECT_FALSE(preferences.HasKey("Music"));
    EXPECT_TRUE(capture.Lines().empty());
    preferences.Save();  // nothing changed: nothing written
    EXPECT_FALSE(fs::exists(file));
    // The value equals the default used above, but the key was absent, so storing it counts as a
    // change and the next save writes.
    preferences.SetInt("Music", 1);
    preferences.Save();
    EXPECT_TRUE(fs::exists(file));
}

TEST_F(StorageTest, MalformedFileGivesDefaultsOneErrorAndIsKeptAside) {
    // A cut-off object, an array, an empty file and a bare string. The array and the string are
    // valid JSON, but a preferences file must have an object at its root.
    const std::string broken[] = {"{\"Music\": 0,", "[1, 2]", "", "\"text\""};
    for (const std::string& content : broken) {
        SCOPED_TRACE(content);
        // A new folder for each case keeps the expected name at malformed-1; in a shared one the
        // number would rise with each round.
        TemporaryDirectory own;
        fs::path path = own.Path() / "preferences.json";
        WriteFile(path, content);
        LogCapture capture;
        Preferences preferences(path);
        EXPECT_EQ(preferences.GetInt("Music", 1), 1);
        ASSERT_EQ(capture.Lines().size(), 1u);
        EXPECT_EQ(capture.Errors().size(), 1u);
        fs::path aside = own.Path() / "preferences.json.malformed-1";
        // The error has to name both the original path and the copy, so that a user can find the
        // old content.
        EXPECT_NE(capture.Errors()[0].find(path.string()), std::string::npos);
        EXPECT_NE(capture.Errors()[0].find(aside.string()), std::string::npos);
        EXPECT_EQ(ReadFile(aside), content);

        // Saving after the recovery writes a new file at the original path and must leave the copy
        // as it was.
        preferences.SetInt("Music", 0);
        preferences.Save();
        EXPECT_EQ(ReadFile(aside), content);
        EXPECT_EQ(Preferences(path).GetInt("Music", 1), 0);
    }
}

TEST_F(StorageTest, DeleteKeyAndDeleteAll) {
    Preferences preferences(file);
    preferences.SetInt("A", 1);
    preferences.SetString("B", "b");
    preferences.DeleteKey("A");
    EXPECT_FALSE(preferences.HasKey("A"));
    preferences.Save();
    // A temporary store reads the file afresh, so this checks the saved state and not the one in
    // memory.
    EXPECT_FALSE(Preferences(file).HasKey("A"));
    EXPECT_TRUE(Preferences(file).HasKey("B"));
    preferences.DeleteAll();
    preferences.Save();
    EXPECT_FALSE(Preferences(file).HasKey("B"));
}

TEST_F(StorageTest, CurrentStoreFollowsTheDataDirectory) {
    StoragePaths::SetDataDirectory(folder.Path() / "profile");
    // The current store has to be reopened after the directory changes for it to use the new path.
    Preferences::ReopenCurrent();
    Preferences::Current().SetInt("Tutorial", 0);
    Preferences::Current().Save();
    EXPECT_EQ(Preferences::Current().File(), folder.Path() / "profile/preferences.json");
    EXPECT_EQ(Preferences(folder.Path() / "profile/preferences.json").GetInt("Tutorial", 1), 0);
    // Clear the override before reopening; in the other order the shared store would still point
    // into this test's temporary folder.
    StoragePaths::SetDataDirectory({});
    Preferences::ReopenCurrent();
}
