// Where the player's files live. Data files go to the per-user data directory
// ($XDG_DATA_HOME/hexscape, else ~/.local/share/hexscape); the preferences file to
// $XDG_CONFIG_HOME/hexscape/preferences.json, else ~/.config/hexscape/preferences.json.
// A run given its own data directory (a test, a second profile) keeps both under it.
//
//   Runtime::StoragePaths::SetDataDirectory("/tmp/profile");  // before any file is touched
//   auto file = Runtime::StoragePaths::DataFile("statistics.dat");
#pragma once

#include <filesystem>
#include <string_view>

namespace Runtime {

class StoragePaths {
public:
    // The per-user data directory (not created here; see EnsureDirectory).
    static std::filesystem::path DataDirectory();
    // A file of the data directory, e.g. "achievements.dat".
    static std::filesystem::path DataFile(std::string_view name);
    // The preferences file.
    static std::filesystem::path PreferencesFile();

    // Makes `directory` the home of data files and preferences alike; an empty path
    // goes back to the per-user locations.
    static void SetDataDirectory(const std::filesystem::path& directory);
    static bool HasDataDirectoryOverride();

    // Creates `directory` and its parents when missing; throws StorageError on failure.
    static void EnsureDirectory(const std::filesystem::path& directory);

    static constexpr std::string_view ApplicationFolder = "hexscape";
    static constexpr std::string_view PreferencesFileName = "preferences.json";
};

}  // namespace Runtime
